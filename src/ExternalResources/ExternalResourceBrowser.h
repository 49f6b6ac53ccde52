#pragma once

#include "TalvoDB/Resources/ExternalResourceReference.h"

#include <optional>

namespace tlv {

/// What came of browsing the servers for a resource.
struct ExternalResourceBrowseOutcome {
    /// The resource chosen; empty when the browse was cancelled or failed, or a file is wanted instead.
    std::optional<ExternalResourceReference> chosen;
    /// The user chose the files of this computer, which are found with a file dialog.
    bool wantsLocalFile = false;
};

/// Whether a server other than the files of this computer offers resources of the type now. A server that cannot
/// list them offers none.
bool anyServerOffersResources(const ExternalResourceType& type);

/// Lets the user choose a resource of the type from the servers that serve it, the files of this computer first when
/// `offerLocalFiles`. The chosen server's UI servers hear the outcome: chosen with its path, failed with the reason
/// (a server that cannot list its resources ends the browse), or cancelled.
ExternalResourceBrowseOutcome browseExternalResources(const ExternalResourceType& type, bool offerLocalFiles);

} // namespace tlv
