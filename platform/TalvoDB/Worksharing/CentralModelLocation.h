#pragma once

#include "TalvoDB/Document/ModelPath.h"

#include <functional>

namespace tlv {

/// Where a local copy's central model is, answered by the store that keeps the copy's link to it. A document that is
/// no local copy answers an empty path.
struct CentralModelLocation {
    std::function<ModelPath()> centralPath;
};

/// A central model to be read through a provider: a path or an address, by what the data channel makes of it.
class ModelResolvableLocation {
public:
    explicit ModelResolvableLocation(ModelPath path) : m_path(std::move(path)) {}
    const ModelPath& getPath() const { return m_path; }

private:
    ModelPath m_path;
};

} // namespace tlv
