#pragma once

#include "TalvoDB/Document/ModelPath.h"
#include "TalvoDB/Resources/ExternalResourceReference.h"

#include <optional>

namespace tlv {

/// Why a linked model did or did not load. The values are kept in journals and reports.
enum class LinkLoadResultType {
    Loaded = 0,
    NotFound = 1,
    NotAModel = 2,      ///< damaged, or holds no model
    NewerFormat = 3,    ///< saved by a later version of the program
    ServerFailed = 4,   ///< the resource server that holds the model is missing or failed
    LinksToItsHost = 10 ///< the file is the host itself, or links to it through other links
};

/// What came of loading a linked model.
struct LinkLoadResult {
    LinkLoadResultType type = LinkLoadResultType::Loaded;
    /// The file as the user knows it.
    AString path;
    /// The resource, when the link's file came through a resource server.
    std::optional<ExternalResourceReference> reference;

    static bool isCodeSuccess(LinkLoadResultType type) { return type == LinkLoadResultType::Loaded; }
    bool isSuccess() const { return isCodeSuccess(type); }
    ModelPath getModelName() const { return ModelPath(FilePath(path.utf8())); }
    const ExternalResourceReference* getExternalResourceReference() const { return reference ? &*reference : nullptr; }
};

} // namespace tlv
