/*
 * Edits the rectangles that a crop is broken into: moves a bound or an offset, or cuts a region in
 * two. Each edit checks its arguments and returns false before anything is written. Regions are
 * known by their place in the list, so a cut raises the number of every region after it by one.
 */
#include "ViewLayout.h"

#include "BoundedSpace.h"
#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Elements/GeometryFields.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr int layoutAxes = 2;
constexpr int layoutSides = 2;

} // namespace

void ViewRegion::visitFields(FieldVisitor& visit)
{
    visit("bounds", bounds);
    visit("offset", offset);
}

Outline ViewLayout::extent() const
{
    Outline all;
    for (const ViewRegion& region : m_regions)
        all.add(region.bounds);
    return all;
}

bool ViewLayout::isWholeCrop(const Outline& crop) const
{
    // An empty layout gives false too, as it has no region to compare.
    if (m_regions.size() != 1 || !m_regions.front().offset.isZero())
        return false;
    const Outline& only = m_regions.front().bounds;
    return only.min.withZ(0) == crop.min.withZ(0) && only.max.withZ(0) == crop.max.withZ(0);
}

bool ViewLayout::moveBound(int region, int bound, int side, const XYZ& by)
{
    if (!hasRegion(region) || bound < 0 || bound >= layoutAxes || side < 0 || side >= layoutSides)
        return false;
    Outline& bounds = getRegionForWrite(region).bounds;
    // The moved bound stops short of the other: with bounds 0 and 4, moving the high one by -5
    // gives the larger of -1 and 0.1.
    if (side == int(BoundedSpace::Side::High))
        bounds.max[bound] = std::max(bounds.max[bound] + by[bound], bounds.min[bound] + smallestSide);
    else
        bounds.min[bound] = std::min(bounds.min[bound] + by[bound], bounds.max[bound] - smallestSide);
    return true;
}

bool ViewLayout::moveOffset(int region, const XYZ& by)
{
    if (!hasRegion(region))
        return false;
    getRegionForWrite(region).offset += by.withZ(0);
    return true;
}

bool ViewLayout::split(int region, bool acrossHeight, double first, double second)
{
    // Put as a negation so that a fraction that is not a number is refused as well. Equal
    // fractions pass and leave no gap.
    if (!hasRegion(region) || !(0 < first && first <= second && second < 1))
        return false;
    const int axis = acrossHeight ? BoundedSpace::verticalAxis : BoundedSpace::horizontalAxis;
    ViewRegion lower = getRegion(region);
    ViewRegion upper = lower;
    const double low = lower.bounds.min[axis];
    const double length = lower.bounds.max[axis] - low;
    // A side from 10 to 30 cut at 0.25 and 0.5 leaves 10 to 15 and 20 to 30. Both pieces keep the
    // region's offset.
    lower.bounds.max[axis] = low + first * length;
    upper.bounds.min[axis] = low + second * length;
    m_regions[std::size_t(region)] = lower;
    m_regions.insert(m_regions.begin() + region + 1, upper);
    return true;
}

void ViewLayout::visitFields(FieldVisitor& visit)
{
    visit("regions", m_regions);
}

} // namespace tlv
