#pragma once

#include "Bedrock/Core/Containers.h"
#include "ShapeKit/Curves.h"
#include "ShapeKit/Outline.h"
#include "ShapeKit/Plane.h"
#include "ShapeKit/Trf.h"

#include <algorithm>
#include <array>

namespace tlv {

class GView;

using Triangle = std::array<XYZ, 3>;

/// A convex region of model space: what lies on the inner side of some planes. Without planes it is all of space.
class PickVolume {
public:
    PickVolume() = default;
    /// The normals point inwards.
    explicit PickVolume(const Arr<Plane>& planes);

    /// What is seen through the rectangle of the page with these opposite corners.
    static PickVolume behindRectangle(const GView& view, const UV& corner, const UV& opposite);

    /// The same region in the coordinates that `placement` takes to this volume's.
    PickVolume inCoordinatesOf(const Trf& placement) const;

    bool contains(const XYZ& point) const;
    bool contains(const Outline& box) const;
    /// These two are quick, and err on the side of yes.
    bool mayTouch(const Outline& box) const { return reachesAll(m_boxFences, box) && reachesAll(m_sides, box); }
    bool mayTouch(const Triangle& triangle) const;

    /// The part within the volume, if any.
    std::optional<Segment> clip(Segment segment) const;
    Arr<XYZ> clip(Arr<XYZ> convexPolygon) const;

private:
    struct Side {
        XYZ inward;
        double offset = 0;

        double depthOf(const XYZ& point) const { return inward.dot(point) - offset; }
        /// Of the corner of `box` that is farthest inside.
        double greatestDepthOf(const Outline& box) const
        {
            return std::max(inward.x * box.min.x, inward.x * box.max.x) +
                   std::max(inward.y * box.min.y, inward.y * box.max.y) +
                   std::max(inward.z * box.min.z, inward.z * box.max.z) - offset;
        }
        double leastDepthOf(const Outline& box) const { return -Side{-inward, -offset}.greatestDepthOf(box); }
    };

    /// Without an early exit: the index asks this of hundreds of boxes at every move, and a wrongly guessed branch
    /// costs more than the arithmetic.
    static bool reachesAll(const Arr<Side>& sides, const Outline& box)
    {
        double least = 0;
        for (const Side& side : sides)
            least = std::min(least, side.greatestDepthOf(box));
        return least == 0;
    }

    void addSide(const Plane& plane);
    void addBoxFences(const std::array<Ray, 4>& edges);

    Arr<Side> m_sides;
    /// Planes along the axes that touch the volume. They add nothing to its shape, but only they tell it from the boxes
    /// that it passes by obliquely.
    Arr<Side> m_boxFences;
};

} // namespace tlv
