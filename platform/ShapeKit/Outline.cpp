/*
 * Bounds a transformed box by moving its centre and adding up, for each axis, how far its half
 * sizes can reach.
 */
#include "Outline.h"

#include "Trf.h"

namespace tlv {

Outline Outline::transformed(const Trf& trf) const
{
    // The centre of an empty box would be NaN, from adding opposite infinities.
    if (isEmpty())
        return {};
    const auto absolute = [](const XYZ& v) { return XYZ{std::abs(v.x), std::abs(v.y), std::abs(v.z)}; };
    const XYZ half = size() / 2;
    const XYZ reach = absolute(trf.xAxis) * half.x + absolute(trf.yAxis) * half.y + absolute(trf.zAxis) * half.z;
    const XYZ middle = trf.transformPoint(center());
    return {middle - reach, middle + reach};
}

} // namespace tlv
