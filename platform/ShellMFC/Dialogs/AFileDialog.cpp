/*
 * Asks for a path until one is accepted or the dialog is cancelled. Each round makes a new
 * `FileDialogWindow`, which shows Qt's browser to a person and otherwise runs a small dialog that
 * a journal or an operator can fill in. Both write their answers straight into the `AFileDialog`,
 * and the browser records them under the control names of the small dialog. `doModal` then checks
 * the path against the open models and the caller's callback, and warns before it asks again.
 */
#include "AFileDialog.h"

#include "Bedrock/Resources/StdMessage.h"
#include "DialogUtil.h"
#include "ShellMFC/Qt/QtText.h"
#include "StdMessageBox.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoApplication.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <filesystem>

namespace tlv {
namespace {

// Turns pairs of label and patterns, parted by bars, into Qt's form: `Images
// (*.png;*.bmp)|*.png;*.bmp|All (*.*)|*.*` becomes `Images (*.png *.bmp)` and `All (*)`. A last
// label without patterns is dropped.
QStringList nameFilters(const AString& filter)
{
    const QStringList fields = toQString(filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype index = 0; index + 1 < fields.size(); index += 2) {
        const QString patterns = QString(fields[index + 1]).replace(';', ' ').replace("*.*", "*");
        filters << fields[index].section('(', 0, 0).trimmed() + " (" + patterns + ")";
    }
    return filters;
}

/// Whether an open model is saved at the path, or is a local copy of a central model in that file: what is written
/// there would take that model's file, or every copy's central, from under it.
bool isTheFileOfAnOpenModel(const AString& path)
{
    // Paths are compared in canonical form, so links and dots do not hide that two are the same.
    // The weak form also takes a file that does not exist yet, and with an error code a failure
    // does not throw.
    std::error_code unresolved;
    const std::filesystem::path chosen = std::filesystem::weakly_canonical(FilePath(path).native(), unresolved);
    const auto isChosen = [&](const ModelPath& file) {
        return file.isFilePath() && std::filesystem::weakly_canonical(file.asFilePath().native(), unresolved) == chosen;
    };
    return std::ranges::any_of(TalvoApplication::get().documents(), [&](const ADocument* document) {
        return isChosen(document->getSavePath()) || isChosen(document->getWorksharingCentralModelPath());
    });
}

} // namespace

/// One round of a file dialog. The user gets the toolkit's browser; a journal gets just a path to type.
class FileDialogWindow final : public ADialog {
public:
    explicit FileDialogWindow(AFileDialog& request) : ADialog(AString("FileDialog")), m_request(request) {}

    // The browser needs no window from `createWindow`; that one is made by `doModal` when nobody
    // is at the screen.
    bool ask() { return isAttended() ? browse() : doModal() == ButtonId::Ok; }

private:
    static constexpr ControlId pathBox = 100;
    static constexpr ControlId checkBox = 101;

    bool hasCheckBox() const { return !m_request.m_checkLabel.empty(); }

