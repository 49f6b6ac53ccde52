#pragma once

#include "Bedrock/Core/NonCopyable.h"

#include <utility>

namespace tlv {

/// Runs an action when the scope ends, however it ends.
template <class Action>
class [[nodiscard]] ScopeExit : NonCopyable {
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ~ScopeExit()
    {
        if (m_armed)
            m_action();
    }

    void dismiss() { m_armed = false; }

private:
    Action m_action;
    bool m_armed = true;
};

} // namespace tlv
