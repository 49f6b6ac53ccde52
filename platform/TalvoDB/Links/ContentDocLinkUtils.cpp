#include "ContentDocLinkUtils.h"

#include "Bedrock/Files/FilePath.h"
#include "TalvoDB/Hooks/ModelHooks.h"

namespace tlv {

ElementId ContentDocLinkUtils::loadContentDocLinkPrototype(ADocument&, const std::function<bool(ADocument&)>&,
                                                           const AString& path)
{
    UIHook::reportCExceptionMessage(
        AString::format("\"%s\" was not linked: this version does not make content links. Import the file instead.",
                        FilePath(path).fileName()));
    return ElementId();
}

} // namespace tlv
