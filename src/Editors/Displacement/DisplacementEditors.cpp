/*
 * Lets the user change which elements a displacement set holds and place paths on displaced
 * elements. The add and remove editors limit picking with a filter, then turn a selection change
 * into one transaction that rewrites the element ids of the set being edited. They find that set
 * through the edit mode manager, which they also tell which editor is active, until an abort sets
 * the type back to None. The path placer works differently: it keeps one transaction open from a
 * mouse move until the click, so that the path shown as a preview is the very element that the
 * click commits.
 */
#include "DisplacementEditors.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/DisplacementEditModeMgr.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Displacement.h"

namespace tlv {
namespace {

constexpr int displacementPickMode = 1;
constexpr GTarget pathTargets = GTarget::Element | GTarget::Edge | GTarget::Curve | GTarget::CutEdge;

const ResourceId addCursor("Cursor_Talvo_AddToGr", 3026);
const ResourceId removeCursor("Cursor_Talvo_RemFromGr", 3030);
const ResourceId pathPrompt("String_Talvo_AddDisplacementPath", 6081);
const ResourceId pathCursor("Cursor_Talvo_CreateDisplacementPath", 3161);
const ResourceId pathStepName("ID_DISPLACEMENT_PATH", 54030);

class AddToDisplacementPickFilter final : public PickFilter {
public:
    explicit AddToDisplacementPickFilter(ElementId view) : m_viewId(view) {}

    bool allowElement(const Element* element) override
    {
        // The view is looked up by id through the element's own document on each call, so the
        // filter holds no view pointer that could go stale. A null element takes the same way out
        // as a missing view.
        const auto* view = element ? element->getDocument()->getElement<DBView>(m_viewId) : nullptr;
        if (!view) {
            dbgWarn("Unable to load view from document");
            return false;
        }
        const ElementId set = DisplacementElement::getDisplacementElementId(*view, element->getId());
        const DisplacementEditModeMgr* manager = getDisplacementEditModeMgr(view->getDocument());
        // Refuses only elements that are already in the set being edited. An element of another
        // set passes, and onSelectionChanged then moves it over.
        if (set.isValid() && manager && manager->getEditedElemId() == set)
            return false;
        return DisplacementElement::isAllowedAsDisplacedElement(element);
    }

    bool allowPick(const ADocument*, const Pick&, const XYZ&, const GView*) override { return true; }

private:
    ElementId m_viewId;
};

class RemoveFromDisplacementPickFilter final : public PickFilter {
public:
    explicit RemoveFromDisplacementPickFilter(const ADocument* document) : m_document(document) {}

    bool allowElement(const Element* element) override
    {
        const DisplacementEditModeMgr* manager = getDisplacementEditModeMgr(m_document);
        if (!manager) {
            dbgWarn("DisplacementEditModeMgr is NULL");
            return false;
        }
        const auto* set = kindCast<DisplacementElement>(manager->getEditedElem());
        // Only direct members of the edited set can be picked. Without an edited element of that
        // kind, nothing can.
        return element && set && set->getDisplacedElementIds().contains(element->getId());
    }

