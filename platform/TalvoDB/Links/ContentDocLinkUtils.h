#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"

#include <functional>

namespace tlv {

class ADocument;

/// Links whose document holds content brought in from elsewhere.
namespace ContentDocLinkUtils {

/// Fills the link's document with `loader` and places an instance of the link in `host`. This version makes no such
/// links: it tells the user so and answers the invalid id, with `host` unchanged.
ElementId loadContentDocLinkPrototype(ADocument& host, const std::function<bool(ADocument&)>& loader,
                                      const AString& path);

} // namespace ContentDocLinkUtils
} // namespace tlv
