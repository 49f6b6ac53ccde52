#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "DrawKernel/Nodes/GGroup.h"
#include "DrawKernel/Nodes/GVisitor.h"

#include <memory>
#include <span>

namespace tlv {

/// The graphics of the elements of one view whose ids lie in one range, in ascending order of id.
class GPictureBlock final : public GGroup {
public:
    /// Blocks are told apart by the range of their ids, of which `key` is the first.
    explicit GPictureBlock(std::int64_t key) : m_key(key) {}

    std::int64_t key() const { return m_key; }

    /// `graphics` must not be null.
    void add(ElementId id, GNodePtr graphics)
    {
        m_ids.push_back(id);
        attachSubNode(std::move(graphics));
    }

    /// In the order of `subNodes`.
    std::span<const ElementId> ids() const { return m_ids; }

private:
    std::int64_t m_key;
    Arr<ElementId> m_ids;
};

using GPictureBlockPtr = std::shared_ptr<const GPictureBlock>;

/// What a view shows, as a sheet shows it: the graphics of its elements in blocks by id. A view that changes makes a
/// new picture that shares the blocks that did not change, so that whoever draws it can tell what did by comparing
/// them, without a walk through all.
class GViewPicture final : public GGroup {
public:
    /// `blocks` are in ascending order of their keys.
    explicit GViewPicture(Arr<GPictureBlockPtr> blocks);

    std::span<const GPictureBlockPtr> blocks() const { return m_blocks; }

    /// The node as a picture of a view, or null.
    static const GViewPicture* of(const GNode& node) { return dynamic_cast<const GViewPicture*>(&node); }

private:
    Arr<GPictureBlockPtr> m_blocks;
};

/// A picture of a view as a walk through some graphics meets it, and the node that holds it there.
struct PlacedViewPicture {
    const GViewPicture* picture = nullptr;
    GContext context;
    /// The direct sub-node of the graphics that leads to the picture.
    const GNode* holder = nullptr;
};

/// The picture of a view that one of the graphics' direct sub-nodes shows through instances, if one does.
PlacedViewPicture viewPictureWithin(const GNode& graphics);

} // namespace tlv
