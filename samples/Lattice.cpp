/*
 * Fills a document with equal boxes, stacked ten high over a square grid, then frames them in one
 * 3D view and makes that view the active one.
 */
#include "Lattice.h"

#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TalvoDB/Views/DBView3d.h"

namespace tlv {

Lattice buildLattice(ADocument& document, int count)
{
    constexpr int stackHeight = 10;
    constexpr XYZ pitch{4, 4, 3};
    constexpr XYZ size{3, 0.3, 2.8};

    const UnrecordedChangeScope building(document);
    const ElementId level = document.add<Level>("Level 1", 0).getId();
    const FamilyShape shape{FamilyForm::Box, size.x, size.y, size.z};
    const auto& symbol = document.add<FamilySymbol>(CAT_GenericModel, "Panel", "Standard", shape);
    auto& view = document.add<DBView3d>("Lattice");

    Lattice lattice{view.getId(), symbol.getId(), {}};
    // Rounded up so that side * side places are enough for the stacks: 25 boxes need 3 stacks,
    // sqrt(2.5) is about 1.58, and a side of 2 gives 4 places. A count of 0 gives a side of 0, but
    // then the loop that divides by it does not run.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count) / stackHeight)));
    Outline extent;
    for (int i = 0; i < count; ++i) {
        const int stack = i / stackHeight;
        const XYZ corner{pitch.x * (stack % side), pitch.y * (stack / side), pitch.z * (i % stackHeight)};
        lattice.boxes.push_back(document.add<FamilyInstance>(symbol, level, corner + size.withZ(0) / 2).getId());
        extent.add({corner, corner + size});
    }
    view.setCamera(Camera::showing(extent, {1, -1, 1}, 1280.0 / 800));
    document.setActiveViewId(view.getId());
    document.regenerate();
    return lattice;
}

} // namespace tlv
