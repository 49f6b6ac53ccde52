/*
 * Moves the dragged elements with the cursor until the button is released. Loading settles which
 * picks can move, whether they are bound to a line, whether they snap and whether there are too
 * many to move live. Each mouse event then gives a total move from the grab point, while m_moved
 * holds how far the elements have really gone, so only the difference is applied. Above the limit
 * a dashed box follows the cursor instead, and the elements move once, at the release.
 */
#include "ElementDragEditor.h"

#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "DrawKernel/View/GScene.h"
#include "DrawKernel/View/GView.h"
#include "SnagLib/DBPicker.h"
#include "SnagLib/GPicker.h"
#include "TalvoDB/Controls/DragCtrlElem.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Move/MoveHelper.h"
#include "TalvoUI/Editors/Pick/DragGeometry.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeTempElemUpdate.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"
#include "TalvoUI/ModScope/SelectionUIOptions.h"
#include "TalvoUI/UIHelpers/MoveHelperUI.h"

#include <tuple>

namespace tlv {

namespace {

/// The sine of the flattest look at the ground at which the cursor still says where on it a thing should go.
constexpr double leastLookDown = 0.1;
constexpr Color draggedWireColor = Color::rgb(0x0d4fb0);

// Lengths are compared without sign, but the sign is kept: (2, -5, 1) becomes (0, -5, 0). Of equal
// lengths the earlier axis wins.
XYZ alongNearestAxis(const XYZ& move)
{
    int longest = 0;
    for (int axis = 1; axis < 3; ++axis) {
        if (std::abs(move[axis]) > std::abs(move[longest]))
            longest = axis;
    }
    XYZ along;
    along[longest] = move[longest];
    return along;
}

/// A group takes its members along, and a host what it hosts.
std::size_t countWithDependents(const Arr<Pick>& picks, const ADocument& document)
{
    // A pick with five dependents counts as six. A dependent that is also picked counts again, as
    // the sum is only compared with a limit.
    std::size_t count = picks.size();
    for (const Pick& pick : picks)
        count += document.elements().dependentsOf(pick.getElementId()).size();
    return count;
}

Outline outlineOfPicks(const Arr<Pick>& picks, const GScene& scene)
{
    Outline outline;
    for (const Pick& pick : picks) {
        // A pick without an entry in the scene adds nothing, so the outline can stay empty;
        // moveStandIn tests for that.
        if (const GSceneEntry* entry = scene.find(pick.getElementId()))
            outline.add(entry->outline());
    }
    return outline;
}

Owner<GRep> drawStandIn(const Outline& box, const XYZ& move)
{
    auto wires = std::make_unique<GRep>(GObjectType::Annotation);
    wires->setStyle({.line = draggedWireColor, .lineWeight = 2, .pattern = LinePattern::Dashed});
    for (int corner = 0; corner < Outline::cornerCount; ++corner) {
        // A corner's number has one bit for each axis, and an edge joins two corners that differ
        // in one bit. Drawing only from the corner with the clear bit gives each edge once: corner
        // 0 draws to 1, 2 and 4, and corner 7 draws none.
        for (const int axisBit : {1, 2, 4}) {
            if (!(corner & axisBit))
                wires->add<GLine>(box.corner(corner) + move, box.corner(corner | axisBit) + move);
        }
    }
    return wires;
}

} // namespace

ElementDragEditor::ElementDragEditor(const XYZ& point, Pick held, const Selection& dragged, bool snaps)
    : m_plane{point}, m_held(std::move(held)), m_dragged(dragged), m_snaps(snaps)
{
}

ElementDragEditor::~ElementDragEditor() = default;

ResourceId ElementDragEditor::statusPrompt() const
{
    return ResourceId("IDS_DRAG_ELEMENTS_PROMPT");
}

ResourceId ElementDragEditor::getCursorImpl() const
{
    return ResourceId("IDC_CURSOR_STD4WAYARROW");
}

Selection* ElementDragEditor::getSelectionToHilite(bool)
{
    // A handle has no graphics of its own, so its element stays highlighted.
    return handleOf(m_held) ? ModScopeUtil::getModScope(getADocument()) : &m_dragged;
}

// Loading does not end a drag in which nothing can move. It goes on without effect, and this
// method gives the reason; `reason` is untouched when the drag is allowed.
bool ElementDragEditor::isActionForbidden(AString* reason) const
{
    if (m_movable.empty())
        *reason = AString::loadString(ResourceId("IDS_DRAG_REFUSED"));
    return m_movable.empty();
}

EditorResult ElementDragEditor::onLoadEditor()
{
    const Element* held = getADocument()->getElement(m_held.getElementId());
    if (!held)
        return cancelCode;

    findMovablePicks();
    if (m_movable.size() == 1) {
        const Pick& only = m_movable.front();
        m_fixedDirection =
            MoveHelper::getActualMoveDirWrapper(*getADocument()->getElement(only.getElementId()), only, getDBView());
    }
    if (m_snaps && m_movable.size() == 1)
        prepareSnapping();
    // A dragged handle is moved live however much depends on it. The outline is taken before
    // anything moves, since moveStandIn shifts it by the total move.
    if (!handleOf(m_held) && countWithDependents(m_movable, *getADocument()) > mostMovedLive)
        m_standIn = outlineOfPicks(m_movable, getGView()->scene());

    // At a look flatter than about 5.7 degrees, small cursor steps would mean huge moves on the
    // ground, so the plane is turned to face the viewer.
    const XYZ towardViewer = getGView()->getViewDirThruPointInLocalCoords(m_plane.origin);
    if (std::abs(towardViewer.z) < leastLookDown)
        m_plane.normal = getGView()->getViewVectors().towardEye;

    // The grips would be left behind, unless it is one of them that is dragged.
    if (!held->isTransient() && !handleOf(m_held))
        ModScopeUtil::getModScope(getADocument())->updateTempElementsForClear();
    setCapture();
    return EditorResult::Continue;
}

void ElementDragEditor::findMovablePicks()
{
    ADocument* document = getADocument();
    for (const Pick& pick : m_dragged.getPicks()) {
        // Elements that are gone, cannot be dragged or select as pinned are passed over; the rest
        // of the selection still moves.
        const Element* element = document->getElement(pick.getElementId());
        if (element && MoveHelper::createHelper(element)->canBeDragged() &&
            !SelectionUIOptions::elementSelectsAsPinned(document, element))
            m_movable.push_back(pick);
    }
}

void ElementDragEditor::prepareSnapping()
{
    Owner<PickFilter> filter;
    Owner<const MoveHelperUI> helper = MoveHelperUI::createHelper(getADocument(), m_movable.front().getElementId());
    if (!helper || !helper->doesSimpleSnapping(&m_movable.front(), &filter))
        return;
    GPicker picker(*getGView());
    // The filter is lent as a raw pointer. It is declared before the picker and so outlives it.
    picker.setPickFilter(filter.get());
    DBPicker(getADocument()).traverse(picker);
    m_snapCandidates = picker.takePicks();
    // Set only once the candidates are ready. An unset helper is how snapped() knows that there is
    // no snapping.
    m_snapHelper = std::move(helper);
}

EditorResult ElementDragEditor::onMouseMove(MouseEvent* event)
{
    if (m_standIn)
        moveStandIn(*event);
    else
        moveElements(*event);
    return EditorResult::Continue;
}

void ElementDragEditor::moveStandIn(const MouseEvent& event)
{
    // The last box is taken off even if the cursor now gives no place, so old boxes do not pile
    // up.
    giveTmpDrawListToUndrawList();
    if (const std::optional<XYZ> wanted = moveWantedBy(event); wanted && !m_standIn->isEmpty())
        lendToTmpDrawList(drawStandIn(*m_standIn, *wanted));
    dynamicRedrawRequest();
}

void ElementDragEditor::moveElements(const MouseEvent& event)
{
    const std::optional<XYZ> wanted = moveWantedBy(event);
    if (!wanted || m_movable.empty())
        return;

    // Clears the guides of the last move. It must come before snapped(), which lends the new ones.
    giveTmpDrawListToUndrawList();
    // If a move of 5 is wanted and 3 is done, the step is 2. Should snapping make it 2.5, m_moved
    // becomes 5.5, and the next step is measured from there.
    const XYZ step = snapped(*wanted - m_moved, event.has(MouseEvent::Shift));
    MoveHelper::movePicks(*getADocument(), m_movable, step);
    // A handle may have stopped short, and is to move again only when the cursor is back at it.
    const std::optional<XYZ> handle = heldHandlePosition();
    m_moved = handle ? *handle - m_plane.origin : m_moved + step;
    // A place that cannot be built is only passed through; the commit has the last word.
    std::ignore = getADocument()->regenerate(RegenerateOptions("ElementDragEditor::onMouseMove"));
    getADocument()->updateAllViews();
    dynamicRedrawRequest();
}

std::optional<XYZ> ElementDragEditor::moveWantedBy(const MouseEvent& event) const
{
    const GView& view = *getGView();
    // Shift is not looked at on a fixed line, where only one direction is left.
    if (m_fixedDirection) {
        const std::optional<XYZ> onLine = placeOnLineNearCursor({m_plane.origin, *m_fixedDirection}, event.point, view);
        return onLine ? std::optional(*onLine - m_plane.origin) : std::nullopt;
    }

    const std::optional<XYZ> place = m_plane.intersect({event.point, event.direction});
    // In perspective the line through the cursor can also meet the plane behind the eye; a dot
    // product of zero or less marks such a place.
    if (!place || (view.isPerspective() && (*place - view.camera().eye).dot(event.direction) <= 0))
        return std::nullopt;

    const XYZ move = *place - m_plane.origin;
    return event.has(MouseEvent::Shift) ? alongNearestAxis(move) : move;
}

std::optional<XYZ> ElementDragEditor::heldHandlePosition() const
{
    // Empty when no handle is held or there is no helper for its element; moveElements then counts
    // the step as made in full.
    const std::optional<int> handle = handleOf(m_held);
    const auto helper = handle ? MoveHelper::createHelper(getADocument(), m_held.getElementId()) : nullptr;
    return helper ? helper->getHandlePosition(*handle) : std::nullopt;
}

XYZ ElementDragEditor::snapped(const XYZ& step, bool constrained)
{
    if (!m_snapHelper)
        return step;
    // Starts as the plain step, which therefore stands wherever the helper changes nothing.
    XYZ corrected = step;
    Arr<std::shared_ptr<const GRep>> guides;
    m_snapHelper->getSimpleSnappedMoveVec(&m_movable.front(), step, getGView(), getDBView(), m_snapCandidates,
                                          constrained, m_fixedDirection, &corrected, &guides);
    for (std::shared_ptr<const GRep>& guide : guides)
        lendToTmpDrawList(std::move(guide));
    return corrected;
}

EditorResult ElementDragEditor::onLButtonUp(MouseEvent* event)
{
    moveElements(*event);
    // A release without any movement, or with nothing movable, counts as a cancelled drag and not
    // as a change.
    if (m_moved.isZero())
        return cancelCode;
    ModScopeTempElemUpdate::updateTempElementsForEditor(getADocument(), this);
    return EditorResult::Finished;
}

// `result` is written only for Cancel; other commands are left to the caller. Nothing is moved
// back here, so the cancel code alone says that the drag was given up.
bool ElementDragEditor::onCommand(CoreId command, EditorResult* result)
{
    if (command != Cmd::Cancel)
        return false;
    *result = cancelCode;
    return true;
}

} // namespace tlv
