/*
 * Turns random draws into input for dialogs and popup menus. The constructor installs two
 * callbacks that hold this object's address, and the destructor takes them out again, so the
 * object must outlive neither the dice nor the tally it refers to. A dialog is given a file name
 * or a few random inputs and then Ok, and is dismissed if it is still open; a menu gets one
 * command from its flattened items, or none. The draws come from one shared Dice, so adding,
 * dropping or reordering one changes what follows for the same seed.
 */
#include "Answers.h"

#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/FYI.h"
#include "Dice.h"
#include "Monkey.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/DialogUtil.h"
#include "ShellMFC/Qt/QtText.h"
#include "ShellMFC/Views/PopupMenu.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "Tally.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <algorithm>

namespace tlv {
namespace {

constexpr int mostInputsToADialog = 8;
/// The dialog of a text that the program built itself.
constexpr const char* messageDialog = "IDS_STRING_AS_IS";

// Drops the last part of the object name: "a_b_3" gives "a_b". A name without an underscore gives
// an empty one.
AString controlNameOf(const QWidget& widget)
{
    return toAString(widget.objectName().section('_', 0, -2));
}

bool takesText(const QWidget& widget)
{
    // The property finds editable combo boxes; a widget that lacks it gives an invalid value,
    // which reads as false.
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
           widget.property("editable").toBool();
}

Arr<QWidget*> workableControls(const ADialogCore& dialog)
{
    Arr<QWidget*> controls;
    for (QWidget* widget : dialog.widget()->findChildren<QWidget*>()) {
        const bool takesInput =
            qobject_cast<QAbstractButton*>(widget) || takesText(*widget) || DialogControl(widget).itemCount() > 0;
        // Visibility is asked relative to the dialog, so it holds even if the dialog itself is not
        // on screen. Controls are operated by name, so a widget that its name does not lead back
        // to is left out: the input would go to another.
        if (takesInput && widget->isEnabled() && widget->isVisibleTo(dialog.widget()) &&
            dialog.control(controlNameOf(*widget)).widget() == widget)
            controls.push_back(widget);
    }
    return controls;
}

void collectChoices(const Arr<PopupMenuItem>& items, Arr<CoreId>& choices)
{
    for (const PopupMenuItem& item : items) {
        // An item with children only leads to them and is never a choice itself.
        if (!item.children.empty())
            collectChoices(item.children, choices);
        else if (item.enabled && !item.isSeparator && !isSparedCommand(item.command))
            choices.push_back(item.command);
    }
}

} // namespace

Answers::Answers(Dice& dice, Tally& tally, std::function<bool(CoreId)> isNeglected)
    : m_dice(dice), m_tally(tally), m_isNeglected(std::move(isNeglected))
{
    DialogUtil::setOperator([this](ADialog& dialog) { answer(dialog); });
    // What the menu's choice runs is counted as it runs.
    setPopupMenuOperator([this](const Arr<PopupMenuItem>& items) -> std::optional<CoreId> {
        Arr<CoreId> choices;
        collectChoices(items, choices);
        if (choices.empty() || m_dice.oneIn(8))
            return std::nullopt;
        Arr<CoreId> neglected;
        std::ranges::copy_if(choices, std::back_inserter(neglected), m_isNeglected);
        // Of 32 menus that hold a neglected command, about 4 are closed without a choice, 7 get a
        // pick from all the choices and 21 one from the neglected.
        return m_dice.pick(neglected.empty() || m_dice.oneIn(4) ? choices : neglected);
    });
}

Answers::~Answers()
{
    DialogUtil::setOperator({});
    setPopupMenuOperator({});
}

void Answers::workAControl(ADialogCore& dialog)
{
    const Arr<QWidget*> controls = workableControls(dialog);
    if (controls.empty())
        return;
    QWidget& widget = *m_dice.pick(controls);
    const AString name = controlNameOf(widget);
    const DialogControl control(&widget);
    // A control without items is typed into if it takes text, or else just operated. One with
    // both, such as an editable combo box, is typed into half the time. Past this point there is
    // at least one row to draw.
    if (control.itemCount() == 0 || (takesText(widget) && m_dice.oneIn(2))) {
        dialog.operate(name, takesText(widget) ? m_dice.text() : AString());
        return;
    }

    const int row = m_dice.below(control.itemCount());
    const auto* list = qobject_cast<QTreeWidget*>(&widget);
    // In a tree the last column is the one tried for editing: with 3 columns, column 2. Where that
    // cell is not editable, the row is chosen instead.
    const int column = list ? list->columnCount() - 1 : 0;
    if (control.isCellEditable(row, column))
        dialog.operateCell(name, control.itemText(row), column, m_dice.text());
    else
        dialog.operate(name, control.itemText(row));
}

void Answers::answer(ADialog& dialog)
{
    m_tally.count("dialog", dialog.dialogName().utf8());
    // What the program told the user stays in the journal, where a run that failed after it is read.
    if (dialog.dialogName() == messageDialog)
        FYI::fyiComment(dialog.describe());
    if (dialog.dialogName() == "FileDialog") {
        chooseFile(dialog);
    } else if (!m_dice.oneIn(12)) {
        // An input may itself end the dialog, as a button can, so this is asked before each one
        // and again before Ok.
        for (int inputs = m_dice.between(1, mostInputsToADialog); inputs > 0 && !dialog.hasEnded(); --inputs)
            workAControl(dialog);
        if (!dialog.hasEnded())
            dialog.operate(ButtonId::Ok);
    }
    // Reached still open when one in twelve skipped the inputs, when no file was chosen or when Ok
    // did not close it. Without this a modal dialog would hold up the run.
    if (!dialog.hasEnded())
        dialog.dismiss();
}

void Answers::chooseFile(ADialog& dialog)
{
    static constexpr const char* newNames[] = {"a", "b", "house", "c.tlx", "d.ttx", "e.tqf", "nowhere/f"};
    // The folder also holds the program's text dumps, which a later replay may number differently. Central models
    // are files of their own kind.
    Arr<FilePath> files = FileUtil::listFiles(".", "*.t??");
    const Arr<FilePath> centrals = FileUtil::listFiles(".", AString("*.") + CentralAddress::fileExtension);
    files.insert(files.end(), centrals.begin(), centrals.end());
    std::erase_if(files, [](const FilePath& file) { return file.hasExtension("txt"); });
    // With no files to pick from, the name comes from the fixed list and the second draw is not
    // made.
    const AString name = files.empty() || m_dice.oneIn(2) ? m_dice.pick(newNames) : m_dice.pick(files).fileName();
    // One time in six no name is entered. Then, or if the name is not taken, Ok is not pressed and
    // the caller dismisses the dialog.
    if (!m_dice.oneIn(6) && dialog.operate("path", name))
        dialog.operate(ButtonId::Ok);
}

} // namespace tlv
