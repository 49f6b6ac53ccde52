#pragma once

#include "Bedrock/Core/GUIDvalue.h"

namespace tlv {

/// The kind of an external resource, named by a fixed GUID so that servers of add-ins can offer kinds of their own.
struct ExternalResourceType {
    GUIDvalue id;

    bool isValid() const { return id.isValid(); }
    auto operator<=>(const ExternalResourceType&) const = default;
};

namespace BuiltInExternalResourceTypes {

inline constexpr ExternalResourceType TalvoLink{GUIDvalue("6c8d5a1e-2f4b-4d3a-9e7c-1b2a3c4d5e01")};
inline constexpr ExternalResourceType Image{GUIDvalue("6c8d5a1e-2f4b-4d3a-9e7c-1b2a3c4d5e02")};
inline constexpr ExternalResourceType MaterialTexture{GUIDvalue("6c8d5a1e-2f4b-4d3a-9e7c-1b2a3c4d5e03")};
inline constexpr ExternalResourceType DecalImage{GUIDvalue("6c8d5a1e-2f4b-4d3a-9e7c-1b2a3c4d5e04")};
inline constexpr ExternalResourceType FabricationConfiguration{GUIDvalue("6c8d5a1e-2f4b-4d3a-9e7c-1b2a3c4d5e05")};
inline constexpr ExternalResourceType KeynoteTable{GUIDvalue("6c8d5a1e-2f4b-4d3a-9e7c-1b2a3c4d5e06")};

} // namespace BuiltInExternalResourceTypes

namespace ExternalResourceUtils {

/// Whether the type is one of the built-in ones.
bool isSupportedResourceType_(const ExternalResourceType& type);
/// Whether a resource of the type is a file that the program opens itself, rather than data read into the model.
bool isFileBasedResourceType_(const ExternalResourceType& type);
inline bool isFileBasedResourceType(const ExternalResourceType& type)
{
    return isFileBasedResourceType_(type);
}

/// A short name for lists and dumps ("Linked model"); empty for a type that is not built in.
AString getResourceTypeName(const ExternalResourceType& type);

} // namespace ExternalResourceUtils
} // namespace tlv
