#pragma once

#include "Bedrock/Api/EnumNames.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Events/EventArgs.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

/// How a browse for a resource ended.
namespace ExternalResourceUIBrowseResultType {
enum Enum : int {
    ResourceSelected = 0, ///< the text is the chosen resource's path
    Failed = 1,           ///< the text is the reason
    Cancelled = 2
};
inline constexpr bool isValid(int value)
{
    return value >= ResourceSelected && value <= Cancelled;
}

inline constexpr EnumName enumeratorNames[] = {
    {ResourceSelected, "ResourceSelected"},
    {Failed, "Failed"},
    {Cancelled, "Cancelled"},
};
inline EnumNames enumNames(Enum)
{
    return {"ExternalResourceUIBrowseResultType", enumeratorNames};
}
} // namespace ExternalResourceUIBrowseResultType

/// Raised when the user has browsed a server's resources, so that the server's UI servers can tell of the outcome.
class ExternalResourceBrowserUINotificationEvent : public EventArgs {
    TLV_EVENT_CLASS(ExternalResourceBrowserUINotificationEvent, EventArgs);

public:
    ExternalResourceBrowserUINotificationEvent(const GUIDvalue& serverId, ExternalResourceUIBrowseResultType::Enum type,
                                               AString text)
        : m_serverId(serverId), m_type(type), m_text(std::move(text))
    {
    }

    const GUIDvalue& getServerId() const { return m_serverId; }
    ExternalResourceUIBrowseResultType::Enum getBrowseResultType() const { return m_type; }
    const AString& getBrowseText() const { return m_text; }

private:
    GUIDvalue m_serverId;
    ExternalResourceUIBrowseResultType::Enum m_type;
    AString m_text;
};

} // namespace tlv
