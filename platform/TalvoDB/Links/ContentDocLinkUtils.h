#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"

#include <functional>
#include <optional>

namespace tlv {

class ADocument;

/// Links whose document holds content brought in from elsewhere.
namespace ContentDocLinkUtils {

/// Writes a document to a model file; the reason when it cannot. The layer that knows files installs it.
using Saver = std::function<std::optional<AString>(const ADocument& document, const AString& path)>;
void setSaver(Saver saver);

/// Makes a new model of what `loader` puts into it, saves it beside the saved project `host`, named after `path`, and
/// places an instance of a link to it at the host's origin, within the host's open transaction. Answers the instance;
/// the invalid id when the host is not saved yet, the loader brought nothing, or the model cannot be saved or linked,
/// each of which the user is told once, with `host` unchanged. A name taken beside the project gets a number.
ElementId loadContentDocLinkPrototype(ADocument& host, const std::function<bool(ADocument&)>& loader,
                                      const AString& path);

} // namespace ContentDocLinkUtils
} // namespace tlv
