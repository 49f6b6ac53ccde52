/*
 * Puts the questions that come before a deletion and turns the answers into a yes or no for the
 * caller. Three of the functions only read the document and their arguments.
 * askAboutDependentCallouts also edits the caller's closure, so it has to run before that closure
 * is vetted or used for messages. Dialogs are skipped when a check finds nothing to ask about.
 */
#include "DeleteConfirmations.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/FYI.h"
#include "DeletionPlan.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/ManageOnlineHelp.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Deletion/DeletionFailures.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Naming/NamingHelper.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Section.h"
#include "TalvoDB/Worksharing/Worksets.h"

#include <algorithm>

namespace tlv {
namespace {

/// Older journals answer a message box where there is now the failure dialog.
constexpr char firstJournalWithFailurePrompt[] = "1.774";

// A forbidden deletion shows the text alone and answers false. Otherwise the request to press OK
// is added on a line of its own, and just that button agrees.
bool confirmInMessageBox(const AString& text, bool allowed)
{
    if (!allowed) {
        stdMessageBoxAsIs(text);
        return false;
    }
    const AString question = text + "\n" + AString::loadString(ResourceId("String_Talvo_PressOkToDelete"));
    return stdMessageBoxAsIs(question, MessageStyle::OkCancel) == ButtonId::Ok;
}

struct OtherViewers {
    int selected = 0;
    int unselected = 0;
};

// Counts the other viewers of the same view, split by whether they are selected. If A, B and C
// show one view and A and B are selected, the counts for A are 1 selected and 1 unselected. The
// viewer itself is left out.
OtherViewers countOtherViewers(const Viewer& viewer, const Set<ElementId>& selectedViewers)
{
    OtherViewers count;
    for (const auto& [holder, link] : viewer.getDocument()->elements().dependentsOf(viewer.getDBViewId())) {
        const auto* other = viewer.linked<Viewer>(holder);
        if (other && other != &viewer && other->getDBViewId() == viewer.getDBViewId())
            ++(selectedViewers.contains(holder) ? count.selected : count.unselected);
    }
    return count;
}

bool askAboutReferences(const Viewer& viewer, OtherViewers references)
{
    const DBView* view = viewer.getDBView();
    if (!view)
        dbgWarn("Viewer dosn't have a valid DBView");
    const NamedArguments arguments{{"viewname", view ? view->getTitle() : "???"},
                                   {"viewnumber", AString::number(references.selected)}};
    // With no unselected reference left, the user confirms that the selected ones go too;
    // otherwise the dialog says that the selection is incomplete. The number shown is that of the
    // selected references.
    return stdMessageBox(references.unselected == 0 ? "TaskDialog_Confirm_Selected_Reference_Views"
                                                    : "TaskDialog_Selected_Reference_Views_Incomplete",
                         arguments) == ButtonId::Yes;
}

/// A callout whose level is deleted cannot be kept, and one that is itself selected is meant to go.
Set<ElementId> dependentCallouts(const ADocument& document, const Arr<ElementId>& ids, const Set<ElementId>& closure)
{
    Set<ElementId> views;
    // Filled at the first callout found, so a closure without callouts does not pay for copying
    // the ids.
    std::optional<HashSet<ElementId>> selected;
    for (const ElementId id : closure) {
        const auto* view = document.getElement<DBView>(id);
        const auto* section = kindCast<Section>(view ? view->getViewer() : nullptr);
        if (!section || section->getKind() != SectionKind::Callout)
            continue;
        if (!selected)
            selected.emplace(ids.begin(), ids.end());
        // Three ways to count as selected: the callout's level, its section element, or the view
        // itself. One match is enough to leave the callout out of the question.
        if (!selected->contains(view->getLevelId()) && !selected->contains(section->getId()) && !selected->contains(id))
            views.insert(id);
    }
    return views;
}

} // namespace

bool confirmDeletionMessages(const DeletionPlan& plan)
{
    // With nothing to say no dialog appears, and the plan's own flag is the answer.
    if (plan.messages.empty())
        return plan.allowed;

    const AString text = AString::join(plan.messages, "\n") + "\n";
    if (FYI::filePlayingIsOlderThan(firstJournalWithFailurePrompt))
        return confirmInMessageBox(text, plan.allowed);

    // The flag that picks between the warning and the error definition also goes to
    // presentFailures.
    FailureMessage failure(plan.allowed ? EditingFailures::DeleteElementsWarn : EditingFailures::DeleteElementsError);
    failure.setMessageString(text);
    failure.setFailingElements(plan.otherElements);
    return presentFailures(plan.document, {failure}, plan.allowed);
}

bool confirmDeleteReferenceViews(const ADocument& document, const Arr<ElementId>& ids)
{
    // Collected in full before the counting starts, because countOtherViewers needs the whole set
    // to tell selected references from unselected ones.
    Set<ElementId> viewers;
    for (const ElementId id : ids) {
        if (document.getElement<Viewer>(id))
            viewers.insert(id);
    }
    for (const ElementId id : viewers) {
        // Can be dereferenced: the loop above let in just the ids that resolve to a Viewer.
        const Viewer& viewer = *document.getElement<Viewer>(id);
        // A reference does not raise the question itself; it is counted from the side of the
        // viewer it refers to.
        if (viewer.isViewerReference())
            continue;
        // The answer to this one question decides for the whole selection; later viewers are not
        // asked about. Without a selected reference the loop goes on.
        if (const OtherViewers references = countOtherViewers(viewer, viewers); references.selected > 0)
            return askAboutReferences(viewer, references);
    }
    return true;
}

bool confirmDeleteUnrestorableViews(const ADocument& document, const Arr<ElementId>& ids)
{
    const auto isUnrestorable = [&](ElementId id) {
        const auto* view = document.getElement<DBView>(id);
        return view && isLockedByPartition(*view);
    };
    // The worksharing test comes first, so other documents are not searched at all.
    if (!document.isWorksharingEnabled() || std::ranges::none_of(ids, isUnrestorable))
        return true;

    NamedArguments arguments;
    ManageOnlineHelp::addHelpURL("HID_VIEW_CANNOT_BE_RESTORED", arguments);
    return ATaskDialog::conditionallyDontShowAgain("TaskDialog_View_Cannot_Be_Restored", arguments) == ButtonId::Ok;
}

bool askAboutDependentCallouts(const ADocument& document, const Arr<ElementId>& ids, Set<ElementId>& closure,
                               Set<ElementId>& keptViews)
{
    // These follow the choices in the task dialog; if its choices were reordered, keeping and
    // deleting would change places.
    constexpr int keepThem = ButtonId::Choice1;
    constexpr int deleteThem = ButtonId::Choice2;

    const Set<ElementId> views = dependentCallouts(document, ids, closure);
    if (views.empty())
        return true;

    AString list;
    for (const ElementId id : views)
        list += getStatusPromptName(*document.getElement(id), GTarget::Element) + "\n";
    const int answer = ATaskDialog::show("TaskDialog_Dependent_Callouts",
                                         {{"viewlist", list}, {"viewcount", AString::number(views.size())}});
    // An answer that is neither choice, such as a cancel, gives false and stops the deletion.
    // Choosing to delete leaves the closure as it is, so the callouts go with their parent.
    if (answer != keepThem)
        return answer == deleteThem;

    // Taken out of the closure so that later vetting and warnings pass over them. The caller must
    // still detach the views in `keptViews` from their parent before it deletes.
    for (const ElementId id : views)
        closure.erase(id);
    keptViews = views;
    return true;
}

} // namespace tlv
