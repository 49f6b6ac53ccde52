/*
 * Builds the coloured solids of a shape from its form and its three sizes. `partsOf` picks a
 * builder by form, and the builder appends parts to a `PartList`. Shapes are centred on the origin
 * in plan and stand on z = 0. Most builders work in shares of the size, so that furniture
 * stretches with it, and turn real lengths into capped shares where a part should keep its
 * thickness.
 */
#include "FamilyParts.h"

#include "ShapeKit/Lengths.h"
#include "ShapeKit/Trf.h"
#include "TalvoDB/Graphics/Styles.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr Color linenColor = Color::rgb(0xf6f4ee);
constexpr Color steelColor = Color::rgb(0xb9bec4);
constexpr Color stoneColor = Color::rgb(0xe6e2da);
constexpr Color barkColor = Color::rgb(0x6b5340);

/// How many things of about `pitch` fit into `length`: at least one, and never so many that they cost much.
int countFitting(double length, double pitch)
{
    // A sofa 2000 mm wide with a pitch of 750 gives 2.67, so 3 seats; one of 300 mm gives 0.4,
    // which rounds to 0 and is raised to 1. Clamping before the cast keeps a huge ratio within the
    // range of int.
    return static_cast<int>(std::clamp(std::round(length / pitch), 1.0, 60.0));
}

/// Collects the parts of one shape.
class PartList {
public:
    explicit PartList(const FamilyShape& shape) : shape(shape) {}

    void box(const XYZ& corner, const XYZ& opposite, Color color)
    {
        parts.push_back({Geometry::box(Outline::between(corner, opposite)), color});
    }

    /// A box whose corners are given as shares, from 0 to 1, of the shape's width, depth and height.
    void block(const XYZ& corner, const XYZ& opposite, Color color) { box(at(corner), at(opposite), color); }
    void block(const XYZ& corner, const XYZ& opposite) { block(corner, opposite, shape.color); }

    /// Square posts under the four corners, up to a share of the height.
    void legs(double side, double top)
    {
        // The cap of a quarter keeps posts apart on small shapes: 60 mm on a width of 200 would be
        // 0.3 and becomes 0.25, leaving half the width open.
        const double x = std::min(side / shape.width, 0.25);
        const double y = std::min(side / shape.depth, 0.25);
        for (const UV corner : {UV{0, 0}, UV{1 - x, 0}, UV{0, 1 - y}, UV{1 - x, 1 - y}})
            block({corner.u, corner.v, 0}, {corner.u + x, corner.v + y, top});
    }

    /// An upright board with openings, `thickness` deep about y = 0. Its boxes have the height as y.
    void frame(const Outline& outer, const Arr<Outline>& openings, double thickness)
    {
        // The face starts half the thickness before y = 0 and is extruded by the whole, which
        // centres the board.
        const Trf upright = Trf::frame({0, -thickness / 2, 0}, XYZ::basisX(), XYZ::basisZ());
        const Face elevation = Face::rectangleWithOpenings(outer, openings).transformed(upright);
        parts.push_back({Geometry::extrusion(elevation, {0, thickness, 0}), shape.color});
    }

    void pane(const Outline& opening, double thickness, Color color)
    {
        box({opening.min.x, -thickness / 2, opening.min.y}, {opening.max.x, thickness / 2, opening.max.y}, color);
    }

    XYZ at(const XYZ& share) const
    {
        // Width and depth are centred but height is not: at a width of 1000, shares 0, 0.5 and 1
        // give x = -500, 0 and 500. Shares outside 0 to 1 are allowed and reach beyond the shape,
        // as the overhangs of the pergola do.
        return {(share.x - 0.5) * shape.width, (share.y - 0.5) * shape.depth, share.z * shape.height};
    }

    // Held by reference, so the shape must outlive the list.
    const FamilyShape& shape;
    Arr<FamilyPart> parts;
};

void addDoor(PartList& list)
{
    const FamilyShape& door = list.shape;
    const double half = door.width / 2;
    const double frame = frameWidthOf(door);
    // The leaf starts at the floor: the frame has two sides and a head but no bottom member.
    const Outline leaf{{frame - half, 0}, {half - frame, door.height - frame}};
    list.frame({{-half, 0}, {half, door.height}}, {leaf}, door.depth + millimeters(30));
    list.pane(leaf, millimeters(45), door.color);

    const XYZ handle{leaf.max.x - frame * 1.5, 0, door.height * 0.48};
    // One box through the leaf makes the handle on both sides, since it reaches 70 mm each way and
    // the leaf only 22.5.
    list.box(handle - XYZ{frame * 2.5, millimeters(70), 0}, handle + XYZ{0, millimeters(70), frame / 2}, steelColor);
}

