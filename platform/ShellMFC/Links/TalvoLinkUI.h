#pragma once

#include "TalvoDB/Hooks/ModelHooks.h"

namespace tlv::TalvoLinkUI {

/// Asks what to do with a link whose shared position was changed. Cancelling leaves its file alone.
SaveModifiedLinksOptions getSaveModifiedLinksOption(const ElementType* linkType);
/// Asks whether to load a link that is placed nowhere; true when the user would rather not.
bool cancelLoadBecauseNoInstances(const ElementType& linkType);
/// Tells the user why a link was not loaded; says nothing of one that was.
void reportLinkLoadResult(const LinkLoadResult* result);

} // namespace tlv::TalvoLinkUI
