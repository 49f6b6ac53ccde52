// A sample add-in: five commands that work on the active view and on the model.

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Events/EventArgs.h"
#include "DrawKernel/Nodes/GRep.h"
#include "ShellMFC/Dialogs/NameDialog.h"
#include "TalvoDB/AddIns/GraphicsServers.h"
#include "TalvoDB/Annotation/AnnotationType.h"
#include "TalvoDB/Annotation/TextNote.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/ViewType.h"
#include "TalvoUI/Api/AddInInterface.h"
#include "TalvoUI/Api/CommandEventArgs.h"
#include "TalvoUI/Api/UIView.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <functional>
#include <map>

using namespace tlv;

namespace {

constexpr GUIDvalue sampleGraphicsServer{"c4401505-0538-480f-b8dd-4e9f0bb7edc5"};
constexpr const char* sampleGraphicsServerName = "Sample Markers";
constexpr double zoomInFactor = 2;
/// The key of the note's text in the journal data of Add Note.
constexpr const char* noteTextKey = "text";

// The handlers of one command, one for each stage. An empty function means that the command has
// nothing to do at that stage, and `dispatchTo` passes over it.
struct Command {
    std::function<void(CanExecuteEventArgs&)> canExecute;
    std::function<void(BeforeExecutedEventArgs&)> beforeExecuted;
    std::function<void(ExecutedEventArgs&)> executed;
};

// What the add-in holds while it runs. The commands are keyed by the id that registration gave
// them, and the connections are kept here so that they go when the add-in stops.
struct Sample {
    AddInContext* context = nullptr;
    std::map<int, Command> commands;
    Arr<Connection> observers;
};

// Set from the end of `talvoAddInStart` until `talvoAddInStop`; the handlers below use it without
// a check.
Sample* sample = nullptr;

// Never answers null, so callers can use the view directly. With no view open it throws, which
// ends the command.
Owner<UIView> activeView()
{
    Owner<UIView> view = sample->context->getActiveUIView();
    if (!view)
        throw InvalidOperationException(FunctionId(), "There is no open view.");
    return view;
}

// Answers null where `activeView` would throw, because commands are also asked whether they can
// run when no view or document is open.
const DBView* activeDBView(const ADocument* document)
{
    const Owner<UIView> view = sample->context->getActiveUIView();
    return view && document ? document->getElement<DBView>(view->getViewId()) : nullptr;
}

void enableInGraphicalViews(CanExecuteEventArgs& event)
{
    const DBView* view = activeDBView(event.getDocument());
    event.setCanExecute(view && isGraphicalView(view->getViewType()));
}

void zoomIn(ExecutedEventArgs&)
{
    activeView()->Zoom(zoomInFactor);
}

// Adds the two categories to those on the event, besides the test for a graphical view.
// `zoomToSelection` still filters by the same two, so change both together.
void askForWallsAndDoors(CanExecuteEventArgs& event)
{
    enableInGraphicalViews(event);
    event.getSelectedCategoryIdsForWrite().insert(CAT_Walls);
    event.getSelectedCategoryIdsForWrite().insert(CAT_Doors);
}

// Gathers one outline around the graphics of all selected walls and doors and zooms to it. Other
// elements, and those without graphics, are passed over; if nothing remains, the view stays as it
// is.
void zoomToSelection(ExecutedEventArgs& event)
{
    ADocument* document = event.getDocument();
    Outline around;
    for (const ElementId id : ModScopeUtil::getModScope(document)->getSelectedElements()) {
        const Element* element = document->getElement(id);
        if (!element || (element->getCategoryId() != CAT_Walls && element->getCategoryId() != CAT_Doors))
            continue;
        if (const std::shared_ptr<const GRep> graphics = element->getGRep())
            around.add(graphics->outline());
    }
    if (around.isEmpty())
        return;
    activeView()->ZoomAndCenterRectangle(around.min, around.max);
}

void closeView(ExecutedEventArgs&)
{
    // "Cannot close a project's only open view." reaches the user as this add-in's failure.
    activeView()->Close();
}

// Answers the first annotation type in the text note category, or a default id if the document has
// none.
ElementId noteType(const ADocument& document)
{
    for (const ElementId id : document.idsOf<AnnotationType>()) {
        if (document.getElement(id)->getCategoryId() == CAT_TextNotes)
            return id;
    }
    return {};
}

// Announces before the command runs that it uses command data, which is where `addNote` keeps its
// text.
void useCommandData(BeforeExecutedEventArgs& event)
{
    event.setUsingCommandData(true);
}

// Places a note in the middle of what the active view shows. When the journal data already holds
// the text, as in a replay, no dialog appears; otherwise the user is asked, and cancelling leaves
// both journal and model unchanged.
void addNote(ExecutedEventArgs& event)
{
    CommandJournalData data = event.getJournalData();
    if (!data.contains(noteTextKey)) {
        NameDialog prompt(ResourceId(), {});
        prompt.setTitleText("Add Note");
        prompt.setLabel("Text of the note:");
        // A note may hold any character, so the filter of this dialog for names is opened to all
        // of them.
        prompt.setCharFilter([](char16_t) { return true; });
        if (prompt.doModal() != ButtonId::Ok)
            return;
        data[noteTextKey] = prompt.name();
        // `data` is a local copy, so the text has to be handed back to the event to be recorded.
        event.setJournalData(data);
    }
    const Owner<UIView> view = activeView();
    const Arr<XYZ> corners = view->GetZoomCorners();
    // Halfway between the two corners: (0, 0) and (10, 6) give (5, 3).
    const XYZ centre = (corners[0] + corners[1]) / 2;
    ADocument& document = *event.getDocument();
    document.add<TextNote>(noteType(document), view->getViewId(), centre, data.at(noteTextKey));
}

// Notes the server in the document under the same id and name that `talvoAddInStart` registers, so
// the two must stay in step.
void markForSampleGraphics(ExecutedEventArgs& event)
{
    GraphicsServerRecord::noteServer(*event.getDocument(), sampleGraphicsServer, sampleGraphicsServerName);
}

// Finds the command of an event and calls the handler that `part` selects. Events of other
// add-ins, unknown commands and empty handlers are ignored.
template <class Event>
void dispatchTo(Event& event, std::function<void(Event&)> Command::*part)
{
    if (event.getAddInId() != sample->context->getAddInId())
        return;
    const auto command = sample->commands.find(event.getCommandId().value());
    if (command != sample->commands.end() && command->second.*part)
        (command->second.*part)(event);
}

} // namespace

