#pragma once

namespace tlv {

/// What an editor answers to an event. Anything but `Continue` ends the editor and is passed on to its parent, so
/// a parent and its child may agree on further values of their own.
enum class EditorResult : int {
    Continue = 0,
    Finished = 1,
    /// Cancelled or handed over. What the editor has changed stays.
    Cancelled = -1,
    /// Ended without a change: the transaction that the editor ran in is rolled back.
    NoChange = -2,
    /// The editor was destroyed during the call.
    Killed = -3,
};

constexpr bool endsEditor(EditorResult result)
{
    return result != EditorResult::Continue;
}

} // namespace tlv
