#pragma once

#include "Bedrock/Core/Err.h"

namespace tlv {

class ExternalResourceUINotificationEvent;
class TlxLinkSymbol;

namespace TlxLinkMFC {

/// Asks where the link's file is now, and keeps that path if a model is there. What came of reading it is added to
/// `results`. Needs a transaction.
Err findFile(TlxLinkSymbol& link, ExternalResourceUINotificationEvent& results);
/// Refused: this program reads no IFC files.
Err findIFCFile(TlxLinkSymbol& link, ExternalResourceUINotificationEvent& results);

} // namespace TlxLinkMFC
} // namespace tlv
