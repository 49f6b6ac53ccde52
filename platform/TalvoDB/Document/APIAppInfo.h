#pragma once

#include "Bedrock/Core/NonCopyable.h"

namespace tlv {

/// Marks, for as long as it lives, that the application is serving a request of an add-in. Requests nest.
class [[nodiscard]] APICallDepthManager : NonCopyable {
public:
    APICallDepthManager() { ++s_depth; }
    ~APICallDepthManager() { --s_depth; }

    static bool isTalvoInAPIMode() { return s_depth > 0; }

private:
    static inline int s_depth = 0;
};

enum class APIStatus { Idle = 0, PickOperation = 2 };

/// What an add-in is doing with a document: `document.service<APIAppInfo>()`.
class APIAppInfo {
public:
    APIStatus getAPIStatus() const { return m_status; }
    void setAPIStatus(APIStatus status) { m_status = status; }

private:
    APIStatus m_status = APIStatus::Idle;
};

} // namespace tlv
