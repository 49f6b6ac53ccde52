/*
 * Registers the checks on documents, selections, views and commands, and has some of them recorded
 * as the user works. Each check pairs a name with a function that reads the present state when
 * asked. Three checks are named objects because `CheckRecorder` needs their present state. Its
 * observers of view and document changes just set flags, and the idle event turns those flags into
 * records.
 */
#include "Bedrock/Journal/ManageJournals.h"
#include "JournalCheck.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "ShellMFC/Editing/EditingEvents.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Input/InputRecords.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoHost/MainWindow/MainWindow.h"

#include <utility>

namespace tlv {
namespace {

ActionUI checkedCommand(const CheckQuery& query)
{
    ActionUI ui;
    // The command's state is written into a temporary `ActionUI`, so it can be read without a menu
    // or button that shows it.
    ManageEditing::instance().updateCommand(commandNamedBy(query.argument(0)), &ui);
    return ui;
}

JournalValue selectedNames(const CheckQuery& query)
{
    Arr<AString> names;
    for (const ElementId id : query.selection().getSelectedElements())
        names.push_back(query.document().getElement(id)->getName());
    // The order of the selection counts, since answers are compared word by word: "A, B" doesn't
    // match "B, A".
    return AString::join(names, ", ");
}

JournalValue storedValue(const ParamStorage& value)
{
    switch (value.type()) {
    case StorageType::Integer:
        return value.as<int>();
    case StorageType::Double:
        return value.as<double>();
    case StorageType::ElementId:
        return value.as<ElementId>().value();
    default:
        return value.as<AString>();
    }
}

JournalValue parameterValue(const CheckQuery& query)
{
    const Element& element = query.element(0);
    const AString name = query.argument(1).asString();
    // If several parameters share the name, the first one bound to the element answers.
    for (const ParamBinding& binding : element.parameters()) {
        if (binding.definition->getName() == name)
            return storedValue(element.getParam(binding.definition->getId()));
    }
    throw JournalFormatError(AString::format("The element has no parameter \"%s\".", name));
}

JournalValue elementLocation(const CheckQuery& query)
{
    const std::optional<XYZ> point = query.element(0).getLocation();
    // Spaces between the coordinates let each be compared as a number with its own tolerance. An
    // element without a location answers with empty text, not an error.
    return point ? AString::format("%s %s %s", point->x, point->y, point->z) : AString();
}

JournalValue activeViewTitle(const CheckQuery&)
{
    const DBView* view = ManageEditing::instance().getActiveDBView();
    return view ? view->getTitle() : AString();
}

using Query = const CheckQuery&;

const JournalCheck activeViewCheck{"ActiveView", activeViewTitle};
const JournalCheck undoNameCheck{"UndoName", [](Query q) { return q.document().getUndoMgr().undoName(); }};
const JournalCheck undoCountCheck{"UndoCount", [](Query q) { return q.document().getUndoMgr().undoCount(); }};

const JournalCheck otherChecks[] = {
    {"RedoName", [](Query q) { return q.document().getUndoMgr().redoName(); }},
    {"Modified", [](Query q) { return q.document().isModified(); }},
    {"Selection", selectedNames},
    {"SelectionCount", [](Query q) { return q.selection().size(); }},
    {"Exists", [](Query q) { return q.findElement(0) != nullptr; }},
    {"Parameter", parameterValue},
    {"Location", elementLocation},
    {"OpenViews", [](Query) { return ManageViewWindows::instance().windows().size(); }},
    {"ActiveCommand", [](Query) { return commandValue(ManageEditing::instance().getActiveDocCommand()); }},
    {"Enabled", [](Query q) { return checkedCommand(q).isEnabled(); }},
    {"Checked", [](Query q) { return checkedCommand(q).isChecked(); }},
    {"Prompt", [](Query) { return MainWindow::instance()->statusPrompt(); }},
};

/// Writes checks into the journal being recorded once an action has had its effect, so that a replay proves itself.
class CheckRecorder {
    void recordDueChecks()
    {
        // Several changes before one idle event give one set of records. The flags are cleared
        // before recording, so a change signalled meanwhile is kept for the next idle event.
        const bool viewChanged = std::exchange(m_viewChanged, false);
        const bool modelChanged = std::exchange(m_modelChanged, false);
        ManageJournals& journals = ManageJournals::instance();
        if (viewChanged)
            journals.record(activeViewCheck.presentState());
        // The document may have been closed since the change, and the undo checks throw when none
        // is active.
        if (modelChanged && ManageEditing::instance().getActiveDocument()) {
            journals.record(undoCountCheck.presentState());
            journals.record(undoNameCheck.presentState());
        }
    }

    bool m_viewChanged = false;
    bool m_modelChanged = false;
    // The handlers capture `this`, so the recorder must stay at one address while they are
    // connected. The flags are declared first so that they are initialised before a handler can
    // set them.
    Connection m_connections[3] = {
        observe<const ViewActivatedEventArgs>([this](const auto&) { m_viewChanged = true; }),
        observe<const DocumentChangedEventArgs>([this](const auto&) { m_modelChanged = true; }),
        observe<const IdleEvent>([this](const auto&) { recordDueChecks(); }),
    };
};

// Defined after the checks it uses, so it is destroyed before them.
CheckRecorder checkRecorder;

} // namespace
} // namespace tlv
