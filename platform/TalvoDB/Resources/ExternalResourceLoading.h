#pragma once

#include "TalvoDB/Resources/ExternalResourceLoadData.h"

namespace tlv {

class ADocument;

namespace ExternalResourceUtils {

enum class LoadWhen {
    Always,      ///< read the resource whatever its version
    IfNotCurrent ///< answer `ResourceAlreadyCurrent` when the server's version is the one loaded last
};

/// Loads one resource for a document through its server. Never throws: a missing server gives
/// `ServerNotAvailable`, a server that throws gives `ServerFailure`. The server's name, vendor and link are kept in
/// the document's record 186 at every load that reaches it.
ExternalResourceLoadData loadExternalResource(const ADocument& document, const ExternalResourceReference& reference,
                                              ExternalResourceLoadOperation operation,
                                              LoadWhen when = LoadWhen::Always);

} // namespace ExternalResourceUtils
} // namespace tlv
