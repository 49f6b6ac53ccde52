#pragma once

#include "ShapeKit/Outline.h"
#include "SnagLib/PickVolume.h"

#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/register/box.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <boost/geometry/index/detail/rtree/utilities/view.hpp>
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

namespace tlv {

/// Visits the items of `tree` whose outline `mayTouch` lets through, saying of each whether `surelyHolds` held for a
/// branch that contains it. Below such a branch nothing is asked any more: a window around a whole district takes its
/// elements without testing them one by one.
template <class Tree, class Outlines, class Visit>
void visitByBranches(const Tree& tree, const Outlines& mayTouch, const Outlines& surelyHolds, const Visit& visit)
{
    namespace rtree = boost::geometry::index::detail::rtree;
    using View = rtree::utilities::view<Tree>;
    using Members = typename View::members_holder;

    const auto outlineOf = [](const auto& box) {
        using namespace boost::geometry;
        return Outline{{get<min_corner, 0>(box), get<min_corner, 1>(box), get<min_corner, 2>(box)},
                       {get<max_corner, 0>(box), get<max_corner, 1>(box), get<max_corner, 2>(box)}};
    };

    /// Every item below a node, untested.
    struct Everything : Members::visitor_const {
        const Visit& visit;
        explicit Everything(const Visit& visit) : visit(visit) {}
        void operator()(const typename Members::internal_node& node)
        {
            for (const auto& [box, child] : rtree::elements(node))
                rtree::apply_visitor(*this, *child);
        }
        void operator()(const typename Members::leaf& leaf)
        {
            for (const auto& item : rtree::elements(leaf))
                visit(item, true);
        }
    };

    struct Search : Members::visitor_const {
        const Tree& tree;
        const Outlines& mayTouch;
        const Outlines& surelyHolds;
        const Visit& visit;
        decltype(outlineOf) outline;
        Search(const Tree& tree, const Outlines& mayTouch, const Outlines& surelyHolds, const Visit& visit,
               decltype(outlineOf) outline)
            : tree(tree), mayTouch(mayTouch), surelyHolds(surelyHolds), visit(visit), outline(outline)
        {
        }
        void operator()(const typename Members::internal_node& node)
        {
            Everything everything(visit);
            for (const auto& [box, child] : rtree::elements(node)) {
                const Outline branch = outline(box);
                if (surelyHolds(branch))
                    rtree::apply_visitor(everything, *child);
                else if (mayTouch(branch))
                    rtree::apply_visitor(*this, *child);
            }
        }
        void operator()(const typename Members::leaf& leaf)
        {
            for (const auto& item : rtree::elements(leaf)) {
                if (mayTouch(outline(tree.indexable_get()(item))))
                    visit(item, false);
            }
        }
    };

    if (tree.empty())
        return;
    Search search(tree, mayTouch, surelyHolds, visit, outlineOf);
    View(tree).apply_visitor(search);
}

} // namespace tlv
