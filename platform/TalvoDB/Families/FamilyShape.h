#pragma once

#include "DrawKernel/Nodes/GNode.h"

namespace tlv {

/// The parametric shapes that a family can have.
enum class FamilyForm {
    Box,
    Door,
    GlazedDoor,
    Window,
    Table,
    Chair,
    Sofa,
    Bed,
    Counter,
    Bath,
    Stair,
    Railing,
    Pergola,
    Tree
};

/// A form at a size. It stands on z = 0 and is centred on the z axis, with its width along x and its back towards +y.
struct FamilyShape {
    FamilyForm form = FamilyForm::Box;
    double width = 1;
    double depth = 1; ///< Doors and windows take that of their wall instead.
    double height = 1;
    Color color = Color::rgb(0xd8d8d4);

    bool isOpening() const { return form >= FamilyForm::Door && form <= FamilyForm::Window; }

    GNodePtr createModelGraphics() const;
    GNodePtr createPlanGraphics() const;

    bool operator==(const FamilyShape&) const = default;
};

} // namespace tlv
