/*
 * Checks how a picture is compared with a stored reference file under two limits, the level
 * difference allowed per pixel and the fraction of pixels that may exceed it. The first comparison
 * finds no file in the fixture's temporary folder and stores the picture; the later ones are
 * measured against it, so the order of calls matters.
 */
#include "ShellMFC/Painting/ARasterImage.h"
#include "ShellMFC/Painting/ImageComparisonUtils.h"
#include "TestApp/AppTest.h"

#include <QImage>
#include <QTemporaryDir>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ImageComparison : public AppTest {
protected:
    static ARasterImage grey(int level, int width = 8, int height = 4)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(level, level, level));
        return ARasterImage(image);
    }
    /// A fourth of the pixels one level lighter.
    static ARasterImage speckled(int level, int step)
    {
        QImage image = grey(level).image().convertToFormat(QImage::Format_RGB32);
        // Only row 0 is touched, at x = 0, 2, 4 and 6, which makes 4 of 8 * 4 = 32 pixels, a
        // fraction of 0.125.
        for (int x = 0; x < image.width(); x += 2)
            image.setPixelColor(x, 0, QColor(level + step, level, level));
        return ARasterImage(image);
    }
    bool compare(const ARasterImage& image, int tolerance, double fraction)
    {
        return ImageComparisonUtils::performImageComparison(reference, image, tolerance, fraction, true);
    }

    QTemporaryDir folder;
    const AString reference = AString(folder.filePath("view.png").toStdString());
};

TEST_F(ImageComparison, WritesAMissingReferenceThenComparesWithinTheThresholds)
{
    ASSERT_TRUE(compare(grey(100), 0, 0));
    EXPECT_TRUE(compare(grey(100), 0, 0)) << "The same picture agrees.";

    struct Case {
        int step;
        int tolerance;
        double fraction;
        bool agrees;
    };
    // Four of the 32 pixels differ in red, by `step`.
    for (const Case& c : {Case{3, 3, 0, true}, Case{4, 3, 0, false}, Case{4, 3, 0.125, true}, Case{4, 3, 0.1, false}})
        EXPECT_EQ(compare(speckled(100, c.step), c.tolerance, c.fraction), c.agrees) << c.step << " " << c.fraction;
    // Step 4 exceeds tolerance 3 in 0.125 of the pixels, so the limits 0 and 0.1 each give an
    // error, while a limit of exactly 0.125 still agrees.
    EXPECT_EQ(takeErrors().size(), 2U);

    // A picture of another size is refused even though a fraction of 1 lets every pixel differ.
    EXPECT_FALSE(compare(grey(100, 4, 4), 0, 1));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("4 by 4 pixels")));
}

} // namespace
} // namespace tlv
