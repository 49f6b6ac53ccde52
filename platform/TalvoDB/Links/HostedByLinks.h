#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class ADocument;

/// Whether what a linked element hosts still has its host.
enum class HostedByLinkStatus { Hosted, LinkNotLoaded, HostGone };

/// One element of the host that stands on an element of a linked model.
struct HostedByLinkRow {
    ElementId linkInstance;
    AString linkName;
    ElementId linkedHost;   ///< In the linked model.
    AString linkedHostName; ///< Empty when it cannot be read.
    ElementId hosted;
    AString hostedName;
    HostedByLinkStatus status = HostedByLinkStatus::Hosted;
};

/// What the links of the host host, link by link in the order of their instances, and how each fares. It costs what
/// the links host, not what the host holds.
Arr<HostedByLinkRow> listHostedByLinks(const ADocument& host);

/// "hosted", "link not loaded" or "host gone".
AString describeHostedByLinkStatus(HostedByLinkStatus status);

} // namespace tlv
