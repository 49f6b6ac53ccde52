/*
 * Gives each request to the browser a fixed integer, from -1 for an unknown one up to 16, and
 * declares the lookup of their names.
 */
#pragma once

#include "Bedrock/Api/EnumNames.h"

/// What the fabrication part browser is asked to do.
namespace tlv::FabricationPartBrowserOperation {

// Every value is spelled out, so a request inserted between two others does not shift their
// numbers.
enum Enum : int {
    UnknownOperation = -1,
    ShowBrowser = 0,
    HideBrowser = 1,
    ShowService = 2,
    StartRoutingSolutionMode = 3,
    CreatedRoutingSolutions = 4,
    RoutingSolutionChanged = 5,
    FinishRoutingSolutionMode = 6,
    StartMPRoutingMode = 7,
    FinishMPRoutingMode = 8,
    StartServiceSwapOutMode = 9,
    FinishServiceSwapOutMode = 10,
    UpdateServiceSwapOutPartTypes = 11,
    UpdateServiceSwapOutSizes = 12,
    StartSizeSwapOutMode = 13,
    FinishSizeSwapOutMode = 14,
    SwitchToInlineFittingsTab = 15,
    DisplayPartBrowserForCurrentViewport = 16,
};

EnumNames enumNames(Enum);

} // namespace tlv::FabricationPartBrowserOperation
