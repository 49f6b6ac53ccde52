// Print and the export to PDF: both write the chosen views and sheets as flat vector drawings, a page each.

#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Printing/PDFExport.h"
#include "ShellMFC/Printing/PdfDrawings.h"
#include "ShellMFC/Printing/PrintChoices.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/PrintExportEvents.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/ViewSheetSet.h"
#include "TalvoUI/Commands/ACommandContext.h"
#include "TalvoUI/Commands/ACommandHandler.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

#include <algorithm>
#include <cstdlib>

namespace tlv {
namespace {

namespace PrintControl {
constexpr ControlId Views = 100, Toggle = 101, File = 102, Background = 103, WhatLabel = 104, Set = 106, EditSets = 107;
}

enum class PrintKind { Print, ExportPdf };

/// Where the PDF goes unless the user says otherwise: beside the model, under its title.
AString proposedPdf(const ADocument& document)
{
    // A model saved in /work under the title House gives /work/House.pdf. One that was never saved
    // has no folder, so the home directory is taken, or the current one when HOME is not set.
    const FilePath saved = document.getSavePath().asFilePath();
    const char* home = std::getenv("HOME");
    const FilePath folder = saved.empty() ? FilePath(home ? home : ".") : saved.directory();
    return (folder / FilePath(document.getTitleNoExtension() + ".pdf")).asAString();
}

/// Asks what to print and where the PDF goes. The list is `PrintChoices`; the dialog only shows and toggles it.
class PrintDialog final : public ADialog {
public:
    // The document and the choices are held by reference and must outlive the dialog. Toggling
    // changes the caller's `PrintChoices` directly, even if the dialog is then cancelled.
    PrintDialog(ADocument& document, PrintChoices& choices, PrintKind kind, AString file)
        : ADialog(ResourceId("Dialog_Talvo_Print")),
          m_document(document),
          m_choices(choices),
          m_kind(kind),
          m_file(std::move(file))
    {
    }

    /// Those of the chosen view/sheet set in its order, else those chosen in the list.
    Arr<ElementId> views() const
    {
        // Reads members and no controls, so it still answers after the dialog has closed. With an
        // empty `m_set`, or one that no longer names a set, the lookup finds nothing and the rows
        // marked in the list decide.
        if (const auto* set = m_document.getElement<ViewSheetSet>(m_set))
            return set->getViewIds();
        return m_choices.chosen();
    }

    const AString& file() const { return m_file; }
    bool inBackground() const { return m_background; }

private:
    void onInitDialog() override
    {
        if (m_kind == PrintKind::ExportPdf) {
            setTitle("Export to PDF");
            control(ButtonId::Ok).setText("Export");
            control(PrintControl::WhatLabel).setText("Views and sheets to export");
        }
        // Only the export takes the background flag; `printToPdf` has no use for it, so the box is
        // hidden when printing.
        control(PrintControl::Background).setVisible(m_kind == PrintKind::ExportPdf);
        DialogControl list = control(PrintControl::Views);
        for (const PrintChoices::Row& row : m_choices.rows())
            list.addRow({row.title, chosenText(row.chosen)});
        list.fitColumns();
        fillSets();
        updateData(false);
    }

    // Rebuilds the box of sets from the document, sorted by name without regard to case. Entry 0
    // stands for no set, so the set at position i of `m_sets` is entry i + 1, and `chooseSet`
    // relies on that offset. The set chosen before is selected again by its id, because its
    // position may have moved: if it is now second in `m_sets`, entry 2 is selected.
    void fillSets()
    {
        DialogControl sets = control(PrintControl::Set);
        sets.clearItems();
        sets.addItem(AString::loadString(ResourceId("ViewSheetSet_NoSetChosen")));
        m_sets = m_document.idsOf<ViewSheetSet>();
        std::ranges::sort(m_sets, [&](ElementId a, ElementId b) {
            return m_document.getElement(a)->getName().compareNoCase(m_document.getElement(b)->getName()) < 0;
        });
        for (const ElementId set : m_sets)
            sets.addItem(m_document.getElement(set)->getName());
        const auto chosen = std::ranges::find(m_sets, m_set);
        // A set that was deleted in the meantime must not stay chosen, so the id is cleared and
        // entry 0 is selected.
        if (chosen == m_sets.end())
            m_set = {};
        sets.setCurrentIndex(chosen == m_sets.end() ? 0 : 1 + int(chosen - m_sets.begin()));
    }

    /// The list shows what the chosen set holds.
    void showSet()
    {
        const auto* set = m_document.getElement<ViewSheetSet>(m_set);
        // Going back to no set leaves the rows as the last set marked them, as a start for
        // choosing by hand.
        if (!set)
            return;
        const Arr<ElementId> views = set->getViewIds();
        DialogControl list = control(PrintControl::Views);
        for (std::size_t row = 0; row < m_choices.rows().size(); ++row) {
            const bool chosen = std::ranges::find(views, m_choices.rows()[row].id) != views.end();
            // Every row is overwritten, not only those in the set, so marks made by hand before
            // are lost. The choice and the shown text are changed together to keep them in step.
            m_choices.setChosen(row, chosen);
            list.setItemText(int(row), 1, chosenText(chosen));
        }
    }

    void chooseSet()
    {
        const int index = control(PrintControl::Set).currentIndex();
        // Entry 1 gives `m_sets[0]`. Entry 0, a negative index for no selection, or an index past
        // the end gives an empty id. The sign is tested first, as a negative index would become
        // huge when cast to an unsigned type.
        m_set = index > 0 && std::size_t(index) <= m_sets.size() ? m_sets[std::size_t(index - 1)] : ElementId();
        showSet();
    }