    bool browse()
    {
        using Mode = AFileDialog::Mode;
        const Mode mode = m_request.m_mode;
        const bool saving = mode == Mode::Save || mode == Mode::SaveUnconfirmed;

        QFileDialog browser(DialogUtil::getSafeParentWnd(), toQString(m_request.m_title), toQString(m_request.m_path));
        browser.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        browser.setFileMode(saving                 ? QFileDialog::AnyFile
                            : mode == Mode::Folder ? QFileDialog::Directory
                                                   : QFileDialog::ExistingFile);
        browser.setOption(QFileDialog::ShowDirsOnly, mode == Mode::Folder);
        // Just `Mode::Save` lets Qt ask before an existing file is chosen; `SaveUnconfirmed` goes
        // through without the question.
        browser.setOption(QFileDialog::DontConfirmOverwrite, mode != Mode::Save);
        browser.setDefaultSuffix(toQString(m_request.m_defaultExtension));
        if (!m_request.m_filter.empty())
            browser.setNameFilters(nameFilters(m_request.m_filter));
        QCheckBox* box = nullptr;
        if (hasCheckBox()) {
            // A native dialog has no Qt layout to put the box into, so Qt's own is used whenever
            // there is a check box.
            browser.setOption(QFileDialog::DontUseNativeDialog);
            box = new QCheckBox(toQString(m_request.m_checkLabel), &browser);
            box->setChecked(m_request.m_checked);
            if (auto* grid = qobject_cast<QGridLayout*>(browser.layout()))
                grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
        }

        // Cancelling leaves the path and the check mark of the request as they were.
        if (browser.exec() != QDialog::Accepted || browser.selectedFiles().isEmpty()) {
            recordInput("cancel");
            return false;
        }
        m_request.m_path = toAString(browser.selectedFiles().front());
        if (box) {
            m_request.m_checked = box->isChecked();
            // Recorded before "ok", as the path is, because on replay "ok" ends the dialog and it
            // would read nothing after that.
            recordInput("check", {m_request.m_checked ? "true" : "false"});
        }
        recordInput("path", {m_request.m_path});
        recordInput("ok");
        return true;
    }

    QWidget* createWidget(QWidget* parent) override
    {
        // The object names join a word and an id, as in `path_100`. The words path, check, ok and
        // cancel are the ones that `browse` records, so they have to be changed together.
        auto* window = new QDialog(parent);
        (new QLineEdit(window))->setObjectName(QString("path_%1").arg(pathBox));
        if (hasCheckBox())
            (new QCheckBox(toQString(m_request.m_checkLabel), window))
                ->setObjectName(QString("check_%1").arg(checkBox));
        (new QPushButton(window))->setObjectName(QString("ok_%1").arg(ButtonId::Ok));
        (new QPushButton(window))->setObjectName(QString("cancel_%1").arg(ButtonId::Cancel));
        window->setWindowTitle(toQString(m_request.m_title));
        return window;
    }

    void doDataExchange(DataExchange& exchange) override
    {
        exchange.text(pathBox, m_request.m_path);
        if (hasCheckBox())
            exchange.check(checkBox, m_request.m_checked);
    }

    void onOK() override
    {
        // The dialog stays open on an empty path. In a replay the next record may still supply
        // one; if none does, the dialog is reported as unanswered and cancelled.
        if (control(pathBox).text().empty())
            return;
        // Saves the box into the request first, as the extension is added to the saved path. With
        // the default "txt", `plan` becomes `plan.txt`, while `plan.v2` has an extension and
        // stays.
        ADialog::onOK();
        if (m_request.getFileExt().empty() && !m_request.m_defaultExtension.empty())
            m_request.m_path += "." + m_request.m_defaultExtension;
    }

    // Holds the answers beyond the window's life, so it must outlive the window.
    AFileDialog& m_request;
};

AFileDialog::AFileDialog(Mode mode, AString filter, AString defaultExtension, AString initialPath)
    : m_mode(mode),
      m_filter(std::move(filter)),
      m_defaultExtension(std::move(defaultExtension)),
      m_path(std::move(initialPath))
{
}

int AFileDialog::doModal()
{
    // A refused path stays in `m_path`, so the next round starts from it. After Cancel it may
    // therefore still hold a path refused earlier; callers should use it only after Ok.
    while (FileDialogWindow(*this).ask()) {
        StdMessage refusal;
        // A save of a model itself asks about the file that it replaces; what else is saved never replaces a model.
        if (m_mode == Mode::Save && isTheFileOfAnOpenModel(m_path))
            refusal = StdMessage(ResourceId("FileDialog_FileOfAnOpenModel"), m_path);
        else if (!m_callback || !m_callback->refuses(m_path, refusal))
            return ButtonId::Ok;
        stdMessageBox(refusal, MessageStyle::Warning);
    }
    return ButtonId::Cancel;
}

AString AFileDialog::getFileExt() const
{
    // The part after the last dot, without the dot: "gz" for `a.tar.gz`, and empty for `plan`.
    return toAString(QFileInfo(toQString(m_path)).suffix());
}

} // namespace tlv
