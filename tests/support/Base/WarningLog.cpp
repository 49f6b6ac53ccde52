/*
 * Stores each warning that the interceptor hands over, whose callback's result tells whether it is
 * swallowed; take() empties the store, and what is left at destruction becomes test failures.
 */
#include "WarningLog.h"

#include <gtest/gtest.h>

#include <utility>

namespace tlv {

WarningLog::WarningLog(Mode mode)
    : m_interceptor([this, mode](const DbgWarnInfo& warning) {
          m_messages.push_back(warning.message.utf8());
          return mode == Mode::Swallow;
      })
{
}

WarningLog::~WarningLog()
{
    for (const std::string& message : m_messages)
        ADD_FAILURE() << "Unexpected debug warning: " << message;
}

Arr<std::string> WarningLog::take()
{
    return std::exchange(m_messages, {});
}

} // namespace tlv
