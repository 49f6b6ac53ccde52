#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Diagnostics/DbgWarnInfo.h"

namespace tlv {

/// Collects the debug warnings that a test expects: `EXPECT_THAT(log.take(), ElementsAre("Missing element!"));`
/// Any warning raised outside such a log, or still in it when it ends, fails the test.
class WarningLog {
public:
    enum class Mode {
        Swallow,
        PassOn, ///< The warning also goes on to the user interface.
    };

    explicit WarningLog(Mode mode = Mode::Swallow);
    ~WarningLog();

    /// The messages since the last call.
    Arr<std::string> take();

private:
    Arr<std::string> m_messages;
    DbgWarnInterceptor m_interceptor;
};

} // namespace tlv