    /// The sets are edited in a dialog of their own, in one step that undo takes back, or none when nothing changed.
    void editSets()
    {
        ElementId set = m_set;
        Transaction transaction(TransactionIdentity(), &m_document, ResourceId("ViewSheetSet_EditStep"));
        DLLAccess_TalvoUI::getInstance()->launchViewSheetSetDialog(&m_document, set, widget());
        transaction.commit();
        // The ids in `m_sets` may be out of date after the edit, so the box is refilled before
        // `showSet` marks the rows. This order also lets `showSet` work with an `m_set` that is
        // already cleared if its set is gone.
        fillSets();
        showSet();
    }

    void doDataExchange(DataExchange& exchange) override
    {
        exchange.text(PrintControl::File, m_file);
        exchange.check(PrintControl::Background, m_background);
    }

    bool onControl(ControlId id) override
    {
        if (id == PrintControl::Set) {
            chooseSet();
            return true;
        }
        if (id == PrintControl::EditSets) {
            editSets();
            return true;
        }
        // Events of the view list are taken as handled but change nothing; a row changes only
        // through the toggle button. Other ids are left unhandled.
        if (id != PrintControl::Toggle)
            return id == PrintControl::Views;
        DialogControl list = control(PrintControl::Views);
        const int row = list.currentIndex();
        if (row < 0)
            return true;
        m_choices.toggle(std::size_t(row));
        // A chosen set takes precedence in `views()`, so without clearing it the toggled row would
        // show a new mark but have no effect on what is printed. The other rows keep the marks the
        // set gave them.
        m_set = {};
        control(PrintControl::Set).setCurrentIndex(0);
        list.setItemText(row, 1, chosenText(m_choices.rows()[std::size_t(row)].chosen));
        return true;
    }

    void onOK() override
    {
        // Brings the typed file name and the background flag into the members, which the checks
        // below and the caller read. Each failed check returns before `endDialog`, so the dialog
        // stays open with its choices.
        updateData(true);
        if (views().empty()) {
            stdMessageBox(ResourceId("Print_NothingChosen"), MessageStyle::Warning);
            return;
        }
        // A name of blanks alone counts as none. `m_file` itself keeps its blanks; the handler
        // trims it again when it makes the path.
        if (m_file.trimmed().empty()) {
            stdMessageBox(ResourceId("Print_NoFile"), MessageStyle::Warning);
            return;
        }
        endDialog(ButtonId::Ok);
    }

    static AString chosenText(bool chosen)
    {
        return AString::loadString(ResourceId(chosen ? "Print_Yes" : "Print_No"));
    }

    ADocument& m_document;
    PrintChoices& m_choices;
    PrintKind m_kind;
    AString m_file;
    bool m_background = false;
    Arr<ElementId> m_sets;
    // Empty while the rows of the list decide what is printed.
    ElementId m_set;
};

/// Observers of the printing event may cancel it, or change the views first; the drawings are made after them.
bool printToPdf(ADocument& document, const Arr<ElementId>& views, const FilePath& pdf)
{
    // The event must be raised before `flattenViewsForPrint` reads the document, or changes by
    // observers would miss the PDF. A cancelled event ends here without a message and with no file
    // written.
    DocumentPrintingEventArgs printing(&document, views);
    printing.raise();
    if (printing.isCancelled())
        return false;
    if (!saveDrawingsPdf(pdf, flattenViewsForPrint(document, views))) {
        stdMessageBox(ResourceId("Print_Failed"), pdf.asAString(), MessageStyle::Error);
        return false;
    }
    return true;
}

// Splits the path, as the export takes the folder and the file name separately. A bare name such
// as plan.pdf has an empty folder and skips the folder check.
bool exportToPdf(ADocument& document, const Arr<ElementId>& views, const FilePath& pdf, bool inBackground)
{
    // A folder that is not there is told at once, not only when the export, perhaps in the background, fails.
    if (const FilePath folder = pdf.directory(); !folder.empty() && !FileUtil::dirExists(folder)) {
        stdMessageBox(ResourceId("Print_Failed"), pdf.asAString(), MessageStyle::Error);
        return false;
    }
    PDFExportOptions options;
    options.setFileName(pdf.fileName());
    options.setExportInBackground(inBackground);
    return exportPDFSnapshot(&document, pdf.directory().asAString(), views, options);
}

// Serves both commands; the kind sets the dialog's wording and picks the function that writes the
// PDF.
class PrintHandler final : public ACommandHandler {
public:
    explicit PrintHandler(PrintKind kind) : m_kind(kind) {}

    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        const DBView* view = context.getDBView();
        // The choices start from the view of the command's context, or from the document's active
        // view when the context has none. They are declared before the dialog, which refers to
        // them.
        PrintChoices choices(document, view ? view->getId() : document.getActiveViewId());
        PrintDialog dialog(document, choices, m_kind, proposedPdf(document));
        // Cancelling is a normal end of the command, not a failure.
        if (dialog.doModal() != ButtonId::Ok)
            return Err::Success;
        const FilePath pdf(dialog.file().trimmed());
        if (m_kind == PrintKind::Print)
            printToPdf(document, dialog.views(), pdf);
        else
            exportToPdf(document, dialog.views(), pdf, dialog.inBackground());
        return Err::Success;
    }

private:
    PrintKind m_kind;
};

const RegisteredHandler<PrintHandler> printCommand{Cmd::Print, PrintKind::Print};
const RegisteredHandler<PrintHandler> exportPdfCommand{Cmd::ExportPDF, PrintKind::ExportPdf};

} // namespace
} // namespace tlv
