#pragma once

#include "Bedrock/Text/AString.h"

/// The name and face of the product.
namespace tlv::ManageBranding {

/// The name without the publisher's.
inline AString getReleaseCaptionNameNoQuillbar()
{
    return AString::loadString(ResourceId("IDS_PRODUCT_NAME"));
}

/// A picture of resources/icons.
constexpr ResourceId getIconResource()
{
    return ResourceId("talvo", 128);
}

} // namespace tlv::ManageBranding
