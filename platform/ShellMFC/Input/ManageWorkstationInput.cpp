#include "ManageWorkstationInput.h"

#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "DrawKernel/View/GView.h"
#include "InputRecords.h"
#include "ShellMFC/Application/Idle.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "ShellMFC/Views/ManageViewWindows.h"

#include <algorithm>
#include <utility>

namespace tlv {
namespace {

constexpr unsigned modifierFlags = MouseEvent::Shift | MouseEvent::Control;
constexpr unsigned buttonFlags = MouseEvent::LeftButton | MouseEvent::MiddleButton | MouseEvent::RightButton;

/// How far off the page the cursor can be, in pixels.
constexpr double pageLimit = 1e6;

unsigned heldAfter(MouseEvent::Kind kind, unsigned held)
{
    using enum MouseEvent::Kind;
    switch (kind) {
    case LButtonDown:
    case LButtonDblClk:
        return held | MouseEvent::LeftButton;
    case MButtonDown:
    case MButtonDblClk:
        return held | MouseEvent::MiddleButton;
    case RButtonDown:
    case RButtonDblClk:
        return held | MouseEvent::RightButton;
    case LButtonUp:
        return held & ~MouseEvent::LeftButton;
    case MButtonUp:
        return held & ~MouseEvent::MiddleButton;
    case RButtonUp:
        return held & ~MouseEvent::RightButton;
    default:
        return held;
    }
}

/// A recorded point came from a whole pixel. Finding that again makes the replay exact, whatever the rounding.
double snappedToPixel(double coordinate)
{
    constexpr double tolerance = 0.005;
    if (!std::isfinite(coordinate))
        return pageLimit;
    const double pixel = std::round(coordinate);
    return std::clamp(std::abs(coordinate - pixel) < tolerance ? pixel : coordinate, -pageLimit, pageLimit);
}

const GView* activeGView()
{
    const CanvasInterface* window = CanvasInterface::getActiveCanvasInterface();
    return window ? window->getWorkingGView() : nullptr;
}

} // namespace

void MouseEvent::journal() const
{
    ManageJournals::instance().keepProvisionalRecord();
}

ManageWorkstationInput& ManageWorkstationInput::instance()
{
    static ManageWorkstationInput input;
    return input;
}

void ManageWorkstationInput::mouse(MouseEvent::Kind kind, const UV& page, unsigned modifiers, int wheelDelta)
{
    // What the last input asked to be done at idle, such as taking in a change of the selection, is done before a move
    // too: a replay does it before every record, and a move that met the state from before it, as the window of a
    // drag met what a press had just deselected, would pick otherwise in the run than in the replay.
    processRequestedIdle();
    const GView* view = activeGView();
    if (!view)
        return;

    ManageEditing& editing = ManageEditing::instance();
    const bool isHover = kind == MouseEvent::Kind::Move && !(m_held & buttonFlags) && editing.isIdle();
    recordContext();

    const UV from = std::exchange(m_page, page);
    const unsigned heldBefore = std::exchange(m_held, heldAfter(kind, m_held));
    m_isDragging = (m_held & buttonFlags) && (kind == MouseEvent::Kind::Move || m_held > heldBefore);
    setModifiers(modifiers);
    MouseEvent event = currentEvent(*view);
    event.kind = kind;
    event.wheelDelta = wheelDelta;

    if (isHover)
        recordHover(event, from, *view);
    else
        ManageJournals::instance().record(mouseRecord(event, view->pixelSize()));
    editing.dispatchMouse(event);
}

void ManageWorkstationInput::mouse(MouseEvent::Kind kind, const XYZ& point, unsigned modifiers, int wheelDelta)
{
    if (const GView* view = activeGView()) {
        const XYZ page = view->localToPage(point);
        mouse(kind, UV{snappedToPixel(page.x), snappedToPixel(page.y)}, modifiers, wheelDelta);
    }
}

void ManageWorkstationInput::mouseLeave()
{
    if (!activeGView())
        return;
    record(mouseLeaveRecord());
    ManageEditing::instance().dispatchMouseLeave();
}

void ManageWorkstationInput::character(unsigned character, unsigned modifiers)
{
    processRequestedIdle();
    if (const GView* view = activeGView()) {
        setModifiers(modifiers);
        record(characterRecord(character, m_held));
        ManageEditing::instance().dispatchChar(character, currentEvent(*view));
    }
}

void ManageWorkstationInput::metaKey(unsigned key, bool down, unsigned modifiers)
{
    processRequestedIdle();
    if (const GView* view = activeGView()) {
        const unsigned own = key == MetaKey::Shift     ? MouseEvent::Shift
                             : key == MetaKey::Control ? MouseEvent::Control
                                                       : 0u;
        setModifiers(down ? modifiers | own : modifiers & ~own);
        record(metaKeyRecord(key, down, m_held & ~own));
        ManageEditing::instance().dispatchMetaKey(key, down, currentEvent(*view));
    }
}

void ManageWorkstationInput::click(const XYZ& point, unsigned modifiers)
{
    using enum MouseEvent::Kind;
    for (const MouseEvent::Kind kind : {Move, LButtonDown, LButtonUp})
        mouse(kind, point, modifiers);
}

void ManageWorkstationInput::doubleClick(const XYZ& point, unsigned modifiers)
{
    using enum MouseEvent::Kind;
    for (const MouseEvent::Kind kind : {Move, LButtonDown, LButtonUp, LButtonDblClk, LButtonUp})
        mouse(kind, point, modifiers);
}

void ManageWorkstationInput::rightClick(const XYZ& point, unsigned modifiers)
{
    using enum MouseEvent::Kind;
    for (const MouseEvent::Kind kind : {Move, RButtonDown, RButtonUp})
        mouse(kind, point, modifiers);
}

void ManageWorkstationInput::drag(const XYZ& from, const XYZ& to, unsigned modifiers)
{
    using enum MouseEvent::Kind;
    mouse(Move, from, modifiers);
    mouse(LButtonDown, from, modifiers);
    mouse(Move, (from + to) / 2, modifiers);
    mouse(Move, to, modifiers);
    mouse(LButtonUp, to, modifiers);
}

void ManageWorkstationInput::reset()
{
    m_held = 0;
    m_isDragging = false;
    m_page = m_pageBeforeHover = {};
}

void ManageWorkstationInput::record(const JournalEntry& action)
{
    m_isDragging = false;
    recordContext();
    ManageJournals::instance().record(action);
}

void ManageWorkstationInput::recordContext()
{
    // A drag that moves the camera does so again when it is replayed, and the outcome is journaled after it. A move
    // that a replay does not make by itself, such as a command chosen from a menu between a press and its release, is
    // journaled even in the middle of a drag: the input that follows is read in the camera that it led to, and the
    // replay's pointer stays where the user's was.
    ManageViewWindows& windows = ManageViewWindows::instance();
    if (m_isDragging)
        windows.recordUnreplayedMoves();
    else
        windows.recordViewStates();
}

void ManageWorkstationInput::recordHover(const MouseEvent& event, const UV& from, const GView& view)
{
    // Editors ignore a move that stays in place, so the last hover goes only if this is a move with or without it.
    ManageJournals& journals = ManageJournals::instance();
    if (m_page == from || m_page == m_pageBeforeHover)
        journals.keepProvisionalRecord();
    if (!journals.recordProvisionally(mouseRecord(event, view.pixelSize())))
        m_pageBeforeHover = from;
}

int ManageWorkstationInput::getCurrentlyPlayingLineNumber() const
{
    const JournalPlayer* player = FYI::filePlaying();
    return player ? player->lineNumber() : 0;
}

void ManageWorkstationInput::setModifiers(unsigned modifiers)
{
    m_held = (m_held & ~modifierFlags) | (modifiers & modifierFlags);
}

MouseEvent ManageWorkstationInput::currentEvent(const GView& view) const
{
    return {.flags = m_held,
            .x = static_cast<int>(std::lround(m_page.u)),
            .y = static_cast<int>(std::lround(m_page.v)),
            .point = view.pageToLocal({m_page.u, m_page.v, 0}),
            .direction = view.rayAt(m_page.u, m_page.v).direction};
}

} // namespace tlv