    bool allowPick(const ADocument*, const Pick&, const XYZ&, const GView*) override { return true; }

private:
    const ADocument* m_document;
};

void setEditorType(ADocument* document, DisplacementEditorType type)
{
    // Without a manager this does nothing, so constructors and onAbortEditor can call it without a
    // test of their own.
    if (DisplacementEditModeMgr* manager = getDisplacementEditModeMgrForWrite(document))
        manager->setEditorType(type);
}

DisplacementElement* editedSet(ADocument* document)
{
    const DisplacementEditModeMgr* manager = getDisplacementEditModeMgr(document);
    const Element* edited = manager ? manager->getEditedElem() : nullptr;
    // The manager hands out a const element. Fetching it again from the document by id gives a
    // pointer that can be written through, and null when the edited element is not a displacement
    // set.
    return edited ? document->getElement<DisplacementElement>(edited->getId()) : nullptr;
}

/// The element a pick names, behind the set that a displaced element is picked through.
ElementId pickedElement(const ADocument& document, const Pick& pick)
{
    // For a pick with the levels set 10, element 25 the answer is 25. A pick with the single level
    // 25 gives 25 as well, and a set picked on its own gives the set.
    if (pick.levelCount() > 1 && document.getElement<DisplacementElement>(pick.getElementId()))
        return pick.level(1).elementId;
    return pick.getElementId();
}

Set<ElementId> pickedWithWhatGoesWith(ADocument* document, const Selection& selection, const DBView& view)
{
    Set<ElementId> ids;
    for (const Pick& pick : selection.getPicks()) {
        const ElementId id = pickedElement(*document, pick);
        // Picks whose element is gone are left out, so the ids taken from the picks name existing
        // elements. The result is a set, so an element reached by two picks, or as the companion
        // of another, is there once.
        if (!document->getElement(id))
            continue;
        ids.insert(id);
        ids.merge(DisplacementElement::getAdditionalElementsToDisplace(document, view, id));
    }
    return ids;
}

} // namespace

AddToDisplacementEditor::AddToDisplacementEditor(ADocument* document, ElementId view)
    : MultiElementPickEditor(document, std::make_unique<AddToDisplacementPickFilter>(view), Cmd::AddToDisplacement,
                             displacementPickMode, ResourceId(), addCursor, true, false)
{
    setEditorType(document, DisplacementEditorType::Add);
}

void AddToDisplacementEditor::onAbortEditor()
{
    setEditorType(getADocument(), DisplacementEditorType::None);
    MultiElementPickEditor::onAbortEditor();
}

void AddToDisplacementEditor::onSelectionChanged(SelectionChange change, const Pick* firstPick)
{
    MultiElementPickEditor::onSelectionChanged(change, firstPick);
    ADocument* document = getADocument();
    // Without a manager there is no edited set to add to, so the picks are dropped before a
    // transaction is opened.
    if (!getDisplacementEditModeMgr(document)) {
        clearPicks();
        return;
    }
    Transaction transaction(TransactionIdentity(), document);
    DisplacementElement* set = editedSet(document);
    const DBView* view = set ? set->linked<DBView>(set->getOwnerDBViewId()) : nullptr;
    if (set && view && getSelectionPtr()) {
        const Set<ElementId> added = pickedWithWhatGoesWith(document, *getSelectionPtr(), *view);
        // Changes are gathered in this copy and written back once, after the loop.
        Set<ElementId> all = set->getDisplacedElementIds();
        Set<ElementId> leftBehind;
        for (const ElementId id : added) {
            auto* other =
                document->getElement<DisplacementElement>(DisplacementElement::getDisplacementElementId(*view, id));
            // Taking the element out of its old set keeps it from being displaced by two sets of
            // the same view. With 1 and 2 in the edited set and 3 and 4 in another, adding 3
            // leaves 1, 2, 3 and 4 alone.
            if (other && other != set) {
                other->removeDisplacedElement(*document->getElement(id));
                // Only the id is kept, once per set however many elements it loses. The check for
                // emptiness has to wait until the loop is over, since a later element may come
                // from the same set.
                leftBehind.insert(other->getId());
            }
            all.insert(id);
        }
        set->setDisplacedElementIds(all);
        // A set that gave away its last element would show nothing, and nothing could pick it.
        for (const ElementId id : leftBehind) {
            const auto* other = document->getElement<DisplacementElement>(id);
            // An emptied set that still has children stays, because deleting it would take the
            // children with it.
            if (other && other->getDisplacedElementIds().empty() && other->getChildIds().empty())
                document->deleteElementAndChildren(id);
        }
    }
    std::ignore = transaction.commit();
    // The picks have done their work by now; clearing them lets the next selection start empty.
    clearPicks();
}

RemoveFromDisplacementEditor::RemoveFromDisplacementEditor(ADocument* document)
    : MultiElementPickEditor(document, std::make_unique<RemoveFromDisplacementPickFilter>(document),
                             Cmd::RemoveFromDisplacement, displacementPickMode, ResourceId(), removeCursor, true, false)
{
    // The elements to take out are displaced already, so picking has to admit displaced elements.
    setAllowDisplacedElements(true);
    setEditorType(document, DisplacementEditorType::Remove);
}

void RemoveFromDisplacementEditor::onAbortEditor()
{
    setEditorType(getADocument(), DisplacementEditorType::None);
    MultiElementPickEditor::onAbortEditor();
}

void RemoveFromDisplacementEditor::onSelectionChanged(SelectionChange change, const Pick* firstPick)
{
    MultiElementPickEditor::onSelectionChanged(change, firstPick);
    ADocument* document = getADocument();
    if (!getDisplacementEditModeMgr(document))
        return;
    Transaction transaction(TransactionIdentity(), document);
    DisplacementElement* set = editedSet(document);
    const DBView* view = set ? set->linked<DBView>(set->getOwnerDBViewId()) : nullptr;
    if (set && view && getSelectionPtr()) {
        const Set<ElementId> removed = pickedWithWhatGoesWith(document, *getSelectionPtr(), *view);
        Set<ElementId> remaining;
        // Builds the new content from the set's own ids, so companions in removed that were not
        // members have no effect. With members 5, 6 and 7 and removed ids 6 and 9, the result is 5
        // and 7.
        for (const ElementId id : set->getDisplacedElementIds()) {
            if (!removed.contains(id))
                remaining.insert(id);
        }
        // The set has to keep at least one element. When none would remain, the error names the
        // set and shows the elements concerned, and the ids are not rewritten.
        if (remaining.empty()) {
            FailureMessage failure(DisplacementElementFailures::CannotRemoveLastDisplacedElement);
            failure.setFailingElement(set->getId());
            failure.setRefsToShow(removed);
            // The remaining ids are a subset of the members, so equal sizes mean equal content,
            // and the set is then not written to.
            document->postError(failure);
        } else if (remaining.size() != set->getDisplacedElementIds().size()) {
            set->setDisplacedElementIds(remaining);
        }
    }
    std::ignore = transaction.commit();
}

namespace {

/// Accepts only elements that the view draws displaced, and curves of theirs that a path can start from.
class DisplacedElementPickFilter final : public PickFilter {
public:
    // Until a view is given, both tests of the filter refuse everything.
    void setView(const DBView* view) { m_view = view; }

