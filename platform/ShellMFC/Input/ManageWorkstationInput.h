#pragma once

#include "Bedrock/Core/NonCopyable.h"
#include "ShellMFC/Editing/MouseEvent.h"

namespace tlv {

class GView;
class JournalEntry;

/// The one way in for the mouse and the keyboard, be they live, replayed or driven by a test. It keeps track of what
/// is held, journals each event and hands it to the editing manager. All of it concerns the active view.
///
/// `modifiers` are `MouseEvent::Shift` and `MouseEvent::Control`.
class ManageWorkstationInput : NonCopyable {
public:
    static ManageWorkstationInput& instance();

    /// At a place on the page, in pixels.
    void mouse(MouseEvent::Kind kind, const UV& page, unsigned modifiers = 0, int wheelDelta = 0);
    /// At the place where the view shows a model point.
    void mouse(MouseEvent::Kind kind, const XYZ& point, unsigned modifiers = 0, int wheelDelta = 0);
    void mouseLeave();
    void character(unsigned character, unsigned modifiers = 0);
    void metaKey(unsigned key, bool down, unsigned modifiers = 0);

    // Whole gestures, as a person would make them.
    void click(const XYZ& point, unsigned modifiers = 0);
    void doubleClick(const XYZ& point, unsigned modifiers = 0);
    void rightClick(const XYZ& point, unsigned modifiers = 0);
    void drag(const XYZ& from, const XYZ& to, unsigned modifiers = 0);

    /// Where the last mouse event was, in pixels.
    UV lastPosition() const { return m_page; }
    bool isHeld(MouseEvent::Flag flag) const { return (m_held & flag) != 0; }
    /// Forgets what is held and where the cursor was.
    void reset();

    /// Journals an action of the user, after whatever a replay must know to reach the same state.
    void record(const JournalEntry& action);
    /// The line of the journal being played; 0 outside playback.
    int getCurrentlyPlayingLineNumber() const;

private:
    ManageWorkstationInput() = default;

    void recordContext();
    void recordHover(const MouseEvent& event, const UV& from, const GView& view);
    void setModifiers(unsigned modifiers);
    MouseEvent currentEvent(const GView& view) const;

    unsigned m_held = 0;
    /// The last input began or continued a drag, and was not a key or command in the middle of one.
    bool m_isDragging = false;
    UV m_page;
    UV m_pageBeforeHover; ///< Of the mouse record that precedes the provisional one.
};

} // namespace tlv
