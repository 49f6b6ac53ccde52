#pragma once

#include "ShapeKit/Outline.h"
#include "SnagLib/PickVolume.h"

#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/register/box.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>
#include <boost/iterator/function_output_iterator.hpp>

// What the trees of outlines that find graphics by place have in common.

BOOST_GEOMETRY_REGISTER_POINT_3D(tlv::XYZ, double, boost::geometry::cs::cartesian, x, y, z)
BOOST_GEOMETRY_REGISTER_BOX(tlv::Outline, tlv::XYZ, min, max)

namespace tlv {

/// Asks for the items whose outline may touch a pick volume.
struct TouchesVolume {
    const PickVolume* volume;
};

} // namespace tlv

/// Lets a query prune whole branches by a pick volume, which is none of the tree's own geometries.
template <class Tag>
struct boost::geometry::index::detail::predicate_check<tlv::TouchesVolume, Tag> {
    template <class Value, class Box, class Strategy>
    static bool apply(const tlv::TouchesVolume& predicate, const Value&, const Box& box, const Strategy&)
    {
        return predicate.volume->mayTouch(
            tlv::Outline{{get<min_corner, 0>(box), get<min_corner, 1>(box), get<min_corner, 2>(box)},
                         {get<max_corner, 0>(box), get<max_corner, 1>(box), get<max_corner, 2>(box)}});
    }
};