    bool allowElement(const Element* element) override
    {
        return element && m_view && DisplacementElement::isElementDisplacedInView(*m_view, element->getId());
    }

    bool allowPick(const ADocument* document, const Pick& pick, const XYZ&, const GView*) override
    {
        if (!m_view || !document)
            return false;
        const auto* set = document->getElement<DisplacementElement>(
            DisplacementElement::getDisplacementElementId(*m_view, pick.getElementId()));
        return set && DisplacementPath::isValidReference(*set, pick);
    }

private:
    const DBView* m_view = nullptr;
};

// Creates one path per round of moves and click. The first usable position makes the path, further
// moves shift its anchor, and the click commits it. m_pathId and m_transaction carry the state
// between events.
class DisplacementPathPlacer final : public PickEditor {
public:
    // The base class is constructed before m_filter and receives just its address, so the view is
    // set in the body. The filter is a member so that it lives as long as the editor that uses it.
    explicit DisplacementPathPlacer(ADocument* document) : PickEditor(&m_filter), m_document(document)
    {
        m_filter.setView(getDBView());
        setTarget(pathTargets);
        setPreferEndPoints(true);
        setAllowDisplacedElements(true);
    }

    ResourceId statusPrompt() const override { return pathPrompt; }
    ResourceId getCursorImpl() const override { return pathCursor; }

    EditorResult onLoadEditor() override
    {
        // The filter holds a plain pointer, so it is given the current view again when the editor
        // is loaded.
        m_filter.setView(getDBView());
        return EditorResult::Continue;
    }

    EditorResult onMouseMove(MouseEvent*) override
    {
        startTransaction();
        // A path is made only once there is something to anchor it to. Later moves find it through
        // m_pathId and go straight to moveAnchor.
        if (!currentPath()) {
            if (const std::optional<Anchor> anchor = chooseAnchor()) {
                const ElementId made = DisplacementPath::create(m_document, anchor->set, anchor->pick, anchor->end);
                // The id is kept only if it leads to a path; otherwise the next move tries again.
                if (m_document->getElement<DisplacementPath>(made))
                    m_pathId = made;
            }
        }
        // Away from a usable curve this changes nothing, so the preview stays at its last good
        // anchor.
        moveAnchor();
        std::ignore = m_document->regenerate(RegenerateOptions("DisplacementPathPlacer::onMouseMove"));
        m_document->updateAllViews();
        return EditorResult::Continue;
    }

