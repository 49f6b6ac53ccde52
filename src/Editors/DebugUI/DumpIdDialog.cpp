/*
 * Fills the bar's two lists from name tables, moves the id text between its box and `idText`, and
 * turns the buttons into commands for the editor. The lists must be filled after the bar has been
 * created and before an index is asked for. The text passes through the data exchange, while the
 * chosen mode and action are read straight from the controls, so only the text can lag behind what
 * is on screen.
 */
#include "DumpIdDialog.h"

#include "Bedrock/Resources/CommandIds.h"

#include <array>
#include <stdexcept>

namespace tlv {
namespace {

constexpr ControlId Control_Talvo_EditElemid = 2251;
constexpr ControlId Control_Talvo_ElemDebugVerbosity = 2254;
constexpr ControlId Control_Talvo_ElemDebugActionBox = 2255;
constexpr ControlId Control_Talvo_Dump = 3042;
constexpr ControlId Control_Talvo_ElemDebugActionBtn = 3043;

// The position in the table is the value of DebugEditor::DumpMode, as the editor casts the list's
// index to it: "As Episode" stands at 26, like DumpMode::AsEpisode. Table, enumeration and
// `modeCount` must change together; too few names would compile and leave null pointers at the
// end.
constexpr std::array<const char*, DumpIdDialog::modeCount> dumpModeNames = {
    "Element",
    "Element Short",
    "Element, Geometry and Memory Usage",
    "Element's serialized data: JSON",
    "Element's serialized data: YAML",
    "Element's Geometry only",
    "Element's View-specific Geometry",
    "Element's GeomTable",
    "Element's grep: verbosity 0 (-)",
    "Element's grep: verbosity 1",
    "Element's grep: verbosity 2 (+)",
    "Element's grep: JSON",
    "Element's grep: YAML",
    "GeomStep History Tables",
    "GeomTable Statistics",
    "Partition",
    "DeletionParents",
    "DeletionParents All",
    "DeletionClosure",
    "Deletion Path",
    "Children",
    "Atoms/RegenSteps",
    "Atoms + Parent Atoms",
    "Accelerated Scene Data",
    "Members [in ElementIdIndexPairSets]",
    "FamilyInstances",
    "As Episode",
    "As Partition",
    "As Elements in Episode",
    "As Elements on Partition",
    "As GraveyardRec",
    "As Material",
    "As AppInfo by type id",
    "As AppInfo by type id: JSON",
    "As AppInfo by type id: YAML",
    "Classes, Category, and Type",
    "Check Element Consistency",
    "Check Partition Consistency",
    "Analytical Supports",
    "Analytical Auto-detect",
    "Dynamic Update",
};

// Ordered like DebugEditor::ElemDebugAction in the same way: "Delete Selected" is 4 in both.
constexpr std::array<const char*, DumpIdDialog::actionCount> actionNames = {
    "Show",
    "Regenerate",
    "Regenerate And Compare",
    "Edit",
    "Delete Selected",
    "Delete Unrelated",
    "Compute volume(s)",
    "Compute surface areas",
    "Compute centroids of solids and voids",
    "Maximize 3d extents",
    "Update view-specific GRep",
    "CheckForInaccuracies",
    "Why is element not visible",
    "Export model geometry edges as curves int dbg file",
};

// Clearing first keeps a second filling from doubling the names.
template <std::size_t Count>
void fillList(DialogControl list, const std::array<const char*, Count>& names)
{
    list.clearItems();
    for (const char* name : names)
        list.addItem(name);
    list.setCurrentIndex(0);
}

} // namespace

DumpIdDialog::DumpIdDialog() : ADialogBar(ResourceId("Dialog_Talvo_DumpById"), ResourceId("Dialog_Talvo_DumpById")) {}

void DumpIdDialog::fillLists()
{
    fillList(control(Control_Talvo_ElemDebugVerbosity), dumpModeNames);
    fillList(control(Control_Talvo_ElemDebugActionBox), actionNames);
}

int DumpIdDialog::getModeIndex() const
{
    return control(Control_Talvo_ElemDebugVerbosity).currentIndex();
}

int DumpIdDialog::getActionIndex() const
{
    return control(Control_Talvo_ElemDebugActionBox).currentIndex();
}

// The cast turns -1, the index for no choice, into a huge position, so `at` throws for it as for
// one past the end.
AString DumpIdDialog::modeName(int index)
{
    return dumpModeNames.at(static_cast<std::size_t>(index));
}

AString DumpIdDialog::actionName(int index)
{
    return actionNames.at(static_cast<std::size_t>(index));
}

bool DumpIdDialog::exchangeData(bool read)
{
    // Without a window nothing is read and the answer is false, but the fields are still sent to
    // the controls.
    const bool readable = read && hasWindow();
    if (readable)
        updateData(true);
    updateData(false);
    return readable;
}

void DumpIdDialog::doDataExchange(DataExchange& exchange)
{
    exchange.text(Control_Talvo_EditElemid, idText);
}

const ControlCoreIdMap& DumpIdDialog::getControlCoreIdMap() const
{
    // Static because the map is returned by reference and has to outlive the call.
    static const ControlCoreIdMap commands{{Control_Talvo_Dump, Cmd::DumpIdDump},
                                           {Control_Talvo_ElemDebugActionBtn, Cmd::DumpIdAction}};
    return commands;
}

void DumpIdDialog::onJournalReturnKey()
{
    ADialogBar::onJournalReturnKey();
    // Sends the Dump button's command, so a Return from a journal dumps too.
    sendCommand(Cmd::DumpIdDump);
}

void DumpIdDialog::onUpdateControls()
{
    for (const ControlId id : {Control_Talvo_EditElemid, Control_Talvo_ElemDebugVerbosity,
                               Control_Talvo_ElemDebugActionBox, Control_Talvo_Dump, Control_Talvo_ElemDebugActionBtn})
        control(id).setEnabled(true);
}

} // namespace tlv
