/*
 * Supplies the table that pairs each listed browser operation with its name as text, together with
 * the name of the enumeration itself.
 */
#include "FabricationPartBrowserOperation.h"

namespace tlv::FabricationPartBrowserOperation {

// The argument has no name because its value is not used: its type alone selects this overload,
// and the whole table is returned whichever operation is passed.
EnumNames enumNames(Enum)
{
    // Static, so the table outlives the call and a result that refers to it stays valid. A new
    // operation needs its own row here.
    static constexpr EnumName names[] = {
        {UnknownOperation, "UnknownOperation"},
        {ShowBrowser, "ShowBrowser"},
        {HideBrowser, "HideBrowser"},
        {ShowService, "ShowService"},
        {StartRoutingSolutionMode, "StartRoutingSolutionMode"},
        {CreatedRoutingSolutions, "CreatedRoutingSolutions"},
        {RoutingSolutionChanged, "RoutingSolutionChanged"},
        {FinishRoutingSolutionMode, "FinishRoutingSolutionMode"},
        {StartMPRoutingMode, "StartMPRoutingMode"},
        {FinishMPRoutingMode, "FinishMPRoutingMode"},
        {StartServiceSwapOutMode, "StartServiceSwapOutMode"},
        {FinishServiceSwapOutMode, "FinishServiceSwapOutMode"},
        {UpdateServiceSwapOutPartTypes, "UpdateServiceSwapOutPartTypes"},
        {UpdateServiceSwapOutSizes, "UpdateServiceSwapOutSizes"},
        {StartSizeSwapOutMode, "StartSizeSwapOutMode"},
        {FinishSizeSwapOutMode, "FinishSizeSwapOutMode"},
        {SwitchToInlineFittingsTab, "SwitchToInlineFittingsTab"},
        {DisplayPartBrowserForCurrentViewport, "DisplayPartBrowserForCurrentViewport"},
    };
    return {"FabricationPartBrowserOperation", names};
}

} // namespace tlv::FabricationPartBrowserOperation