    EditorResult onLButtonDown(MouseEvent*) override
    {
        // A click may come without a move before it, so the transaction that is closed below is
        // made sure of here.
        startTransaction();
        moveAnchor();
        // Forgetting the path before the transaction ends makes the next move create a new one,
        // whether this one is kept or rolled back.
        m_pathId = ElementId();
        // A path that the model cannot build is not kept: the preview goes, and the tool stays.
        if (failed(m_document->regenerate(RegenerateOptions("DisplacementPathPlacer::onLButtonDown"))))
            std::ignore = m_transaction.rollBack();
        else
            std::ignore = m_transaction.commit();
        m_document->updateAllViews();
        return EditorResult::Continue;
    }

private:
    struct Anchor {
        ElementId set;
        Pick pick;
        double end = 0;
    };

    void startTransaction()
    {
        // The started transaction is reused until a click closes it, so the preview and its
        // changes end up in one undo step.
        if (!m_transaction.hasStarted())
            m_transaction.start(TransactionIdentity(), m_document, pathStepName);
    }

    // Looked up by id each time, so a path that no longer exists gives null instead of a dangling
    // pointer.
    DisplacementPath* currentPath() const { return m_document->getElement<DisplacementPath>(m_pathId); }

    std::optional<Anchor> chooseAnchor() const
    {
        Arr<const Pick*> candidates;
        getCandidates(&candidates, true);
        if (candidates.empty())
            return std::nullopt;
        // A copy, so dropping its first element below leaves the editor's candidate as it was.
        Pick pick = *candidates.front();
        // The search runs from the back and stops at the first cut edge it meets. Candidates edge
        // A, cut edge B, cut edge C give C; without a cut edge the front candidate stays.
        for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate) {
            if ((*candidate)->isCutEdge()) {
                pick = **candidate;
                break;
            }
        }
        pick.dropFirstElement();
        const DBView* view = getDBView();
        const Element* element = view ? m_document->getElement(pick.getElementId()) : nullptr;
        const auto* set = element ? m_document->getElement<DisplacementElement>(
                                        DisplacementElement::getDisplacementElementId(*view, element->getId()))
                                  : nullptr;
        // The test for a point belongs here because endParameterOf dereferences it without
        // checking.
        if (!set || !DisplacementPath::isValidReference(*set, pick) || !pick.getPoint())
            return std::nullopt;
        return Anchor{set->getId(), pick, endParameterOf(*view, *element, pick)};
    }

    /// 1 when the pick lies on the later half of its curve, else 0.
    static double endParameterOf(const DBView& view, const Element& element, const Pick& pick)
    {
        // A parameter of 0.5 or more gives 1, so 0.49 gives 0.
        if (const std::optional<double> parameter = pick.getParameter())
            return *parameter >= 0.5 ? 1.0 : 0.0;
        const std::optional<std::pair<XYZ, XYZ>> ends = DisplacementPath::getPickedCurveEnds(view, pick);
        if (!ends)
            return 0.0;
        // The picked point lies where the element is drawn, so the displacement is taken off
        // before comparing with the curve's ends. For ends at x = 0 and x = 10, a displacement of
        // 5 in z and a pick at (7, 0, 5), the true point is (7, 0, 0). The distances are 7 and 3,
        // so the result is 1. A tie also gives 1, as the parameter 0.5 does.
        const XYZ truePoint = *pick.getPoint() - DisplacementElement::getDisplacementInView(view, element.getId());
        return truePoint.distanceTo(ends->second) <= truePoint.distanceTo(ends->first) ? 1.0 : 0.0;
    }

    void moveAnchor()
    {
        DisplacementPath* path = currentPath();
        const std::optional<Anchor> anchor = path ? chooseAnchor() : std::nullopt;
        const auto* set = anchor ? m_document->getElement<DisplacementElement>(anchor->set) : nullptr;
        // A set here implies both a path and an anchor, because each lookup above depends on the
        // one before. It is the set under the cursor, which may differ from the one the path was
        // created with.
        if (set)
            path->setAnchorPoint(*set, anchor->pick, anchor->end);
    }

    ADocument* m_document;
    DisplacedElementPickFilter m_filter;
    // A member because it spans several mouse events. It is constructed without a document, and
    // startTransaction supplies one.
    Transaction m_transaction{TransactionIdentity()};
    ElementId m_pathId;
};

} // namespace

std::shared_ptr<Editor> makeDisplacementPathPlacer(ADocument* document)
{
    return std::make_shared<DisplacementPathPlacer>(document);
}

} // namespace tlv
