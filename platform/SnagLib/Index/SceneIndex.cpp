#include "SceneIndex.h"

#include "DrawKernel/Nodes/GPoint.h"
#include "DrawKernel/Nodes/GText.h"
#include "DrawKernel/Nodes/GVisitor.h"
#include "SnagLib/PickVolume.h"

#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/register/box.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>
#include <boost/iterator/function_output_iterator.hpp>

BOOST_GEOMETRY_REGISTER_POINT_3D(tlv::XYZ, double, boost::geometry::cs::cartesian, x, y, z)
BOOST_GEOMETRY_REGISTER_BOX(tlv::Outline, tlv::XYZ, min, max)

namespace tlv {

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

namespace {

/// A burst of changes that passes both of these is cheaper to load anew than to follow.
constexpr std::size_t largeBurst = 256;
constexpr std::size_t largeBurstDivisor = 8;

constexpr std::size_t branchesPerNode = 8;

struct ItemOutline {
    using result_type = const Outline&;
    result_type operator()(const SceneIndex::Item& item) const { return item.outline; }
};

using ItemTree = boost::geometry::index::rtree<SceneIndex::Item, boost::geometry::index::quadratic<branchesPerNode>,
                                               ItemOutline, std::equal_to<SceneIndex::Item>>;

/// What the index needs to know of graphics. Symbols are taken as plain geometry, and are not looked into.
class GraphicsSurvey final : GVisitor {
public:
    explicit GraphicsSurvey(const GRep& graphics) { traverse(graphics); }

    bool standsForElement = false;
    bool hasControl = false;
    double pixelReach = 0;

private:
    bool enter(const GNode& node, const GContext& context) override
    {
        if (context.hasFlag(GNodeFlag::Unpickable))
            return false;
        hasControl |= context.hasFlag(GNodeFlag::Control);
        standsForElement |= !isGroupType(node.getGNodeType()) && !context.hasFlag(GNodeFlag::Control);
        return true;
    }

    bool enterInstance(const GInstance&, const GContext& context) override
    {
        return context.hasFlag(GNodeFlag::Control);
    }

    void visitPoint(const GPoint& point, const GContext&) override { reach(point.sizeInPixels()); }

    void visitText(const GText& text, const GContext&) override
    {
        if (text.placement().screenSized) {
            for (const UV& corner : text.extent())
                reach(corner.length());
        }
    }

    void reach(double pixels) { pixelReach = std::max(pixelReach, pixels); }
};

} // namespace

struct SceneIndex::Trees {
    ItemTree modelSized;
    ItemTree pixelSized;
    double pixelReach = 0;

    /// Hands the item of `entry` to the sink of the tree in which it belongs.
    template <class ModelSink, class PixelSink>
    void classify(ElementId id, const GSceneEntry& entry, ModelSink toModelSized, PixelSink toPixelSized)
    {
        if (entry.outline.isEmpty())
            return;
        const GraphicsSurvey survey(*entry.rep);
        const Item item{entry.outline, id, survey.standsForElement,
                        survey.hasControl || entry.rep->getObjectType() == GObjectType::Annotation};
        pixelReach = std::max(pixelReach, survey.pixelReach);
        if (survey.pixelReach > 0)
            toPixelSized(item);
        else
            toModelSized(item);
    }

    void load(const GScene::Entries& entries)
    {
        Arr<Item> model;
        Arr<Item> pixel;
        model.reserve(entries.size());
        for (const auto& [id, entry] : entries)
            classify(
                id, entry, [&](const Item& item) { model.push_back(item); },
                [&](const Item& item) { pixel.push_back(item); });
        modelSized = ItemTree(model);
        pixelSized = ItemTree(pixel);
    }

    void insert(ElementId id, const GSceneEntry& entry)
    {
        classify(
            id, entry, [&](const Item& item) { modelSized.insert(item); },
            [&](const Item& item) { pixelSized.insert(item); });
    }

    void remove(ElementId id, const GSceneEntry& entry)
    {
        const Item item{entry.outline, id};
        if (!entry.outline.isEmpty() && modelSized.remove(item) == 0)
            pixelSized.remove(item);
    }
};

SceneIndex::SceneIndex(const GScene& scene) : m_indexed(scene) {}

SceneIndex::~SceneIndex() = default;

double SceneIndex::pixelReach()
{
    return trees().pixelReach;
}

void SceneIndex::query(const PickVolume& volume, const PickVolume& widenedVolume, const Visit& visit)
{
    m_changesSinceQuery = 0;
    const auto sink = boost::make_function_output_iterator(std::cref(visit));
    trees().modelSized.query(TouchesVolume{&volume}, sink);
    trees().pixelSized.query(TouchesVolume{&widenedVolume}, sink);
}

void SceneIndex::onEntryChanged(ElementId id, const GSceneEntry* before, const GSceneEntry* after)
{
    if (!m_trees)
        return;
    if (++m_changesSinceQuery > std::max(largeBurst, m_indexed.entries().size() / largeBurstDivisor)) {
        m_trees.reset();
        return;
    }
    if (before)
        m_trees->remove(id, *before);
    if (after)
        m_trees->insert(id, *after);
}

void SceneIndex::onSceneReset()
{
    m_trees.reset();
}

SceneIndex::Trees& SceneIndex::trees()
{
    if (!m_trees) {
        m_trees = std::make_unique<Trees>();
        m_trees->load(m_indexed.entries());
        ++m_loadCount;
    }
    return *m_trees;
}

} // namespace tlv