void addGlazing(PartList& list)
{
    const FamilyShape& window = list.shape;
    const double half = window.width / 2;
    const double frame = frameWidthOf(window);
    const int count = leafCountOf(window);
    // Pitch is one pane and one bar; taking off one frame width first leaves room for the last
    // bar. A window 1700 wide with a 60 frame has two panes at a pitch of 820: -790 to -30 and 30
    // to 790, with a bar of 60 between them.
    const double pitch = (window.width - frame) / count;

    Arr<Outline> panes;
    for (int i = 0; i < count; ++i)
        panes.push_back({{frame - half + pitch * i, frame}, {pitch * (i + 1) - half, window.height - frame}});
    list.frame({{-half, 0}, {half, window.height}}, panes, std::min(window.depth, millimeters(110)));
    for (const Outline& pane : panes)
        list.pane(pane, millimeters(20), glassColor);

    // Glazed doors share this builder but get no sill, which would lie across the way through.
    if (window.form == FamilyForm::Window) {
        const double reach = window.depth / 2 + millimeters(40);
        list.box({-half - frame, -reach, -frame / 2}, {half + frame, reach, frame / 6}, stoneColor);
    }
}

void addTable(PartList& list)
{
    list.legs(millimeters(60), 0.94);
    list.block({0, 0, 0.94}, {1, 1, 1});
}

void addChair(PartList& list)
{
    list.legs(millimeters(40), 0.48);
    list.block({0, 0, 0.48}, {1, 1, 0.54});
    list.block({0, 0.88, 0.54}, {1, 1, 1});
}

void addSofa(PartList& list)
{
    // Each arm takes at most a fifth, so at least 60% of the width is left for the seats.
    const double arm = std::min(millimeters(170) / list.shape.width, 0.2);
    list.block({0, 0, 0}, {arm, 0.78, 0.75});
    list.block({1 - arm, 0, 0}, {1, 0.78, 0.75});
    list.block({0, 0.78, 0}, {1, 1, 1});
    const int seats = countFitting(list.shape.width, millimeters(750));
    const double seat = (1 - 2 * arm) / seats;
    for (int i = 0; i < seats; ++i)
        list.block({arm + seat * i, 0, 0}, {arm + seat * (i + 1), 0.78, 0.54});
}

void addBed(PartList& list)
{
    list.block({0, 0.97, 0}, {1, 1, 1}, barkColor);
    list.block({0, 0.68, 0}, {1, 0.97, 0.55}, linenColor);
    list.block({0, 0, 0}, {1, 0.68, 0.58});
    const int pillows = countFitting(list.shape.width, millimeters(850));
    // Each pillow fills the middle 80% of its slot: two of them cover 0.05 to 0.45 and 0.55 to
    // 0.95 of the width.
    for (int i = 0; i < pillows; ++i)
        list.block({(i + 0.1) / pillows, 0.75, 0.55}, {(i + 0.9) / pillows, 0.94, 0.66}, linenColor);
}

void addCounter(PartList& list)
{
    const int units = countFitting(list.shape.width, millimeters(600));
    // The factor 1.0 forces a floating-point division; with integers every unit would start at 0.
    for (int i = 0; i < units; ++i)
        list.block({1.0 * i / units, 0.05, 0}, {(i + 1.0) / units, 1, 0.95});
    list.block({0, 0, 0.95}, {1, 1, 1}, stoneColor);
    const double halfSink = std::min(millimeters(280) / list.shape.width, 0.35);
    // Lies just above the full height, so that the steel shows on top of the stone.
    list.block({0.5 - halfSink, 0.2, 1}, {0.5 + halfSink, 0.8, 1.01}, steelColor);
}

