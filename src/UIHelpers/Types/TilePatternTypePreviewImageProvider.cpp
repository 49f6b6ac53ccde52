/*
 * Supplies preview images for tile pattern types: a provider object adds itself to the shared list
 * of providers, and on request picks one of three bitmaps of the pattern.
 */
#include "DrawKernel/Nodes/TilePattern.h"
#include "TalvoDB/Elements/CustomPreviewImageProviders.h"
#include "TalvoDB/Elements/TilePatternType.h"

namespace tlv {
namespace {

constexpr int smallBitmapSize = 32;
constexpr int middleBitmapSize = 64;

/// Pictures a tile pattern type by the ready-made bitmap of its pattern that best fits the size asked for.
class TilePatternTypePreviewImageProvider final : public CustomPreviewImageProvider {
public:
    // The list is given the address of this object, so the destructor has to take it out again.
    TilePatternTypePreviewImageProvider() { getCustomPreviewImageProviders().addDefinition(this); }
    ~TilePatternTypePreviewImageProvider() override { getCustomPreviewImageProviders().removeDefinition(this); }

    Err getPreviewImage(const Element& element, const ADocument&, int size, PreviewImage* image) const override
    {
        const auto* type = kindCast<TilePatternType>(&element);
        const TilePattern* pattern = type ? type->getTilePattern() : nullptr;
        if (!pattern || size <= 0)
            return Err::NotApplicable;
        // The limits are inclusive and a bitmap is not chosen smaller than asked for until the
        // largest is reached: 32 takes the 32x bitmap, 33 the 64x one, and 65 the 128x one, as
        // does 500.
        const ResourceId& bitmap = size <= smallBitmapSize    ? pattern->get32xPatternBitmapResourceId()
                                   : size <= middleBitmapSize ? pattern->get64xPatternBitmapResourceId()
                                                              : pattern->get128xPatternBitmapResourceId();
        return provideBitmapResource(bitmap, image);
    }
};

const TilePatternTypePreviewImageProvider tilePatternTypePreviewImageProvider;

} // namespace
} // namespace tlv
