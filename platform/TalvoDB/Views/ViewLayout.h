#pragma once

#include "Bedrock/Core/Containers.h"
#include "ShapeKit/Outline.h"

namespace tlv {

class FieldVisitor;

/// One piece of a view's crop: what it shows, in the frame of the view's camera (x and y only), and how far from
/// there it is drawn.
struct ViewRegion {
    Outline bounds;
    XYZ offset;

    Outline shownBounds() const { return {bounds.min + offset.withZ(0), bounds.max + offset.withZ(0)}; }
    void visitFields(FieldVisitor& visit);
    friend bool operator==(const ViewRegion&, const ViewRegion&) = default;
};

/// The pieces that a view's crop is broken into. A crop in one piece, in place, has an empty layout.
class ViewLayout {
public:
    /// The smallest side a region keeps when one of its bounds is dragged over the other.
    static constexpr double smallestSide = 0.1;

    void clear() { m_regions.clear(); }
    bool isEmpty() const { return m_regions.empty(); }
    int getRegionCount() const { return int(m_regions.size()); }
    bool hasRegion(int region) const { return region >= 0 && region < getRegionCount(); }
    const ViewRegion& getRegion(int region) const { return m_regions[std::size_t(region)]; }
    ViewRegion& getRegionForWrite(int region) { return m_regions[std::size_t(region)]; }
    const Arr<ViewRegion>& regions() const { return m_regions; }

    void addRegion(const ViewRegion& region) { m_regions.push_back(region); }
    /// The box around all regions where they stand, before their offsets.
    Outline extent() const;
    /// Whether it says no more than a crop of `crop` would: one region there, not moved.
    bool isWholeCrop(const Outline& crop) const;

    /// Moves a bound of a region by `by`, in the camera's frame: `bound` 0 is across, 1 up; `side` 0 is the high
    /// one. The region keeps at least `smallestSide`. False when there is no such region or bound.
    bool moveBound(int region, int bound, int side, const XYZ& by);
    bool moveOffset(int region, const XYZ& by);
    /// Cuts a region at two fractions of its height (`acrossHeight`) or width, keeping the pieces below the first
    /// and above the second. False, changing nothing, when the fractions do not leave two pieces.
    bool split(int region, bool acrossHeight, double first, double second);

    void visitFields(FieldVisitor& visit);
    friend bool operator==(const ViewLayout&, const ViewLayout&) = default;

private:
    Arr<ViewRegion> m_regions;
};

} // namespace tlv
