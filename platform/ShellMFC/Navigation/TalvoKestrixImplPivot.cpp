// The point about which the engine orbits, and the ball that marks it.

#include "TalvoKestrixImpl.h"

#include "DrawKernel/View/GScene.h"
#include "PivotBall.h"
#include "SnagLib/Index/SceneIndex.h"
#include "TalvoDB/Selection/TemporaryGraphicsInterface.h"

namespace tlv {

namespace {

constexpr double pivotBallPixels = 10;

Selection selectionOf(const ADocument* document)
{
    TemporaryGraphicsInterfaceBase* ui = getTemporaryGraphicsInterface();
    return ui && document ? ui->getSelectionPicks(document) : Selection();
}

} // namespace

XYZ TalvoKestrixImpl::getPivotBallPosition()
{
    // A replay does not see the wheel set the center, nor the command clear it.
    if (m_hasHadCenter)
        m_canvas.noteUnreplayedMove();
    // The selection is asked first, unless the user has set a center and the lock is off; then
    // comes that center, then the middle of the window. The result stays in m_pivot until
    // refreshSceneSelection clears it, so an orbit keeps one center.
    if (!m_pivot && (!m_center || getOrientLockToSelection(m_canvas.getADocument())))
        m_pivot = middleOfSelection();
    if (!m_pivot)
        m_pivot = m_center ? *m_center : middleOfWindow();
    return *m_pivot;
}

std::optional<XYZ> TalvoKestrixImpl::middleOfSelection()
{
    const GScene& scene = m_canvas.getGView().scene();
    const Selection selection = selectionOf(m_canvas.getADocument());
    Outline around;
    for (const Pick& pick : selection.getPicks()) {
        // Picks without an entry in this scene add nothing; if none has one, the empty outline
        // makes the caller fall through to its next choice.
        if (const GSceneEntry* entry = scene.find(pick.getElementId()))
            around.add(entry->outline());
    }
    return around.isEmpty() ? std::nullopt : std::optional(around.center());
}

XYZ TalvoKestrixImpl::middleOfWindow()
{
    const GView& view = m_canvas.getGView();
    const ScreenPoint middle = m_canvas.center();
    const Ray sight = view.rayAt(middle.x, middle.y);
    const std::optional<Plane> surface = m_canvas.surfaceAt(middle);
    const Outline model = SceneIndex::of(view.scene()).bounds();
    if (model.isEmpty())
        return view.pageToLocal(middle.onPage());

    // A model that is seen whole turns about its heart, and a detail about what is being looked at.
    const bool seenWhole = view.pixelSizeAt(model.center()) * view.height() > model.diagonal() / 3;
    // Seen whole means that the height of the window, measured at the model's middle, exceeds a
    // third of the diagonal: 0.1 * 600 = 60 against 150 / 3 = 50 passes, and the surface is then
    // passed over.
    if (surface && !seenWhole)
        return surface->origin;
    const double along = sight.parameterOf(model.center());
    // In perspective the model's middle may not lie ahead of the eye; the point under the middle
    // of the window then serves instead.
    return view.isPerspective() && along <= 0 ? view.pageToLocal(middle.onPage()) : sight.at(along);
}

bool TalvoKestrixImpl::isLockToSelectionEnabled() const
{
    return !selectionOf(m_canvas.getADocument()).isEmpty();
}

void TalvoKestrixImpl::placeCenterAt(ScreenPoint at)
{
    // Off the model there is nothing to put it on.
    const std::optional<Plane> surface = m_canvas.surfaceAt(at);
    if (!surface)
        return;
    // The pivot is set along with the center, so the ball moves at once even if the lock would
    // prefer the selection.
    m_pivot = m_center = surface->origin;
    m_hasHadCenter = true;
    setHelmdialPivotBallVisible(true);
}

double TalvoKestrixImpl::getHelmdialPivotBallSize()
{
    // Ten pixels turned into a model length at the pivot's own depth; showBall runs again as the
    // view changes, so the ball keeps its size on the screen.
    return pivotBallPixels * m_canvas.getGView().pixelSizeAt(getPivotBallPosition());
}

void TalvoKestrixImpl::setHelmdialPivotBallVisible(bool visible)
{
    m_ballVisible = m_ballAttached = visible;
    showBall();
}

void TalvoKestrixImpl::setHelmdialNoPivotBall(bool editorDrawsBall)
{
    m_editorDrawsBall = editorDrawsBall;
    showBall();
}

void TalvoKestrixImpl::attachHelmdialPivotBallGRep()
{
    m_ballAttached = true;
    showBall();
}

void TalvoKestrixImpl::detachHelmdialPivotBallGRep()
{
    m_ballAttached = false;
    showBall();
}

void TalvoKestrixImpl::showBall()
{
    if (m_ballVisible && m_ballAttached && !m_editorDrawsBall)
        m_canvas.setDecoration(createWireFrameBallGRep(getPivotBallPosition(), getHelmdialPivotBallSize()));
    else if (m_canvas.decoration())
        m_canvas.setDecoration(nullptr);
}

void TalvoKestrixImpl::performOperations()
{
    showWheel();
    showBall();
}

void TalvoKestrixImpl::setToolState(ToolState state)
{
    m_toolState = state;
    m_drag.reset();
    m_editorDrawsBall = false;
    // Cleared before the ball is shown, which would otherwise be drawn at the old pivot.
    refreshSceneSelection();
    setHelmdialPivotBallVisible(state == ToolState::Center);
}

} // namespace tlv
