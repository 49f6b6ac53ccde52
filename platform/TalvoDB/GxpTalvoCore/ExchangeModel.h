#pragma once

#include "ShapeKit/Mesh.h"

#include <string>
#include <utility>
#include <vector>

namespace tlv::gxp {

/// One thing of an exchange file, in the file's own terms. Lengths are in metres.
struct ExchangeObject {
    std::string id; ///< The file's own identity of the object; updates match on it.
    std::string name;
    std::string className; ///< What the source system calls the kind of thing, when it says.
    std::string category;  ///< The category it is to land in, when the file says.
    std::vector<std::pair<std::string, std::string>> parameters;
    std::vector<Mesh> meshes;
};

/// What an exchange file holds, independent of any document.
struct ExchangeModel {
    std::string name;
    std::vector<ExchangeObject> objects;
};

/// Model lengths are kept in feet; exchange files speak metres.
inline constexpr double metresPerFoot = 0.3048;

} // namespace tlv::gxp
