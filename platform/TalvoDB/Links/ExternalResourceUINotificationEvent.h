#pragma once

#include "Bedrock/Core/Containers.h"
#include "LinkLoadResult.h"
#include "TalvoDB/Document/TalvoEventArgs.h"

namespace tlv {

/// Gathers what came of loading a document's links, and is then raised so that the user is told.
class ExternalResourceUINotificationEvent : public DocumentEvent {
    TLV_EVENT_CLASS(ExternalResourceUINotificationEvent, DocumentEvent);

public:
    using DocumentEvent::DocumentEvent;

    /// By the name of the link.
    Map<AString, LinkLoadResult>& getLinkLoadResultsMap_() { return m_linkResults; }

private:
    Map<AString, LinkLoadResult> m_linkResults;
};

} // namespace tlv