TALVO_ADDIN_ENTRY void talvoAddInStart(AddInContext* context)
{
    // The new `Sample` belongs to this pointer until the last line, so an exception on the way
    // frees it and leaves the global null.
    auto started = std::make_unique<Sample>();
    started->context = context;
    const auto add = [&](const char* name, const char* caption, Command command) {
        started->commands[context->registerCommand(name, caption).value()] = std::move(command);
    };
    // The handlers stand in the order of the fields: can execute, before executed, executed.
    add("ZoomIn", "Zoom In", {enableInGraphicalViews, {}, zoomIn});
    add("ZoomToSelection", "Zoom to Selection", {askForWallsAndDoors, {}, zoomToSelection});
    add("CloseView", "Close View", {{}, {}, closeView});
    add("AddNote", "Add Note", {enableInGraphicalViews, useCommandData, addNote});
    add("MarkForSampleGraphics", "Mark for Sample Graphics", {{}, {}, markForSampleGraphics});
    context->registerGraphicsServer(sampleGraphicsServer, sampleGraphicsServerName);

    started->observers.push_back(
        observe<CanExecuteEventArgs>([](CanExecuteEventArgs& event) { dispatchTo(event, &Command::canExecute); }));
    started->observers.push_back(observe<BeforeExecutedEventArgs>(
        [](BeforeExecutedEventArgs& event) { dispatchTo(event, &Command::beforeExecuted); }));
    started->observers.push_back(
        observe<ExecutedEventArgs>([](ExecutedEventArgs& event) { dispatchTo(event, &Command::executed); }));
    sample = started.release();
}

TALVO_ADDIN_ENTRY void talvoAddInStop()
{
    // Deleting null does nothing, so stopping without a completed start does no harm.
    delete sample;
    sample = nullptr;
}
