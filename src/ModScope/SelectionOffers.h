#pragma once

#include "GetDialogBars.h"
#include "GetModScopeParametersProviderInfo.h"

namespace tlv {

class ModScope;

struct WantedDialogBar {
    DialogBarFactory factory;
    ElementId broughtBy;
};

/// What the elements of a selection have in common to offer around the canvas.
struct SelectionOffers {
    /// Linear in the selection. Empty when the active view allows no editing of it.
    static SelectionOffers collect(const ModScope& scope);

    Arr<WantedDialogBar> bars;
    Arr<ElementId> selected; ///< Each once, in the order of their ids.
    bool hasPartPicks = false;
    Arr<ModScopeParametersProviderInfo> providers;
};

} // namespace tlv
