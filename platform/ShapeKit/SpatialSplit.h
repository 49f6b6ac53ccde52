#pragma once

#include "ShapeKit/Outline.h"

#include <algorithm>
#include <span>

namespace tlv {

/// Rearranges items that have a `center` into two halves that lie apart. Answers the size of the first.
template <class Item>
std::size_t halveAcrossLongestExtent(std::span<Item> items)
{
    Outline centers;
    for (const Item& item : items)
        centers.add(item.center);
    const XYZ size = centers.size();
    const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.y >= size.z ? 1 : 2;
    const std::size_t half = items.size() / 2;
    std::ranges::nth_element(items, items.begin() + std::ptrdiff_t(half), {},
                             [axis](const Item& item) { return item.center[axis]; });
    return half;
}

} // namespace tlv
