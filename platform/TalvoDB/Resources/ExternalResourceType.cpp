#include "ExternalResourceType.h"

#include "Bedrock/Text/AString.h"

#include <algorithm>

namespace tlv::ExternalResourceUtils {
namespace {

struct BuiltInType {
    ExternalResourceType type;
    bool fileBased;
    const char* name;
};

constexpr BuiltInType builtInTypes[] = {
    {BuiltInExternalResourceTypes::TalvoLink, true, "Linked model"},
    {BuiltInExternalResourceTypes::Image, true, "Image"},
    {BuiltInExternalResourceTypes::MaterialTexture, true, "Material texture"},
    {BuiltInExternalResourceTypes::DecalImage, true, "Decal image"},
    {BuiltInExternalResourceTypes::FabricationConfiguration, false, "Fabrication configuration"},
    {BuiltInExternalResourceTypes::KeynoteTable, false, "Keynote table"},
};

const BuiltInType* findBuiltIn(const ExternalResourceType& type)
{
    const auto* found = std::ranges::find(builtInTypes, type, &BuiltInType::type);
    return found == std::end(builtInTypes) ? nullptr : found;
}

} // namespace

bool isSupportedResourceType_(const ExternalResourceType& type)
{
    return findBuiltIn(type) != nullptr;
}

bool isFileBasedResourceType_(const ExternalResourceType& type)
{
    const BuiltInType* builtIn = findBuiltIn(type);
    return builtIn && builtIn->fileBased;
}

AString getResourceTypeName(const ExternalResourceType& type)
{
    const BuiltInType* builtIn = findBuiltIn(type);
    return builtIn ? AString(builtIn->name) : AString();
}

} // namespace tlv::ExternalResourceUtils
