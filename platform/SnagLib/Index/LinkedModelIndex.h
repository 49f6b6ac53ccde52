#pragma once

#include "DrawKernel/Nodes/GLinkedModel.h"

#include <functional>

namespace tlv {

class PickVolume;

/// Finds the elements of a linked model's graphics by where they are, in the model's own coordinates, so that picking
/// in one of its instances passes over all the elements that the cursor misses. Made at the first pick after a load.
class LinkedModelIndex final : public GLinkedModel::Companion {
public:
    struct Item {
        Outline outline;
        std::uint32_t order = 0; ///< Of the element in the model's list.
        /// True for graphics with a control, which nothing hides.
        bool liesOverModel = false;
    };
    using Visit = std::function<void(const Item&)>;

    static const LinkedModelIndex& of(const GLinkedModel& model) { return model.companion<LinkedModelIndex>(); }

    explicit LinkedModelIndex(const GLinkedModel& model);
    ~LinkedModelIndex() override;

    /// The most pixels by which any marker or screen-sized text reaches beyond the outline of its element.
    double pixelReach() const { return m_pixelReach; }

    /// Visits the elements whose outline may touch `volume`, which is in the model's coordinates.
    void query(const PickVolume& volume, const Visit& visit) const;

private:
    struct Tree;
    Owner<Tree> m_tree;
    double m_pixelReach = 0;
};

} // namespace tlv
