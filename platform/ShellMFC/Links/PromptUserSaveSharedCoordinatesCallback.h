#pragma once

#include "TalvoDB/Links/TlxLinkSymbol.h"

namespace tlv {

/// Asks, before a link goes away, what to do with a shared position that was changed here and not saved in its file.
class PromptUserSaveSharedCoordinatesCallback final : public ISaveSharedCoordinatesCallback {
public:
    void askToSave(const TlxLinkSymbol& link) override;
};

} // namespace tlv
