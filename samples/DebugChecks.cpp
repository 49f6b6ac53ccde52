/*
 * Builds the sample house, then upsets it in two places: its east wall is turned slightly about
 * its own location, and one solid made of two overlapping boxes is added beside the house.
 */
#include "Samples/DebugChecks.h"

#include "ShapeKit/Lengths.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Shapes/FreeShape.h"

#include <numbers>

namespace tlv {

namespace {

constexpr double turnDegrees = 0.1;

} // namespace

DebugChecksSample buildDebugChecksSample(ADocument& document)
{
    DebugChecksSample sample{buildSampleHouse(document), {}};
    Element& east = *document.getElement(sample.house.eastWall);
    east.transform(Trf::rotation(XYZ::basisZ(), turnDegrees * std::numbers::pi / 180, *east.getLocation()));

    // Two boxes that overlap, given as one solid: their faces cross inside it.
    Geometry crossed = Geometry::box({{meters(20), 0, 0}, {meters(22), meters(2), meters(2)}});
    // The boxes share the cube from (21, 1, 1) to (22, 2, 2) metres, so faces of each run through
    // the inside of the other.
    const Geometry other = Geometry::box({{meters(21), meters(1), meters(1)}, {meters(23), meters(3), meters(3)}});
    crossed.faces.insert(crossed.faces.end(), other.faces.begin(), other.faces.end());
    crossed.edges.insert(crossed.edges.end(), other.edges.begin(), other.edges.end());
    FreeShape& shape = document.add<FreeShape>();
    shape.addSolid(crossed);
    sample.crossedShape = shape.getId();
    return sample;
}

} // namespace tlv
