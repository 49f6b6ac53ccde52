// What the element debug editor does for each of its element actions.

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/TextFile.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DebugEditor.h"
#include "DrawKernel/Nodes/GFace.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/View/GScene.h"
#include "GeometryVisitors.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Debug/ElementRelations.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementState.h"
#include "TalvoDB/Failures/FailureMessage.h"
#include "TalvoDB/Groups/ElementGroup.h"
#include "TalvoDB/Groups/GroupEditModeMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Deletion/DeleteElements.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <cmath>
#include <numbers>

namespace tlv {
namespace {

using Action = DebugEditor::ElemDebugAction;

constexpr FailureDefinitionId pressShowToSee{"Failure_PressShowToSee", FailureSeverity::Warning};

// Also decides the fate of the changes: debugSelection commits its transaction only for this
// result.
constexpr int actionDone = 0;
constexpr int actionFailed = 1;

/// An edge this close to an axis, but not on it, was meant to lie on it.
constexpr double inaccurateAngle = std::numbers::pi / 360;
// Up to this angle, in radians, an edge counts as lying on the axis; `inaccurateAngle` is half a
// degree.
constexpr double exactAngle = 1e-9;

/// Regenerates the elements, or all of them when there are none, and answers how many changed a field; the model is
/// left as it was.
int regenerateAndCompare(ADocument& document, Arr<ElementId> ids)
{
    // Comes before the transaction, and makes an empty selection mean the whole model.
    if (ids.empty())
        ids = document.elements().all();
    Transaction trial(TransactionIdentity("DebugEditor::regenerateAndCompare"), &document);
    Arr<std::pair<ElementId, ElementState>> before;
    for (const ElementId id : ids) {
        // Ids without an element and transient elements are left out of the comparison. The state
        // is captured before the element is marked as touched, so that it shows the element as it
        // was.
        if (Element* element = document.getElement(id); element && !element->isTransient()) {
            before.emplace_back(id, captureState(*element));
            element->markTouched();
        }
    }
    // Answers -1 so that the caller can tell a failed regeneration from a count, which starts at 0
    // and only grows.
    if (failed(document.regenerate(RegenerateOptions("DebugEditor::regenerateAndCompare"))))
        return -1;
    int differences = 0;
    for (const auto& [id, state] : before) {
        const Element* element = document.getElement(id);
        // An element that is gone after the regeneration counts as a difference; testing that
        // first also keeps captureState from being given a null element.
        differences += !element || captureState(*element) != state;
    }
    // The states must be compared before this, since rolling back takes away the changes being
    // counted.
    trial.rollBack();
    return differences;
}

bool isSlightlyOffAxis(const XYZ& direction)
{
    for (const XYZ& axis : {XYZ::basisX(), XYZ::basisY(), XYZ::basisZ()}) {
        // The absolute value treats opposite directions alike, and the cap at 1.0 keeps rounding
        // from pushing the argument out of the range of acos, which would give NaN. An edge 0.1
        // degree off X has an angle of about 0.0017, between 1e-9 and 0.0087, and is reported; one
        // at 2 degrees, about 0.035, is taken as intended.
        const double angle = std::acos(std::min(1.0, std::abs(direction.dot(axis))));
        if (angle > exactAngle && angle < inaccurateAngle)
            return true;
    }
    return false;
}

// Searches groups depth first and stops at the first such edge. A node that is neither an edge nor
// a group counts as accurate.
bool hasInaccurateEdges(const GNode& node)
{
    if (const auto* edge = node.as<GEdge>())
        return isSlightlyOffAxis(edge->edge().direction());
    if (const auto* group = node.as<GGroup>()) {
        for (const GNodePtr& subNode : group->subNodes()) {
            if (hasInaccurateEdges(*subNode))
                return true;
        }
    }
    return false;
}

// Appends in the order of the traversal, and does not clear `edges`, so the recursion can share
// one list.
void collectEdges(const GNode& node, Arr<Edge>& edges)
{
    if (const auto* edge = node.as<GEdge>())
        edges.push_back(edge->edge());
    if (const auto* group = node.as<GGroup>()) {
        for (const GNodePtr& subNode : group->subNodes())
            collectEdges(*subNode, edges);
    }
}

/// The edges as polylines of a Wavefront OBJ file in the journal directory.
bool writeEdgesAsObj(const AString& name, const Arr<Edge>& edges)
{
    FileUtil::TextFile file;
    if (!file.open(AutoName::journalDirectory() / FilePath(name + ".obj"), FileUtil::TextFile::Access::Write))
        return false;
    file.writeLine("# " + name);
    // Writes two vertices for every edge, even where edges share an end. This fixed pairing is
    // what lets the line numbers below be computed without a lookup.
    for (const Edge& edge : edges) {
        file.writeLine(AString::format("v %.12g %.12g %.12g", edge.start.x, edge.start.y, edge.start.z));
        file.writeLine(AString::format("v %.12g %.12g %.12g", edge.end.x, edge.end.y, edge.end.z));
    }
    // OBJ counts vertices from 1, so edge `i` owns 2i + 1 and 2i + 2: the third edge, with `i` 2,
    // joins vertices 5 and 6.
    for (std::size_t i = 0; i < edges.size(); ++i)
        file.writeLine(AString::format("l %d %d", 2 * i + 1, 2 * i + 2));
    // The result of closing is part of the answer, so a file that fails only at the end is
    // reported too.
    return file.close();
}

// Shows one message for each element. A single element without a result makes the whole call
// answer actionFailed, though the others are still measured and shown. Any action other than
// volumes and surface areas is taken as centroids.
int measure(const ADocument& document, const Arr<ElementId>& ids, Action action)
{
    int result = actionDone;
    for (const ElementId id : ids) {
        const Element* element = document.getElement(id);
        const GRepPtr rep = element ? element->getGRep() : nullptr;
        AString text;
        if (rep && action == Action::ComputeVolumes) {
            // An empty `text` marks the first value, so the separator goes only between values:
            // "1.000000, 2.000000". The heading is put in front afterwards, because adding it
            // earlier would spoil that test.
            for (const double volume : computeVolumes(*rep))
                text += AString::format(text.empty() ? "%lf" : ", %lf", volume);
            text = text.empty() ? text : AString::format("Volume(s) for element %I64d: ", id.value()) + text;
        } else if (rep && action == Action::ComputeSurfaceAreas) {
            AString records;
            for (const AreaRecord& record : computeSurfaceAreas(*rep)) {
                const char* separator = records.empty() ? "" : ", ";
                if (record.kind == AreaRecord::FaceArea)
                    records += AString::format("%sFace %d (%s): %lf", separator, record.faceIndex,
                                               getSurfTypeStr(record.surfaceType), record.area);
                else
                    records += AString::format("%sGeometry: %lf", separator, record.area);
            }
            text = records.empty() ? records : AString::format("Areas for element %I64d: ", id.value()) + records;
        } else if (rep) {
            AString centroids;
            for (const XYZ& point : computeCentroids(*rep))
                centroids +=
                    AString::format(centroids.empty() ? "(%.12lf, %.12lf, %.12lf)" : ", (%.12lf, %.12lf, %.12lf)",
                                    point.x, point.y, point.z);
            text = centroids.empty() ? centroids
                                     : AString::format("Centroid(s) for element %I64d: ", id.value()) + centroids;
        }
        // Covers a missing element, one without a GRep and one whose GRep yields no values; all
        // three get the same message.
        if (text.empty()) {
            text = AString::format("Element %I64d has no geometry.", id.value());
            result = actionFailed;
        }
        stdMessageBoxAsIs(text);
    }
    return result;
}

/// Everything in the view but the elements and what they depend on, selected for the Delete command.
void selectUnrelated(ADocument& document, const DBView& view, const Arr<ElementId>& ids)
{
    // Starts with the elements themselves, so they are kept even if nothing else is found to
    // depend on.
    Set<ElementId> keep(ids.begin(), ids.end());
    for (const ElementId id : ids)
        addAllDeletionParents(document, id, &keep, &keep);
    Arr<ElementId> unrelated;
    for (const auto& [id, entry] : view.getScene()->entries()) {
        // The view is excluded because it must not be deleted along with its contents.
        // isElementValid has to come before getElement, whose result is dereferenced without a
        // check.
        if (!keep.contains(id) && id != view.getId() && document.isElementValid(id) &&
            !document.getElement(id)->isTransient())
            unrelated.push_back(id);
    }
    // Puts the ids in ascending order, the order in which a selection lists them.
    std::sort(unrelated.begin(), unrelated.end());
    // Uses the document's ModScope even when the editor has a selection of its own, because the
    // deletion that follows is given no ids.
    ModScope* scope = ModScopeUtil::getModScope(&document);
    scope->setSelectedElements(unrelated);
    scope->updateTempElements(view.getId(), nullptr, RestrictTempElemCreation::Default);
}

/// A group opens in its edit mode once this editor has ended, so that the mode outlives the action's transaction,
/// which is rolled back. Groups are the only elements here with a mode of their own to edit them in.
bool editElement(ADocument& document, ElementId id)
{
    // False also for a group when editing cannot start in this document; the caller then shows its
    // message.
    if (!document.getElement<ElementGroup>(id) || !GroupEditModeMgr::canStartEditing(document))
        return false;
    ModScope* scope = ModScopeUtil::getModScope(&document);
    // The posted command carries no id, so the group has to be selected before it is posted.
    scope->setSelectedElements(Arr<ElementId>{id});
    ManageEditing::instance().postCommand(Cmd::EditGroup);
    return true;
}

/// Names each element whose model edges lie slightly off the axes, or says that none does.
void reportInaccuracies(const ADocument& document, const Arr<ElementId>& ids)
{
    // Elements without geometry are passed over silently. With nothing selected the closing
    // message is shown as well.
    bool found = false;
    for (const ElementId id : ids) {
        const Element* element = document.getElement(id);
        const GRepPtr rep = element ? element->getGRep() : nullptr;
        if (rep && hasInaccurateEdges(*rep)) {
            stdMessageBoxAsIs(AString::format("Element %I64d has edges slightly off the axes.", id.value()));
            found = true;
        }
    }
    if (!found)
        stdMessageBoxAsIs("No inaccuracies were detected.");
}

/// Writes the model edges of each element into an OBJ file of its own, numbered across the run.
void exportEdgesOf(const ADocument& document, const Arr<ElementId>& ids)
{
    // Lives as long as the program, so exporting element 42 twice gives modelGeometryOf_42_0 and
    // modelGeometryOf_42_1 instead of replacing the first file. Elements without geometry use up
    // no number, but a failed write does.
    static int writeCounter = 0;
    for (const ElementId id : ids) {
        const Element* element = document.getElement(id);
        const GRepPtr rep = element ? element->getGRep() : nullptr;
        if (!rep) {
            stdMessageBoxAsIs(AString::format("Element %I64d has no model geometry.", id.value()));
            continue;
        }
        // Geometry without edges still gives a file, which holds only the name line.
        Arr<Edge> edges;
        collectEdges(*rep, edges);
        const AString name = AString::format("modelGeometryOf_%d_%d", id.value(), writeCounter++);
        if (!writeEdgesAsObj(name, edges))
            stdMessageBoxAsIs(AString::format("The file %s.obj cannot be written.", name));
    }
}

} // namespace

int DebugEditor::debugSelection(ElemDebugAction action)
{
    ADocument* document = getADocument();
    // A copy of the ids, so the branches below can change the selection and still know what to
    // work on.
    const Arr<ElementId> ids = editorSelection().getSelectedElements();
    ADumpContext& output = dbgOut();
    // actionName throws for an index outside the table, so such a number gets no further than this
    // and no transaction is begun for it.
    output.printf("....... %s .......\n", DumpIdDialog::actionName(static_cast<int>(action)));

    // Handled ahead of the transaction below because the comparison runs in one of its own, which
    // it rolls back.
    if (action == Action::RegenerateAndCompare) {
        const int differences = regenerateAndCompare(*document, ids);
        if (differences == 0)
            stdMessageBox(ResourceId("String_Talvo_RegenAllUndoCompareNoDiffFound"));
        else if (differences > 0)
            stdMessageBox(ResourceId("String_Talvo_RegenAllUndoCompareDiffFound"), AString::format("%d", differences));
        else
            dbgWarn("Regen And Compare Failed.");
        output.Flush();
        return differences == 0 ? actionDone : actionFailed;
    }

    Transaction transaction(TransactionIdentity(), document);
    // Starts as failed, so a branch that sets no result leaves its transaction uncommitted.
    int result = actionFailed;
    switch (action) {
    // Presents the elements as those of a warning. It returns at once, passing by both the flush
    // and the commit at the end.
    case Action::Show: {
        FailureMessage failure(pressShowToSee);
        failure.setFailingElements({ids.begin(), ids.end()});
        document->postFailure(failure);
        return actionFailed;
    }
    // All elements are marked first and regenerated together in one run; an id without an element
    // is skipped.
    case Action::Regenerate:
        for (const ElementId id : ids) {
            if (Element* element = document->getElement(id))
                element->markTouched();
        }
        result =
            failed(document->regenerate(RegenerateOptions("DebugEditor::debugSelection"))) ? actionFailed : actionDone;
        break;
    // `result` stays failed even when editing starts, since the edit mode comes from the posted
    // command and not from this transaction.
    case Action::Edit:
        if (ids.size() != 1)
            stdMessageBoxAsIs("need a single element");
        else if (!editElement(*document, ids.front()))
            stdMessageBoxAsIs("can't edit this element");
        break;
    case Action::DeleteSelected:
        // The selection is emptied before its elements go, so that it does not refer to deleted
        // ones. If the regeneration then fails, the transaction is not committed and the deletion
        // does not last.
        editorSelection().clearSelected();
        document->deleteElementsAndChildren(ids);
        result =
            failed(document->regenerate(RegenerateOptions("DebugEditor::debugSelection"))) ? actionFailed : actionDone;
        break;
    case Action::DeleteUnrelated:
        // Needs an active view, since what counts as unrelated is taken from the view's scene;
        // without one nothing is deleted.
        if (const DBView* view = getDBView()) {
            selectUnrelated(*document, *view, ids);
            result = deleteElementsAndOrPostWarnings(document, false) ? actionDone : actionFailed;
        }
        break;
    case Action::ComputeVolumes:
    case Action::ComputeSurfaceAreas:
    case Action::ComputeCentroids:
        result = measure(*document, ids, action);
        break;
    case Action::Maximize3dExtents:
        stdMessageBoxAsIs("No element here has 3D extents of its own to maximize.");
        break;
    case Action::UpdateViewSpecificGRep:
        PickEditor::onElementsChanged(ids, false);
        document->updateAllViews(ViewUpdate::Everything);
        if (const DBView* view = getDBView())
            view->cleanDBView_();
        break;
    case Action::CheckForInaccuracies:
        reportInaccuracies(*document, ids);
        // Done means that the check was carried out, even when inaccuracies were reported.
        result = actionDone;
        break;
    case Action::WhyNotVisible:
        // The question is answered for one element only: several give a message, none gives no
        // answer. An empty reason shows nothing either.
        if (ids.size() > 1) {
            stdMessageBox(ResourceId("String_Talvo_WhyNotVisTooManyIds"));
        } else if (const DBView* view = getDBView(); view && ids.size() == 1) {
            if (const AString reason = view->whyNotVisible(*document->getElement(ids.front())); !reason.empty())
                stdMessageBoxAsIs(reason);
        }
        break;
    case Action::ExportEdges:
        // The files remain although the transaction is not committed, because they lie outside the
        // document.
        exportEdgesOf(*document, ids);
        break;
    default:
        // Every action of the bar has its branch: this is a number outside the table, from a journal or typed by hand.
        dbgWarn("action not implemented");
        break;
    }
    // Flushed for failed actions as well, so the heading printed at the start gets out either way.
    output.Flush();
    if (result == actionDone)
        transaction.commit();
    return result;
}

} // namespace tlv
