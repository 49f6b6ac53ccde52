/*
 * Keeps a scene's elements in two R-trees, apart by whether anything in them is sized in pixels,
 * so that only the second kind is searched with the wider volume. The first call that needs the
 * trees loads them through `trees()`, and change notices from the scene then update them. A scene
 * reset or a long run of changes between queries drops both, and the next use loads them again.
 */
#include "SceneIndex.h"

#include "SnagLib/Index/GraphicsSurvey.h"
#include "SnagLib/Index/OutlineTree.h"
#include "SnagLib/PickVolume.h"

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

} // namespace

struct SceneIndex::Trees {
    ItemTree modelSized;
    ItemTree pixelSized;
    double pixelReach = 0;

    /// Hands the item of `entry` to the sink of the tree in which it belongs.
    template <class ModelSink, class PixelSink>
    void classify(ElementId id, const GSceneEntry& entry, ModelSink toModelSized, PixelSink toPixelSized)
    {
        // An element without an outline goes into neither tree; `remove` makes the same test, so
        // the two stay in step.
        const Outline outline = entry.outline();
        if (outline.isEmpty())
            return;
        const GraphicsSurvey survey(*entry.rep);
        const Item item{outline, id, &entry, survey.standsForElement,
                        survey.hasControl || entry.rep->getObjectType() == GObjectType::Annotation};
        // This only grows: removing the element with the largest marker does not lower it until
        // the next bulk load. It is thus an upper bound, which may widen a search but loses no
        // hit.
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

    // The tree descends by outline and compares by id, so the other fields can stay at their
    // defaults. `entry` must still have the outline under which it was inserted, or the item is
    // not found. A count of 0 from the first tree means that the item can only be in the second.
    void remove(ElementId id, const GSceneEntry& entry)
    {
        const Item item{entry.outline(), id};
        if (!item.outline.isEmpty() && modelSized.remove(item) == 0)
            pixelSized.remove(item);
    }
};

SceneIndex::SceneIndex(const GScene& scene) : m_indexed(scene) {}

SceneIndex::~SceneIndex() = default;

double SceneIndex::pixelReach()
{
    return trees().pixelReach;
}

Outline SceneIndex::bounds()
{
    using boost::geometry::get, boost::geometry::min_corner, boost::geometry::max_corner;
    Outline box;
    for (const ItemTree* tree : {&trees().modelSized, &trees().pixelSized}) {
        // The bounds of an empty tree are an inverted box, which must not be added to the result.
        if (tree->empty())
            continue;
        const auto reach = tree->bounds();
        box.add(Outline{{get<min_corner, 0>(reach), get<min_corner, 1>(reach), get<min_corner, 2>(reach)},
                        {get<max_corner, 0>(reach), get<max_corner, 1>(reach), get<max_corner, 2>(reach)}});
    }
    return box;
}

void SceneIndex::query(const PickVolume& volume, const PickVolume& widenedVolume, const Visit& visit)
{
    m_changesSinceQuery = 0;
    const auto sink = boost::make_function_output_iterator(std::cref(visit));
    trees().modelSized.query(TouchesVolume{&volume}, sink);
    trees().pixelSized.query(TouchesVolume{&widenedVolume}, sink);
}

void SceneIndex::queryWindow(const PickVolume& window, const std::function<bool(const Outline&)>& surelyInside,
                             const VisitInside& visit)
{
    m_changesSinceQuery = 0;
    const std::function<bool(const Outline&)> mayTouch = [&](const Outline& outline) {
        return window.mayTouch(outline);
    };
    visitByBranches(trees().modelSized, mayTouch, surelyInside, visit);
    // What is sized in pixels reaches beyond its outline, so no branch of theirs is surely inside.
    trees().pixelSized.query(TouchesVolume{&window},
                             boost::make_function_output_iterator([&](const Item& item) { visit(item, false); }));
}

void SceneIndex::onEntryChanged(ElementId id, const GSceneEntry* before, const GSceneEntry* after)
{
    if (!m_trees)
        return;
    // With 800 entries the limit is 256, and with 4000 it is 500, so the 501st change since the
    // last query drops the trees. Later changes then return early until something asks for the
    // trees again.
    if (++m_changesSinceQuery > std::max(largeBurst, m_indexed.entries().size() / largeBurstDivisor)) {
        m_trees.reset();
        return;
    }
    // `before` is null for an added element and `after` for a removed one. The old item goes first
    // because both share an id: a removal after the insertion could take the new item.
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
