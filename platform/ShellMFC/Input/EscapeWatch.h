#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/NonCopyable.h"

namespace tlv {

/// For a loop that runs without returning to the event loop: while one lives, the user's keys and clicks wait, but
/// for Escape, which it notes. Painting goes on.
class EscapeWatch : NonCopyable {
public:
    EscapeWatch();
    ~EscapeWatch();

    /// Lets pending events through first. An Escape pressed before the watch began does not count.
    bool isHeld();

private:
    class Filter;
    Owner<Filter> m_filter;
};

} // namespace tlv
