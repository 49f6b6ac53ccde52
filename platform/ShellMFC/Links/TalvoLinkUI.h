#pragma once

#include "Bedrock/Core/Containers.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Links/LinkLoadResult.h"

namespace tlv::TalvoLinkUI {

/// Asks what to do with a link whose shared position was changed. Cancelling leaves its file alone.
SaveModifiedLinksOptions getSaveModifiedLinksOption(const ElementType* linkType);
/// Asks whether to load a link that is placed nowhere; true when the user would rather not.
bool cancelLoadBecauseNoInstances(const ElementType& linkType);
/// Tells the user why a link was not loaded; says nothing of one that was.
void reportLinkLoadResult(const LinkLoadResult* result);
/// Lists each link that did not load, with why, in one dialog; shows nothing when all loaded.
void reportLinkLoadResults(const ADocument* document, const Map<AString, LinkLoadResult>& results);

} // namespace tlv::TalvoLinkUI
