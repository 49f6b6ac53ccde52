#pragma once

#include "TalvoDB/Elements/Fact.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {

/// Keeps the view out of exports of every view of a document, and out of the counts of views by family.
inline constexpr Fact<bool> viewExcludedFromExport{"viewExcludedFromExport"};
/// The view only serves another one, as a working view does, and is never exported by itself.
inline constexpr Fact<bool> viewServesAnotherView{"viewServesAnotherView"};
/// The view was made for one context, such as an edit mode, and is no drawing of the model.
inline constexpr Fact<bool> viewIsContextSpecific{"viewIsContextSpecific"};

inline bool isContextSpecificView(const DBView& view)
{
    return view.fact(viewIsContextSpecific);
}

} // namespace tlv