void addBath(PartList& list)
{
    const Outline basin{list.at({0.05, 0.11, 0}), list.at({0.92, 0.89, 0})};
    // The rim is a ring through the full height with an open middle, which the block below fills
    // to a quarter.
    const Face rim = Face::rectangleWithOpenings({list.at({0, 0, 0}), list.at({1, 1, 0})}, {&basin, 1});
    list.parts.push_back({Geometry::extrusion(rim, {0, 0, list.shape.height}), list.shape.color});
    list.block({0.05, 0.11, 0}, {0.92, 0.89, 0.25}, Styles::mix(list.shape.color, glassColor, 0.4));
}

void addStair(PartList& list)
{
    const int steps = countFitting(list.shape.height, millimeters(185));
    // Traces the side profile, a riser and then a tread for each step. Two steps give, as shares
    // of depth and height, (0, 0), (0, 0.5), (0.5, 0.5), (0.5, 1), (1, 1) and (1, 0); the
    // extrusion then spans the width.
    Loop side{list.at({0, 0, 0})};
    for (int i = 1; i <= steps; ++i) {
        side.push_back(list.at({0, (i - 1.0) / steps, 1.0 * i / steps}));
        side.push_back(list.at({0, 1.0 * i / steps, 1.0 * i / steps}));
    }
    side.push_back(list.at({0, 1, 0}));
    list.parts.push_back({Geometry::extrusion({{side}}, {list.shape.width, 0, 0}), list.shape.color});
}

void addRailing(PartList& list)
{
    const int gaps = countFitting(list.shape.width, millimeters(250));
    const double baluster = 0.1 / gaps;
    for (int i = 0; i <= gaps; ++i) {
        // One more baluster than gaps, and the last must end at 1, so the starts are spread over
        // what one baluster leaves. A width of 1000 gives 4 gaps and balusters of 0.025, the last
        // from 0.975 to 1.
        const double x = (1 - baluster) * i / gaps;
        list.block({x, 0.25, 0}, {x + baluster, 0.75, 0.95});
    }
    list.block({0, 0, 0.95}, {1, 1, 1});
}

void addPergola(PartList& list)
{
    constexpr double post = millimeters(140);
    list.legs(post, 0.87);
    // The same cap as in `legs`, so that the beams stay as deep as the posts they rest on.
    const double beam = std::min(post / list.shape.depth, 0.25);
    list.block({-0.03, 0, 0.87}, {1.03, beam, 0.94});
    list.block({-0.03, 1 - beam, 0.87}, {1.03, 1, 0.94});
    const int gaps = countFitting(list.shape.width, millimeters(480));
    const double rafter = 0.14 / gaps;
    for (int i = 0; i <= gaps; ++i) {
        const double x = (1 - rafter) * i / gaps;
        list.block({x, -0.07, 0.94}, {x + rafter, 1.07, 1});
    }
}

} // namespace

double frameWidthOf(const FamilyShape& opening)
{
    // The cap of an eighth keeps narrow openings from being all frame: at a width of 400 the frame
    // is 50 mm.
    return std::min({millimeters(60), opening.width / 8, opening.height / 8});
}

int leafCountOf(const FamilyShape& opening)
{
    return opening.form == FamilyForm::Door ? 1 : countFitting(opening.width, millimeters(850));
}

Arr<FamilyPart> partsOf(const FamilyShape& shape)
{
    using Builder = void (*)(PartList&);
    // Every form that a shape can have needs an entry, because the lookup below has no fallback.
    static const Map<FamilyForm, Builder> builders{
        {FamilyForm::Box,
         [](PartList& list) {
             list.block({0, 0, 0}, {1, 1, 1});
         }},
        {FamilyForm::Door, addDoor},
        {FamilyForm::GlazedDoor, addGlazing},
        {FamilyForm::Window, addGlazing},
        {FamilyForm::Table, addTable},
        {FamilyForm::Chair, addChair},
        {FamilyForm::Sofa, addSofa},
        {FamilyForm::Bed, addBed},
        {FamilyForm::Counter, addCounter},
        {FamilyForm::Bath, addBath},
        {FamilyForm::Stair, addStair},
        {FamilyForm::Railing, addRailing},
        {FamilyForm::Pergola, addPergola},
        {FamilyForm::Tree,
         [](PartList& list) {
             list.block({0.47, 0.47, 0}, {0.53, 0.53, 0.4}, barkColor);
         }},
    };
    PartList list(shape);
    builders.at(shape.form)(list);
    // A member is not moved out by a plain return, so without the move the parts would be copied.
    return std::move(list.parts);
}

} // namespace tlv
