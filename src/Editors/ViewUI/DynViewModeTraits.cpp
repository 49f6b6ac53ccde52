/*
 * Finds the cursor, prompt and undo name of a navigation mode in a table indexed by the mode's
 * number, so a new mode needs its row at the matching position and the fallback row has to stay
 * last.
 */
#include "DynViewModeTraits.h"

#include <algorithm>
#include <array>

namespace tlv {

namespace {

/// In the order of the modes.
constexpr std::array<DynViewModeTraits, 11> dynViewModeTraits{{
    {ResourceId("IDC_HDLPAN"), ResourceId("String_Talvo_DynamicPan"), CoreId(10127)},
    {ResourceId("IDC_HDLZOOM"), ResourceId("String_Talvo_DynamicZoom"), CoreId(10129)},
    {ResourceId("IDC_HDLORBIT"), ResourceId("String_Talvo_DynamicRotate"), CoreId(10128)},
    {ResourceId("IDC_CUR_DYN_DOLLY"), ResourceId("String_Talvo_DynamicDolly"), CoreId(11267)},
    {ResourceId("IDC_CUR_DYN_WALK"), ResourceId("String_Talvo_DynamicTurn"), CoreId(11268)},
    {ResourceId("IDC_CUR_DYN_FORWARDBACK"), ResourceId("String_Talvo_DynamicForwardback"), CoreId(11269)},
    {ResourceId(), ResourceId("String_Talvo_DynamicPan"), CoreId(11270)},
    {ResourceId("IDC_CURSOR_VIEW_SLIDE"), ResourceId("String_Talvo_DynamicViewSlide"), CoreId(12133)},
    {ResourceId("IDC_CURSOR_VIEW_INOUT"), ResourceId("String_Talvo_DynamicViewInout"), CoreId(12134)},
    {ResourceId("IDC_CURSOR_EYE"), ResourceId("String_Talvo_DynamicViewRecenter"), CoreId(12135)},
    {ResourceId(), ResourceId("String_Talvo_DynamicPan"), CoreId(11271)},
}};

} // namespace

const DynViewModeTraits& traitsOf(DynViewMode mode)
{
    // Converting to std::size_t makes a negative number huge, so values beyond either end land on
    // the last row: with 11 rows, 10, 11 and -1 all give row 10.
    return dynViewModeTraits[std::min(std::size_t(mode), dynViewModeTraits.size() - 1)];
}

} // namespace tlv
