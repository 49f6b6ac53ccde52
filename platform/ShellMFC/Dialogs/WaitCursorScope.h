#pragma once

namespace tlv {

/// Shows the wait cursor for as long as it lives, except over a dialog that opens meanwhile.
class WaitCursorScope {
public:
    WaitCursorScope();
    ~WaitCursorScope();
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;
};

} // namespace tlv
