#pragma once

#include "TalvoDB/Elements/ElementType.h"

namespace tlv {

/// The type of a linked model: what its instances share is the file.
class TlxLinkSymbol : public ElementType {
    TLV_RUNTIME_CLASS(TlxLinkSymbol, ElementType);

public:
    explicit TlxLinkSymbol(const AString& name = {});

    /// Whether the link is to a content document, which only supplies families and the like.
    bool isContentDocLink_() const;
    bool isGeneratedFromIFC() const;
    bool canBeCopied() const override { return false; }
};

inline constexpr Fact<AString> linkFilePath{"linkFilePath"};
inline constexpr Fact<bool> linkIsToContentDocument{"linkIsToContentDocument"};
inline constexpr Fact<bool> linkIsGeneratedFromIFC{"linkIsGeneratedFromIFC"};
inline constexpr Fact<bool> linkIsWorkshared{"linkIsWorkshared"};
/// The link's shared position was changed here and is not yet saved in its file.
inline constexpr Fact<bool> linkHasUnsavedLocations{"linkHasUnsavedLocations"};
/// Of a document: its links may be neither loaded nor unloaded.
inline constexpr Fact<bool> linkLoadingDisabled{"linkLoadingDisabled"};

} // namespace tlv
