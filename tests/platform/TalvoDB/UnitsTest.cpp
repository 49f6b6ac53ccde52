#include "ShapeKit/Lengths.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Units/AUnits.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tlv {
namespace {

const AUnits metricUnits(UnitSystem::Metric);
const AUnits imperialUnits(UnitSystem::Imperial);

TEST(Units, LengthsAreReadInEitherSystem)
{
    const std::tuple<const AUnits&, const char*, double> cases[] = {
        {metricUnits, "3 m", meters(3)},
        {metricUnits, " 2800 ", meters(2.8)},
        {metricUnits, "1M 20cm", meters(1.2)},
        {metricUnits, "-.5m", meters(-0.5)},
        {metricUnits, "9' 6", 9.5},
        {imperialUnits, "3", 3},
        {imperialUnits, "9 6", 9.5},
        {imperialUnits, "-9'-1 1/2\"", -9.125},
        {imperialUnits, "3/4 in", 0.0625},
        {imperialUnits, "6''", 0.5},
        {imperialUnits, "304.8mm", 1},
    };
    for (const auto& [units, text, feet] : cases)
        EXPECT_NEAR(units.parseLength(text).value_or(1e9), feet, 1e-12) << text;

    for (const char* text :
         {"", "abc", "m", "3 km", "3 4", "1,5", "1.2.3", "1/0", "2 cm 1 m", "--1", "3'-", "nan", "1e999"})
        EXPECT_FALSE(metricUnits.parseLength(text)) << text;
    EXPECT_TRUE(metricUnits.parseLength("0", AllowedValues::NonNegative));
    EXPECT_FALSE(metricUnits.parseLength("0", AllowedValues::Positive));
    EXPECT_FALSE(metricUnits.parseLength("-1", AllowedValues::NonNegative));
}

TEST(Units, WhatIsShownReadsBackAsTheSameText)
{
    const std::tuple<const AUnits&, double, const char*> cases[] = {
        {metricUnits, meters(3), "3000 mm"}, {metricUnits, millimeters(12.54), "12.5 mm"},
        {metricUnits, -1e-9, "0 mm"},        {imperialUnits, 9.1875, "9' 2 1/4\""},
        {imperialUnits, 0.99999, "1' 0\""},  {imperialUnits, -1.0 / 24, "-0' 0 1/2\""},
    };
    for (const auto& [units, feet, text] : cases) {
        EXPECT_EQ(units.formatLength(feet), text);
        EXPECT_EQ(units.formatLength(units.parseLength(text).value()), text);
    }
    EXPECT_EQ(AUnits::formatAngle(std::numbers::pi / 8), "22.5°");
    EXPECT_DOUBLE_EQ(AUnits::parseAngle("22.5°").value(), std::numbers::pi / 8);
    EXPECT_DOUBLE_EQ(AUnits::parseAngle("1 rad").value(), 1);
}

} // namespace
} // namespace tlv
