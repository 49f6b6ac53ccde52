/*
 * Packs the outlines of a linked model's elements into an R-tree once, at construction, and
 * answers volume queries from it. Each element with a non-empty outline is surveyed on the way,
 * which marks those with controls and gathers the largest pixel reach.
 */
#include "LinkedModelIndex.h"

#include "SnagLib/Index/GraphicsSurvey.h"
#include "SnagLib/Index/OutlineTree.h"
#include "SnagLib/PickVolume.h"

namespace tlv {

namespace {

constexpr std::size_t linkedBranchesPerNode = 8;

struct LinkedItemOutline {
    using result_type = const Outline&;
    result_type operator()(const LinkedModelIndex::Item& item) const { return item.outline; }
};

struct SameLinkedItem {
    bool operator()(const LinkedModelIndex::Item& a, const LinkedModelIndex::Item& b) const
    {
        return a.order == b.order;
    }
};

} // namespace

struct LinkedModelIndex::Tree {
    boost::geometry::index::rtree<Item, boost::geometry::index::quadratic<linkedBranchesPerNode>, LinkedItemOutline,
                                  SameLinkedItem>
        items;
};

LinkedModelIndex::LinkedModelIndex(const GLinkedModel& model) : m_tree(std::make_unique<Tree>())
{
    Arr<Item> items;
    items.reserve(model.elements().size());
    // Advances for skipped elements too, as it serves as a position in `model.elements()`. If the
    // first of three outlines is empty, the other two elements still get 1 and 2.
    for (std::uint32_t order = 0; const GLinkedElement* element : model.elements()) {
        if (const Outline outline = element->outline(); !outline.isEmpty()) {
            const GraphicsSurvey survey(*element);
            items.push_back({outline, order, survey.hasControl});
            m_pixelReach = std::max(m_pixelReach, survey.pixelReach);
        }
        ++order;
    }
    // Building from the whole range packs the tree, which queries faster than one grown by single
    // inserts.
    m_tree->items = decltype(Tree::items)(items);
}

LinkedModelIndex::~LinkedModelIndex() = default;

void LinkedModelIndex::query(const PickVolume& volume, const Visit& visit) const
{
    m_tree->items.query(TouchesVolume{&volume}, boost::make_function_output_iterator(std::cref(visit)));
}

} // namespace tlv
