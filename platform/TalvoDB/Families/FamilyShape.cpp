/*
 * Draws a family shape twice, for model views and for plans. The model, and the plan of a form
 * that has no symbol, run over the solids from partsOf and hand the tag returned for one solid on
 * to the next, which keeps tags distinct within a drawing and equal between the two. Doors, glazed
 * openings and trees get flat plan symbols instead, worked out from their sizes and without tags.
 */
#include "FamilyShape.h"

#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GFace.h"
#include "FamilyParts.h"
#include "ShapeKit/Lengths.h"
#include "TalvoDB/Graphics/SolidGraphics.h"
#include "TalvoDB/Graphics/Styles.h"

namespace tlv {
namespace {

/// Plan symbols float this far above the floor, and each layer of one this far above the last.
constexpr double symbolLift = millimeters(40);

// Only the first loop gets a line, so the face needs at least one loop, and a hole in it would
// have no outline.
void addOutlinedFace(GGroup& group, const Face& face)
{
    group.add<GFace>(face).setFlag(GNodeFlag::PickInterior);
    group.add<GPolyLine>(face.loops.front(), GPolyLine::Closed);
}

// Together the clumps span the full width, and the first reaches the full height. In a tree 4
// wide, 4 deep and 6 high it runs from -1.68 to 1.68 in x and y and from 2.16 to 6 in z.
void addCrown(GGroup& group, const FamilyShape& tree)
{
    constexpr int facets = 12;
    // Corners as shares of the tree's size, from the foot of its trunk.
    constexpr Outline clumps[] = {{{-0.42, -0.42, 0.36}, {0.42, 0.42, 1}},
                                  {{-0.5, -0.44, 0.28}, {0.1, 0.16, 0.7}},
                                  {{-0.08, -0.3, 0.32}, {0.5, 0.34, 0.76}},
                                  {{-0.36, -0.06, 0.3}, {0.2, 0.5, 0.72}}};
    const auto scaled = [&](const XYZ& p) { return XYZ{p.x * tree.width, p.y * tree.depth, p.z * tree.height}; };
    GGroup& crown = group.addGroup(Styles::surface(tree.color));
    crown.setFlag(GNodeFlag::PickInterior);
    for (const Outline& clump : clumps)
        crown.add<GPolyMesh>(Mesh::ellipsoid({scaled(clump.min), scaled(clump.max)}, facets));
}

void addTreeSymbol(GGroup& group, const FamilyShape& tree)
{
    constexpr int branches = 7;
    const Arc crown{{0, 0, symbolLift}, tree.width / 2};
    GGroup& symbol =
        group.addGroup({.line = tree.color, .fill = Styles::mix(tree.color, Styles::paper, 0.5), .shaded = false});
    Loop rim = crown.tessellate();
    // A full circle ends on the point where it began, and the outline is closed anyway, so the
    // repeated point is dropped.
    rim.pop_back();
    addOutlinedFace(symbol, {{rim}});
    for (int i = 0; i < branches; ++i)
        symbol.add<GLine>(crown.center, lerp(crown.center, crown.evaluate(2 * pi * i / branches), i % 2 ? 0.5 : 0.75));
}

// A door passes half the thickness of its wall as `halfDepth`; a window passes its frame width, so
// its jambs are two frames deep about the middle of the wall.
void addJambs(GGroup& symbol, const FamilyShape& opening, double halfDepth)
{
    const double half = opening.width / 2;
    for (const double side : {-1.0, 1.0}) {
        const double inner = side * (half - frameWidthOf(opening));
        addOutlinedFace(symbol, Face::rectangle({side * half, -halfDepth, 2 * symbolLift}, {inner, halfDepth}));
    }
}

/// The leaf stands open at a right angle on the +y side, hinged at -x.
void addDoorSymbol(GGroup& group, const FamilyShape& door)
{
    // With a width of 0.9 and a frame of 0.05, the leaf is 0.8 long and hinged at x = -0.4. Its
    // swing then starts at x = 0.4, at the inner side of the other jamb.
    const double leaf = door.width - 2 * frameWidthOf(door);
    const XYZ hinge{-leaf / 2, door.depth / 2, 2 * symbolLift};
    GGroup& symbol = group.addGroup(Styles::annotation);
    addJambs(symbol, door, door.depth / 2);
    addOutlinedFace(symbol, Face::rectangle(hinge, hinge + XYZ{millimeters(45), leaf}));
    symbol.add<GArc>(Arc{hinge, leaf, 0, pi / 2}).setStyle(Styles::symbolic);
}

void addGlazingSymbol(GGroup& group, const FamilyShape& window)
{
    const double half = window.width / 2;
    const double frame = frameWidthOf(window);
    addOutlinedFace(group.addGroup(Styles::symbolic),
                    Face::rectangle({-half, -window.depth / 2, symbolLift}, {half, window.depth / 2}));
    addJambs(group.addGroup(Styles::annotation), window, frame);

    GGroup& glass = group.addGroup({.line = Styles::ink, .fill = Color::rgb(0xbfe0f2), .shaded = false});
    const int count = leafCountOf(window);
    // The panes share what the jambs leave: a width of 1.9, frames of 0.05 and two panes give 0.9
    // each, starting at x = -0.9 and 0. Even sliding leaves lie in front of y = 0 and odd ones
    // behind it, each one frame deep, which keeps both tracks within the jambs.
    const double pitch = (window.width - 2 * frame) / count;
    for (int i = 0; i < count; ++i) {
        // The leaves of a sliding door run on two tracks.
        const double y = window.form == FamilyForm::GlazedDoor ? -frame * (i % 2) : -frame / 2;
        const XYZ corner{frame - half + pitch * i, y, 2 * symbolLift};
        addOutlinedFace(glass, Face::rectangle(corner, corner + XYZ{pitch, frame}));
    }
}

void addStairArrow(GGroup& group, const FamilyShape& stair)
{
    const double barb = stair.width / 8;
    // The shaft runs from -0.44 to 0.44 of the depth, and lies above the stair's height so that
    // the steps do not cover it.
    const XYZ tip{0, stair.depth * 0.44, stair.height + symbolLift};
    GGroup& arrow = group.addGroup(Styles::annotation);
    arrow.add<GLine>(XYZ{0, -tip.y, tip.z}, tip);
    arrow.add<GPolyLine>(Loop{tip - XYZ{barb, 2 * barb}, tip, tip - XYZ{-barb, 2 * barb}});
}

void addPartsFromAbove(GGroup& group, const FamilyShape& shape, double cut)
{
    group.setFlag(GNodeFlag::PickInterior);
    int tag = 0;
    for (const FamilyPart& part : partsOf(shape))
        tag = addPlanOfSolid(group, part.solid, {part.color}, cut, tag);
}

} // namespace

GNodePtr FamilyShape::createModelGraphics() const
{
    auto group = std::make_shared<GGroup>();
    int tag = 0;
    for (const FamilyPart& part : partsOf(*this))
        tag = addShadedSolid(*group, part.solid, {part.color}, tag);
    if (form == FamilyForm::Tree)
        addCrown(*group, *this);
    return group;
}

GNodePtr FamilyShape::createPlanGraphics() const
{
    auto group = std::make_shared<GGroup>();
    switch (form) {
    case FamilyForm::Door:
        addDoorSymbol(*group, *this);
        break;
    case FamilyForm::GlazedDoor:
    case FamilyForm::Window:
        addGlazingSymbol(*group, *this);
        break;
    case FamilyForm::Tree:
        addTreeSymbol(*group, *this);
        break;
    case FamilyForm::Pergola:
        // Whatever lies above half the height is left out by the cut; the dashed rectangle shows
        // the full extent instead.
        addPartsFromAbove(*group, *this, height / 2);
        group
            ->add<GPolyLine>(
                Face::rectangle({-width / 2, -depth / 2, height / 2}, {width / 2, depth / 2}).loops.front(),
                GPolyLine::Closed)
            .setStyle(Styles::overhead);
        break;
    default:
        // The cut passes well above the shape's height, so the solids are seen whole from above.
        addPartsFromAbove(*group, *this, 2 * height);
        if (form == FamilyForm::Stair)
            addStairArrow(*group, *this);
    }
    return group;
}

} // namespace tlv
