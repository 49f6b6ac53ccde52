/*
 * Checks which preview bitmap a tile pattern yields for a requested size, and which requests yield
 * none. The `preview` helper turns a failed request into an empty optional, so that hits and
 * misses go through the same equality check.
 */
#include "TalvoDB/Elements/CustomPreviewImageProviders.h"
#include "TalvoDB/Elements/TilePatternType.h"
#include "TestApp/AppTest.h"

namespace tlv {
namespace {

class TilePatternPreview : public AppTest {
protected:
    /// The picture's name, or nothing.
    std::optional<std::string> preview(ElementId id, int size)
    {
        PreviewImage image;
        if (failed(getCustomPreviewImageProviders().getPreviewImage(*document().getElement(id), size, &image)))
            return std::nullopt;
        return std::string(image.bitmap.name());
    }

    const SampleHouse house = openSampleHouse();
};

TEST_F(TilePatternPreview, TheSizeAskedForChoosesOneOfThreeBitmaps)
{
    struct Case {
        int size;
        std::optional<std::string> bitmap;
    };
    // Both sides of each limit: 32 still takes the 32 bitmap and 33 moves up to 64, likewise 64
    // and 65. Zero and negative sizes give no picture.
    const Case cases[] = {{32, "pattern-running-bond-32"},
                          {33, "pattern-running-bond-64"},
                          {64, "pattern-running-bond-64"},
                          {65, "pattern-running-bond-128"},
                          {128, "pattern-running-bond-128"},
                          {0, std::nullopt},
                          {-5, std::nullopt}};
    for (const auto& [size, bitmap] : cases)
        EXPECT_EQ(preview(house.tilePattern, size), bitmap) << size;
}

TEST_F(TilePatternPreview, OtherElementsAndUnknownPatternsHaveNone)
{
    const ElementId unknown = add<TilePatternType>("Odd", "NoSuchPattern").getId();
    // The house's pattern has a picture at size 64, so a failure here comes from the element and
    // not from the size.
    for (const ElementId id : {unknown, house.southWall, document().getElement(house.southWall)->getTypeId()})
        EXPECT_EQ(preview(id, 64), std::nullopt);
}

} // namespace
} // namespace tlv
