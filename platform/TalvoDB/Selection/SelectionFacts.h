#pragma once

#include "TalvoDB/Elements/Fact.h"

/// What decides whether, and as what, an element is selected.
namespace tlv::SelectionFacts {

// Elements that cannot be selected.
inline constexpr Fact<bool> inUserInaccessibleFamily{"inUserInaccessibleFamily"};
inline constexpr Fact<bool> unplaced{"unplaced"};
/// An internal part of a zone, a family or another element.
inline constexpr Fact<bool> excluded{"excludedFromSelection"};
/// A part of a host element that is not selected along with the other instances of its type.
inline constexpr Fact<bool> excludedFromTypeSelection{"excludedFromTypeSelection"};

/// Of an element that stands in for another, as a row of the project browser does.
inline constexpr Fact<ElementId> surrogateFor{"surrogateFor"};
/// The type that a component of a legend shows.
inline constexpr Fact<ElementId> legendTypeId{"legendTypeId"};

// Elements that are pinned when something else is.
inline constexpr Fact<bool> lockedByElement{"lockedByElement"};
inline constexpr Fact<ElementId> familyOwnerId{"familyOwnerId"};
inline constexpr Fact<ElementId> stairsOwnerId{"stairsOwnerId"};
inline constexpr Fact<ElementId> carrierOwnerId{"carrierOwnerId"};
/// The array or other cluster that generates the element.
inline constexpr Fact<ElementId> clusterId{"clusterId"};
/// Of a document.
inline constexpr Fact<bool> inStairsEditMode{"inStairsEditMode"};

// Elements that show no editing graphics when they are selected alone.
inline constexpr Fact<bool> lockedForRegen{"lockedForRegen"};
inline constexpr Fact<bool> lockedByFamily{"lockedByFamily"};

// What is highlighted along with an element.
inline constexpr Fact<ElementId> centerLineId{"centerLineId"};
inline constexpr Fact<ElementId> insulationId{"insulationId"};
inline constexpr Fact<ElementId> liningId{"liningId"};

// What the contextual toolbar offers for an element.
inline constexpr Fact<bool> hasWatches{"hasWatches"};
inline constexpr Fact<bool> canEditWorkPlane{"canEditWorkPlane"};
inline constexpr Fact<bool> canRehostWorkPlane{"canRehostWorkPlane"};
inline constexpr Fact<bool> canHostRebar{"canHostRebar"};
/// Of a document: a rebar shape or a conceptual family, whose work planes are not edited.
inline constexpr Fact<bool> hasFixedWorkPlanes{"hasFixedWorkPlanes"};
/// An element whose class has a say too.
inline constexpr Fact<ElementId> relatedElementId{"relatedElementId"};

/// A detail of a drawing, which ranks under the cursor by its draw order.
inline constexpr Fact<bool> isDetailPresentation{"isDetailPresentation"};

// How an arc is dimensioned.
inline constexpr Fact<bool> isArc{"isArc"};
inline constexpr Fact<bool> arcKeepsCenter{"arcKeepsCenter"};

} // namespace tlv::SelectionFacts

namespace tlv {

/// How the selection of a document is dimensioned: `document->service<TempDimensionSettings>()`.
struct TempDimensionSettings {
    /// A new radius keeps the centre of an arc rather than its ends.
    bool radialDimsFixArcCenter = false;
};

} // namespace tlv
