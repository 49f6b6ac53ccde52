/*
 * Fills a document with a two-storey house, its garden, views, notes, a sheet and sun studies, and
 * gives back the ids of elements that a caller may want to find again. One builder runs a fixed
 * list of steps. A step adds elements and may leave ids or pointers to types in members, which
 * later steps read, so the steps cannot be reordered freely. Sizes are written in metres and
 * become document units on the way into the elements. Regeneration sits between the steps that add
 * elements and those that frame views of them.
 */
#include "SampleHouse.h"
#include "SampleMaterials.h"

#include "TalvoDB/Analysis/AnalyticalModel.h"
#include "TalvoDB/Analysis/WatchElem.h"
#include "TalvoDB/Annotation/AnnotationType.h"
#include "TalvoDB/Annotation/Grid.h"
#include "TalvoDB/Annotation/IndependentTag.h"
#include "TalvoDB/Annotation/TextNote.h"
#include "TalvoDB/Boxes/ModelClipBox.h"
#include "TalvoDB/Building/Floor.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Building/Roof.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/DesignOptions/DesignOption.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoDB/Document/UniqueElements.h"
#include "TalvoDB/Elements/TilePatternType.h"
#include "TalvoDB/Families/FamilyBase.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TalvoDB/Groups/ElementGroup.h"
#include "TalvoDB/Parameters/CommonParams.h"
#include "TalvoDB/Sun/SiteLocation.h"
#include "TalvoDB/Sun/SunAndShadowSettings.h"
#include "TalvoDB/Sun/ViewSunStudy.h"
#include "TalvoDB/Views/DBView3d.h"
#include "TalvoDB/Views/DBViewCopies.h"
#include "TalvoDB/Views/DBViewPlan.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoDB/Views/Section.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoDB/Views/Viewport.h"

#include <array>

namespace tlv {
namespace {

// Plain numbers in this file are metres and degrees.
constexpr double houseWidth = 12;
constexpr double houseDepth = 8;
constexpr double storeyHeight = 3;
constexpr double upperWallHeight = 2.9;
constexpr double outerWallThickness = 0.3;
constexpr double slabThickness = 0.25;
constexpr double roofPitch = 32;
// Height of the lawn's top, with Level 1 at 0. The paving and the plants are set out from it.
constexpr double groundHeight = -0.25;

// Centre lines of the partitions: hallWest and hallEast are x values of walls that run north,
// crossWall is a y value. Grid lines B, C and 2 use the same numbers, so a change here moves walls
// and grid together, but not the doors, the stairwell, the furniture or the room names, which have
// positions of their own.
constexpr double hallWest = 4;
constexpr double hallEast = 6.8;
constexpr double crossWall = 4.6;
// Distance from an outer wall's centre line to either face. The corners of the house lie on the
// centre lines, so at the south and west walls 0.15 is the inner face and -0.15 the outer one.
constexpr double innerFace = outerWallThickness / 2;

constexpr Color oak = Color::rgb(0xc9a06a);
constexpr Color larch = Color::rgb(0xdcab74);
constexpr Color charcoal = Color::rgb(0x454b52);
constexpr Color offWhite = Color::rgb(0xfffcf5);

// Takes metres and returns document units, for points and offsets alike. An XYZ written without
// at(), such as the size of a symbol, is still in metres until symbol() converts it.
constexpr XYZ at(double x, double y, double z = 0)
{
    return {meters(x), meters(y), meters(z)};
}

/// A piece of furniture: where it stands, and how far it is turned from having its back to the north.
struct Placing {
    const FamilySymbol& symbol;
    // In document units, with the height counted from the level that place() is given.
    XYZ position;
    // Counter-clockwise seen from above: 90 puts the back to the west, 180 to the south and -90 to
    // the east.
    double turn = 0;
};

// Holds what the steps of one build share: the document, the ids gathered for the caller, and the
// types that more than one step uses. Ids and counters are not reset, so a builder serves for one
// build().
class HouseBuilder {
public:
    explicit HouseBuilder(ADocument& document) : m_document(document) {}

    // Levels come first, since walls, plans and furniture refer to them. The views precede the
    // ground storey, which puts tags into the ground plan, and the terrace, which sets up the
    // option view. The ground storey makes the partition, door and window types that the upper one
    // uses again, addFloorsAndRoofs() the canopy type for the veranda, and furnishGroundStorey()
    // the furniture for the upper storey and the deck.
    SampleHouse build()
    {
        addLevelsAndGrids();
        addViews();
        addGroundStorey();
        addUpperStorey();
        addFloorsAndRoofs();
        furnishGroundStorey();
        furnishUpperStorey();
        addGarden();
        addTerraceOptions();
        nameRooms();
        // frameViews() fits the cameras to the model, so what was added up to here is regenerated
        // first.
        m_document.regenerate();
        frameViews();
        addClipBox();
        addSheet();
        m_document.regenerate();
        // Comes after frameViews(), which refits the camera of each view it finds and would undo
        // the one chosen by hand here.
        addPerspective();
        m_document.regenerate();
        addSunStudies();
        m_document.regenerate();
        addCallout();
        // Last, so that the ids of everything else stay as they were.
        addBeam();
        // Follows the beam because addBeam() is the last step of this class to call symbol(); its
        // symbol is then in the document as well.
        FamilyBase::adoptSymbols(m_document);
        // The walkthrough and the dependent plan came later still, and the tile pattern after them.
        addWalkthrough();
        addDependentPlan();
        m_house.tilePattern = m_document.add<TilePatternType>("Running Bond", "RunningBond").getId();
        m_house.materials = addHouseMaterials(m_document);
        addAnalyticalModelAndWatch();
        m_document.setActiveViewId(m_house.view3d);
        return m_house;
    }

private:
    // Needs the id of the east wall from addGroundStorey(); both elements made here refer to that
    // wall.
    void addAnalyticalModelAndWatch()
    {
        const Wall& eastWall = *m_document.getElement<Wall>(m_house.eastWall);
        m_house.eastWallAxis = AnalyticalModel::addForWall(m_document, eastWall).getId();
        m_house.eastWallWatch = WatchElem::addWatch(m_document, m_house.eastWall).getId();
    }

    // Makes a new type on each call and does not look for an equal one, so a type needed in
    // several steps has to be kept, as m_partitionType is. Thickness and joint spacing come in
    // metres.
    ElementId hostType(ElementId category, const char* family, const char* name, double thickness, Color color,
                       double jointSpacing = 0)
    {
        const Construction construction{meters(thickness), color, meters(jointSpacing)};
        return m_document.add<HostType>(category, family, name, construction).getId();
    }

    // The result refers to an element in the document, and some callers keep its address in a
    // member, so these symbols must stay there for the whole build.
    const FamilySymbol& symbol(ElementId category, const char* family, FamilyForm form, const XYZ& size, Color color)
    {
        const FamilyShape shape{form, meters(size.x), meters(size.y), meters(size.z), color};
        // The name gives millimetres, width by height for an opening and width by depth for other
        // shapes: a window of 1.6 x 0.2 x 1.4 becomes "1600 x 1400", a sofa of 2.3 x 0.9 x 0.8
        // becomes "2300 x 900". This tells types of one family apart, such as the two beds.
        const AString name =
            AString::format("%.0f x %.0f", size.x * 1000, (shape.isOpening() ? size.z : size.y) * 1000);
        return m_document.add<FamilySymbol>(category, family, name, shape);
    }

    const FamilySymbol& windowType(double width, double height)
    {
        return symbol(CAT_Windows, "Casement Window", FamilyForm::Window, {width, 0.2, height}, charcoal);
    }

    void addBeam()
    {
        const auto& timber = symbol(CAT_StructuralFraming, "Timber Beam", FamilyForm::Box, {3.0, 0.12, 0.24}, oak);
        m_house.beam = place(m_house.groundLevel, {{timber, at(14.5, 1.0)}}).front();
    }

    const FamilySymbol& furnitureType(const char* family, FamilyForm form, const XYZ& size, Color color)
    {
        return symbol(CAT_Furniture, family, form, size, color);
    }

    // Start and end are in document units already, while the height is in metres and is converted
    // here.
    Wall& wall(ElementId type, ElementId level, const XYZ& start, const XYZ& end, double height)
    {
        return m_document.add<Wall>(type, level, Segment{start, end}, meters(height));
    }

    /// South, east, north and west, running counter-clockwise, so that the inside is on their left.
    std::array<Wall*, 4> outerWalls(ElementId type, ElementId level, double height)
    {
        // Points on the centre lines of the walls; the outer faces lie half a thickness further
        // out. The modulo below closes the ring: the fourth wall, with i = 3, runs from the last
        // corner back to the first.
        const XYZ corners[] = {at(0, 0), at(houseWidth, 0), at(houseWidth, houseDepth), at(0, houseDepth)};
        std::array<Wall*, 4> walls{};
        for (std::size_t i = 0; i < walls.size(); ++i)
            walls[i] = &wall(type, level, corners[i], corners[(i + 1) % walls.size()], height);
        // A loop of its own, because a wall is joined to the one after it, which has to exist by
        // then. The last joint is that of the west wall with the south wall.
        for (std::size_t i = 0; i < walls.size(); ++i)
            Wall::join(*walls[i], *walls[(i + 1) % walls.size()]);
        return walls;
    }

    /// `position` is the x, or for a wall that runs north or south the y, of the middle of the opening.
    FamilyInstance& insert(const FamilySymbol& type, const Wall& host, double position, double sill = 0)
    {
        // Projecting onto the wall's direction drops the coordinate across the wall and takes
        // account of which way it runs. The north wall starts at x = 12 and runs west, so a
        // position of 9.4 gives (9.4 - 12) * -1 = 2.6 m from its start. This holds only for walls
        // parallel to x or y; on a slanting wall both coordinates would count.
        const XYZ along = host.getLine().direction();
        const double distance = (at(position, position) - host.getLine().start).dot(along);
        auto& instance = m_document.add<FamilyInstance>(type, host, distance, meters(sill));
        const bool isDoor = type.getCategoryId() == CAT_Doors;
        // Doors and windows are numbered apart, over both storeys and in the order of the calls:
        // the front door is D1, the living room window W1. Whatever is not a door counts as a
        // window. A call put in between shifts the marks of those after it.
        const AString mark = isDoor ? AString::format("D%d", ++m_doorCount) : AString::format("W%d", ++m_windowCount);
        instance.setParam(Param::mark.getId(), mark);
        return instance;
    }

    // The ids come back in the order of the list, so front() is the first piece named. Turns are
    // converted from degrees here, but positions must come from at().
    Arr<ElementId> place(ElementId level, std::initializer_list<Placing> placings)
    {
        Arr<ElementId> ids;
        for (const auto& [type, position, turn] : placings)
            ids.push_back(m_document.add<FamilyInstance>(type, level, position, radians(turn)).getId());
        return ids;
    }

    // The boundary must be in document units, the offset in metres. The offset gives the height of
    // the floor's top above the level, and the thickness goes down from there: 0.25 m at offset 0
    // reaches -0.25.
    Floor& slab(ElementId type, ElementId level, Face boundary, double offset = 0)
    {
        auto& floor = m_document.add<Floor>(type, level, std::move(boundary));
        floor.setBaseOffset(meters(offset));
        return floor;
    }

    // A roof with a pitch of 0: the segment is its middle line and the span its full width, half
    // to each side. It needs m_canopyType, which addFloorsAndRoofs() sets just before its own
    // call.
    Roof& flatRoof(const XYZ& from, const XYZ& to, double span)
    {
        auto& roof = m_document.add<Roof>(m_canopyType, m_house.groundLevel, Segment{from, to}, meters(span), 0);
        // Also the height at which the veranda's posts end: they are 2.58 m long and stand on a
        // deck at -0.03 m.
        roof.setBaseOffset(meters(2.55));
        return roof;
    }

    void addLevelsAndGrids()
    {
        auto& levelType = m_document.add<ElementType>();
        levelType.setCategoryId(CAT_Levels);
        levelType.setFamilyName("Level");
        levelType.setName("Storey");
        m_house.groundLevel = m_document.add<Level>("Level 1", 0).getId();
        m_house.upperLevel = m_document.add<Level>("Level 2", meters(storeyHeight)).getId();
        for (const ElementId level : {m_house.groundLevel, m_house.upperLevel})
            m_document.getElement(level)->setTypeId(levelType.getId());

        const ElementId type = m_document.add<AnnotationType>(CAT_Grids, "Grid", "Bubble", millimeters(4)).getId();
        // Lettered lines run north at a fixed x, the numbered ones below run west at a fixed y.
        // They pass the outer centre lines by 1 m where they start and by 1.3 m where they end.
        for (const auto& [name, x] : {std::pair{"A", 0.0}, {"B", hallWest}, {"C", hallEast}, {"D", houseWidth}}) {
            const ElementId id = m_document.add<Grid>(type, name, Segment{at(x, -1), at(x, houseDepth + 1.3)}).getId();
            // Invalid only on the first pass, so the id of line A is the one kept.
            if (!m_house.gridA.isValid())
                m_house.gridA = id;
        }
        for (const auto& [name, y] : {std::pair{"1", 0.0}, {"2", crossWall}, {"3", houseDepth}})
            m_document.add<Grid>(type, name, Segment{at(houseWidth + 1, y), at(-1.3, y)});
    }

    // Keeps the garden out of the plan: siteSlab() puts its floors into CAT_Site, and the trees
    // and shrubs are in CAT_Planting. The deck is an ordinary floor and is not hidden by this.
    ElementId storeyPlan(const char* name, ElementId level)
    {
        auto& plan = m_document.add<DBViewPlan>(name, level);
        plan.setViewScale(75);
        plan.setCategoryHidden(CAT_Site, true);
        plan.setCategoryHidden(CAT_Planting, true);
        return plan.getId();
    }

    void addViews()
    {
        m_house.groundPlan = storeyPlan("Level 1", m_house.groundLevel);
        m_house.upperPlan = storeyPlan("Level 2", m_house.upperLevel);

        auto& site = m_document.add<DBViewPlan>("Site", m_house.groundLevel);
        // Above the ridge, at about 8.5 m, and above the trees, at 7.25 m, so the plan looks down
        // on the roof instead of cutting through the house.
        site.setCutHeight(meters(12));
        site.setViewScale(150);
        site.setCategoryHidden(CAT_Grids, true);
        m_house.sitePlan = site.getId();

        m_house.view3d = m_document.add<DBView3d>("House").getId();
        m_house.optionView = m_document.add<DBView3d>("Veranda Option").getId();
        m_house.cutawayView = m_document.add<DBView3d>("Cutaway").getId();
    }

    void addGroundStorey()
    {
        const ElementId level = m_house.groundLevel;
        const ElementId masonry =
            hostType(CAT_Walls, "Basic Wall", "Rendered Masonry 300", outerWallThickness, offWhite);
        m_partitionType = hostType(CAT_Walls, "Basic Wall", "Partition 120", 0.12, Color::rgb(0xebe9e4));

        const auto [south, east, north, west] = outerWalls(masonry, level, storeyHeight);
        // Inner walls end below the upper floor, at 3 - 0.25 = 2.75 m; the outer walls take the
        // full storey height.
        const double clear = storeyHeight - slabThickness;
        const Wall& hall =
            wall(m_partitionType, level, at(hallWest, innerFace), at(hallWest, houseDepth - innerFace), clear);
        // Starts at y = 2.6 and not at the south wall, which leaves the hall open to the living
        // room.
        wall(m_partitionType, level, at(hallEast, 2.6), at(hallEast, houseDepth - innerFace), clear);
        // Ends at the west face of the hall partition, half of its 0.12 m short of the centre
        // line.
        wall(m_partitionType, level, at(innerFace, crossWall), at(hallWest - 0.06, crossWall), clear);

        const auto& entrance =
            symbol(CAT_Doors, "Entrance Door", FamilyForm::Door, {1.1, 0.2, 2.3}, Color::rgb(0x2f6b73));
        const auto& sliding = symbol(CAT_Doors, "Sliding Door", FamilyForm::GlazedDoor, {3.4, 0.2, 2.3}, charcoal);
        // This type and the two window types are kept in members because addUpperStorey() inserts
        // them again.
        m_innerDoor = &symbol(CAT_Doors, "Flush Door", FamilyForm::Door, {0.9, 0.2, 2.1}, oak);
        m_window = &windowType(1.6, 1.4);
        m_smallWindow = &windowType(0.8, 1.4);

        m_house.frontDoor = insert(entrance, *south, 5.1).getId();
        const ElementId terraceDoor = insert(sliding, *east, 2.7).getId();
        // The two doors lie 0.8 m to either side of the cross wall at y = 4.6, one for the study
        // and one for the utility room. Flipping the hand of one makes them mirror each other.
        insert(*m_innerDoor, hall, 3.8).setHandFlipped(true);
        insert(*m_innerDoor, hall, 5.4);
        m_house.livingWindow = insert(windowType(3.2, 1.8), *south, 9.4, 0.5).getId();
        const ElementId studyWindow = insert(*m_window, *south, 2, 0.9).getId();
        insert(*m_smallWindow, *east, 6.3, 0.9);
        insert(*m_window, *north, 9.4, 1);
        insert(*m_smallWindow, *north, 4.9, 0.9);
        insert(*m_smallWindow, *west, 6.3, 0.9);
        insert(*m_window, *west, 2.3, 0.9);

        m_house.southWall = south->getId();
        m_house.eastWall = east->getId();
        m_house.northWall = north->getId();
        m_house.westWall = west->getId();
        m_house.hallWall = hall.getId();

        const auto& doorTag = m_document.add<AnnotationType>(CAT_DoorTags, "Door Tag", "Mark", millimeters(2.5));
        const auto& windowTag = m_document.add<AnnotationType>(CAT_WindowTags, "Window Tag", "Mark", millimeters(2.5));
        // The tags belong to the ground plan, so that view must exist by now. Offsets are metres
        // in the model and point away from the house: south for the openings in the south wall,
        // east for the terrace door.
        const auto tag = [this](const AnnotationType& type, ElementId tagged, const XYZ& offset) {
            return m_document.add<IndependentTag>(type, m_house.groundPlan, tagged, offset).getId();
        };
        m_house.frontDoorTag = tag(doorTag, m_house.frontDoor, at(0, -0.65));
        tag(doorTag, terraceDoor, at(1, 0));
        tag(windowTag, m_house.livingWindow, at(0, -0.65));
        tag(windowTag, studyWindow, at(0, -0.65));
    }

    void addUpperStorey()
    {
        const ElementId level = m_house.upperLevel;
        const ElementId timber =
            hostType(CAT_Walls, "Basic Wall", "Larch Boarding 300", outerWallThickness, larch, 0.2);
        const auto [south, east, north, west] = outerWalls(timber, level, upperWallHeight);
        // The ridge runs from west to east, so these two walls carry the gables. The height is
        // taken over half the depth out to the outer face: 4.15 * tan(32°) is about 2.59 m. The
        // tip is then 5.49 m above Level 2, where the slopes set up in addFloorsAndRoofs() meet.
        for (Wall* gable : {east, west})
            gable->setGableHeight(meters(houseDepth / 2 + innerFace) * std::tan(radians(roofPitch)));

        // The return type is spelled out because the lambda would otherwise return a copy, and
        // insert() needs the wall that is in the document as its host.
        const auto partition = [&](const XYZ& start, const XYZ& end) -> const Wall& {
            return wall(m_partitionType, level, start, end, upperWallHeight);
        };
        const Wall& westSide = partition(at(hallWest, innerFace), at(hallWest, houseDepth - innerFace));
        const Wall& eastSide = partition(at(hallEast, innerFace), at(hallEast, houseDepth - innerFace));
        partition(at(innerFace, crossWall), at(hallWest - 0.06, crossWall));
        partition(at(hallEast + 0.06, crossWall), at(houseWidth - innerFace, crossWall));

        insert(*m_innerDoor, westSide, 3.8).setHandFlipped(true);
        insert(*m_innerDoor, westSide, 5.4);
        // Both doors in this wall keep clear of the stairwell, which runs from y = 2.8 to 6.8:
        // their openings reach from 0.45 to 1.35 and from 6.85 to 7.75.
        insert(*m_innerDoor, eastSide, 0.9).setFacingFlipped(true);
        FamilyInstance& northDoor = insert(*m_innerDoor, eastSide, 7.3);
        northDoor.setFacingFlipped(true);
        northDoor.setHandFlipped(true);

        const struct {
            const FamilySymbol* type;
            const Wall* host;
            double position;
        } windows[] = {{m_window, south, 2},        {m_smallWindow, south, 5.1}, {m_window, south, 9.4},
                       {m_window, east, 2.3},       {m_window, east, 5.9},       {m_window, north, 9.4},
                       {m_smallWindow, north, 4.9}, {m_smallWindow, west, 6.3},  {m_window, west, 2.3}};
        // The marks run on from the seven windows of the ground storey, so these become W8 to W16
        // in the order of the table.
        for (const auto& [type, host, position] : windows)
            insert(*type, *host, position, 0.8);
    }

    void addFloorsAndRoofs()
    {
        const ElementId concrete =
            hostType(CAT_Floors, "Floor", "Polished Concrete 250", slabThickness, Color::rgb(0xcbc7bf));
        const ElementId boards =
            hostType(CAT_Floors, "Floor", "Oak on Joists 250", slabThickness, Color::rgb(0xdcc39b), 0.2);
        // The ground slab ends 0.12 m outside the centre lines, 3 cm behind the outer faces of the
        // walls.
        const double plinth = innerFace - 0.03;
        m_house.groundFloor = slab(concrete, m_house.groundLevel,
                                   Face::rectangle(at(-plinth, -plinth), at(houseWidth + plinth, houseDepth + plinth)))
                                  .getId();
        const Outline inside{at(innerFace, innerFace), at(houseWidth - innerFace, houseDepth - innerFace)};
        // Exactly the plan of the 1 x 4 m stair that furnishGroundStorey() centres on (6.24, 4.8).
        // Stair, opening and the railings upstairs have to be moved together. The east edge, 6.74,
        // is the face of the hall's east partition.
        const Outline stairwell{at(5.74, 2.8), at(6.74, 6.8)};
        slab(boards, m_house.upperLevel, Face::rectangleWithOpenings(inside, {&stairwell, 1}));
        // The step at the front door, 5 cm below the floor inside. It is centred on x = 5.1, like
        // the door, and is as wide as the 2.4 m canopy over it.
        slab(concrete, m_house.groundLevel, Face::rectangle(at(3.9, -1.5), at(6.3, -innerFace)), -0.05);

        constexpr double overhang = 0.45;
        // Measured from the centre lines, so the roof stands 0.45 m beyond the outer faces on all
        // four sides.
        constexpr double reach = innerFace + overhang;
        const ElementId zinc = hostType(CAT_Roofs, "Basic Roof", "Standing Seam 200", 0.2, Color::rgb(0x66707a), 0.5);
        const Segment ridge{at(-reach, houseDepth / 2), at(houseWidth + reach, houseDepth / 2)};
        auto& roof =
            m_document.add<Roof>(zinc, m_house.upperLevel, ridge, meters(houseDepth + 2 * reach), radians(roofPitch));
        // The offset is the height of the eaves. Over the overhang the slope rises by 0.45 *
        // tan(32°), about 0.28 m, so a start at 2.62 m brings it to 2.9 m, the top of the wall,
        // just at the outer face.
        roof.setBaseOffset(meters(upperWallHeight - overhang * std::tan(radians(roofPitch))));
        m_house.roof = roof.getId();

        m_canopyType = hostType(CAT_Roofs, "Basic Roof", "Canopy 120", 0.12, Color::rgb(0x66707a));
        flatRoof(at(5.1, -innerFace), at(5.1, -1.1), 2.4);
    }

    void furnishGroundStorey()
    {
        const auto& stair = symbol(CAT_Stairs, "Straight Stair", FamilyForm::Stair, {1, 4, storeyHeight}, oak);
        const auto& counter =
            symbol(CAT_Casework, "Counter", FamilyForm::Counter, {4.2, 0.6, 0.9}, Color::rgb(0x7d9a8c));
        const auto& sofa = furnitureType("Sofa", FamilyForm::Sofa, {2.3, 0.9, 0.8}, Color::rgb(0x5f7f9e));
        const auto& lowTable = furnitureType("Coffee Table", FamilyForm::Table, {1.1, 0.6, 0.4}, oak);
        // This type and the next four are kept in members for furnishUpperStorey() and
        // addTableWithChairs().
        m_armchair = &furnitureType("Armchair", FamilyForm::Sofa, {0.85, 0.85, 0.8}, Color::rgb(0xc9805b));
        m_table = &furnitureType("Table", FamilyForm::Table, {1.8, 0.9, 0.75}, oak);
        m_chair = &furnitureType("Chair", FamilyForm::Chair, {0.44, 0.46, 0.85}, Color::rgb(0x8a6a48));
        m_cupboard = &furnitureType("Cupboard", FamilyForm::Box, {1.8, 0.55, 1.1}, oak);
        m_vanity = &symbol(CAT_Casework, "Counter", FamilyForm::Counter, {1.8, 0.6, 0.9}, offWhite);

        const ElementId level = m_house.groundLevel;
        m_house.sofa = place(level, {{sofa, at(9.4, 3.05)}}).front();
        // Pieces along a wall are placed by their depth: the counter, 0.6 m deep at y = 7.53,
        // reaches 7.83, 2 cm short of the inner face at 7.85. A change of size therefore needs a
        // change of position.
        place(level, {{stair, at(6.24, 4.8)},
                      {counter, at(9.4, 7.53)},
                      {lowTable, at(9.4, 1.8)},
                      {*m_armchair, at(7.9, 1.6), 90},
                      {*m_table, at(2, 0.75)},
                      {*m_chair, at(2, 1.5)},
                      {*m_cupboard, at(1.4, 4.25)},
                      {*m_vanity, at(2, 7.53)}});

        auto& groupType = m_document.add<ElementType>();
        groupType.setCategoryId(CAT_SysModelGroups);
        groupType.setFamilyName("Model Group");
        groupType.setName("Dining Set");
        // The group is made first, since its members are attached by writing its id into each of
        // them. The second dining set, on the deck, is left ungrouped.
        m_house.diningGroup = m_document.add<ElementGroup>(groupType.getId()).getId();
        for (const ElementId member : addTableWithChairs(at(9.4, 5.6)))
            m_document.getElement(member)->setGroupId(m_house.diningGroup);
    }

    // A chair is 0.46 m deep and stands 0.58 m from the middle, so its front edge is at 0.35 m, 10
    // cm under the edge of the 0.9 m deep table. The two on the south side are turned to face it.
    // The height of the centre carries over to all five pieces, which puts the outdoor set on the
    // lower deck.
    Arr<ElementId> addTableWithChairs(const XYZ& center)
    {
        return place(m_house.groundLevel, {{*m_table, center},
                                           {*m_chair, center + at(-0.42, 0.58)},
                                           {*m_chair, center + at(0.42, 0.58)},
                                           {*m_chair, center + at(-0.42, -0.58), 180},
                                           {*m_chair, center + at(0.42, -0.58), 180}});
    }

    void furnishUpperStorey()
    {
        const auto& doubleBed = furnitureType("Bed", FamilyForm::Bed, {1.8, 2.1, 0.9}, Color::rgb(0x7d9a8c));
        const auto& singleBed = furnitureType("Bed", FamilyForm::Bed, {1, 2.1, 0.9}, Color::rgb(0xd2a24c));
        const auto& bath = symbol(CAT_PlumbingFixtures, "Bath", FamilyForm::Bath, {1.7, 0.75, 0.55}, offWhite);
        const auto& railing = symbol(CAT_Railings, "Railing", FamilyForm::Railing, {4, 0.05, 1}, charcoal);
        const auto& shortRailing = symbol(CAT_Railings, "Railing", FamilyForm::Railing, {1.05, 0.05, 1}, charcoal);
        // The railings guard the stairwell to the west and south. The long one, 0.05 m thick and
        // turned along y, fills x from 5.69 to 5.74, up to the edge of the opening. To the east
        // stands a wall, and the north side stays open.
        place(m_house.upperLevel, {{doubleBed, at(9.6, 3.47)},
                                   {*m_cupboard, at(7.15, 3.4), 90},
                                   {*m_armchair, at(11.1, 0.9), 225},
                                   {singleBed, at(1.3, 3.47)},
                                   {*m_cupboard, at(3.65, 1.3), -90},
                                   {singleBed, at(10.75, 7.2), -90},
                                   {*m_cupboard, at(7.15, 5.65), 90},
                                   {bath, at(1.05, 7.45)},
                                   {*m_vanity, at(1.5, 4.98), 180},
                                   {railing, at(5.715, 4.8), 90},
                                   {shortRailing, at(6.215, 2.775)}});
    }

    // Makes a type of its own on each call. The new floor is then moved into the site category,
    // without which storeyPlan() would not hide it.
    Floor& siteSlab(const char* name, double thickness, Color color, double joints, const Face& boundary, double top)
    {
        Floor& floor =
            slab(hostType(CAT_Site, "Ground", name, thickness, color, joints), m_house.groundLevel, boundary, top);
        floor.setCategoryId(CAT_Site);
        return floor;
    }

    void addGarden()
    {
        Floor& lawn =
            siteSlab("Lawn", 0.3, Color::rgb(0xa3bb85), 0, Face::rectangle(at(-5.2, -5), at(18.6, 11.7)), groundHeight);
        lawn.setPinned(true);
        m_house.lawn = lawn.getId();
        // 5 cm thick with its top raised by as much, so the paving lies on the lawn and not in it.
        siteSlab("Paving", 0.05, Color::rgb(0xd6d1c5), 0.6, Face::rectangle(at(4.4, -5), at(5.8, -1.5)),
                 groundHeight + 0.05);

        const auto& lime = symbol(CAT_Planting, "Lime Tree", FamilyForm::Tree, {4.6, 4.6, 7.5}, Color::rgb(0x6f9a5a));
        const auto& apple = symbol(CAT_Planting, "Apple Tree", FamilyForm::Tree, {3, 3, 4.2}, Color::rgb(0x8cae5f));
        const auto& shrub = symbol(CAT_Planting, "Shrub", FamilyForm::Tree, {1.1, 1.1, 1.1}, Color::rgb(0x5d8a56));
        // The shrubs use the tree form, and sinking them by 0.3 m, the thickness of the lawn,
        // hides its lowest part.
        constexpr double sunken = groundHeight - 0.3;
        place(m_house.groundLevel, {{lime, at(-2.6, 9.1, groundHeight), 20},
                                    {lime, at(16, 9.2, groundHeight), 130},
                                    {apple, at(-3, -2.6, groundHeight), 70},
                                    {shrub, at(0.8, -1.1, sunken)},
                                    {shrub, at(1.9, -1.2, sunken), 100},
                                    {shrub, at(3, -1.1, sunken), 200},
                                    {shrub, at(7.1, -1.1, sunken), 50}});
    }

    void addTerraceOptions()
    {
        // 3 cm below the floor inside. With 0.22 m of decking the underside comes to -0.25, the
        // top of the lawn.
        constexpr double deckTop = -0.03;
        constexpr double west = houseWidth + innerFace;
        const ElementId decking = hostType(CAT_Floors, "Floor", "Decking 220", 0.22, Color::rgb(0xc7a57c), 0.15);
        // The deck and the table on it are given no design option; only the pergola and the parts
        // of the veranda are.
        slab(decking, m_house.groundLevel, Face::rectangle(at(west, -innerFace), at(16.2, 5.4)), deckTop);
        addTableWithChairs(at(14.4, 2.6, deckTop));

        const ElementId set = m_document.add<DesignOptionSet>("Terrace").getId();
        m_house.primaryOption = m_document.add<DesignOption>("Pergola", set).getId();
        m_house.secondaryOption = m_document.add<DesignOption>("Veranda", set).getId();

        const auto& pergola = symbol(CAT_GenericModel, "Pergola", FamilyForm::Pergola, {4.7, 3.4, 2.8}, offWhite);
        m_house.pergola = place(m_house.groundLevel, {{pergola, at(14.2, 2.6, deckTop), 90}}).front();
        m_document.getElement(m_house.pergola)->setDesignOptionId(m_house.primaryOption);

        const auto& post = symbol(CAT_Columns, "Steel Post", FamilyForm::Box, {0.12, 0.12, 2.58}, charcoal);
        Arr<ElementId> veranda =
            place(m_house.groundLevel, {{post, at(15.9, 0.15, deckTop)}, {post, at(15.9, 5.1, deckTop)}});
        // With its middle at y = 2.625 and a span of 5.55 the roof covers the deck exactly, from
        // -0.15 to 5.4. It joins the posts in the list so that the loop below gives all three
        // parts the same option.
        m_house.verandaRoof = veranda.emplace_back(flatRoof(at(west, 2.625), at(16.2, 2.625), 5.55).getId());
        for (const ElementId id : veranda)
            m_document.getElement(id)->setDesignOptionId(m_house.secondaryOption);
        m_document.getElement<DBView>(m_house.optionView)->setShownDesignOptionId(m_house.secondaryOption);
    }

    void nameRooms()
    {
        const ElementId heading =
            m_document.add<AnnotationType>(CAT_TextNotes, "Text", "Room Name", millimeters(2.8)).getId();
        const ElementId remark =
            m_document.add<AnnotationType>(CAT_TextNotes, "Text", "Note", millimeters(2.2)).getId();
        // The origins are fixed points and do not follow the walls, so a moved partition may call
        // for a moved name.
        const struct {
            ElementId plan;
            XYZ origin;
            const char* name;
        } rooms[] = {{m_house.groundPlan, at(1.6, 2.8), "Study"},     {m_house.groundPlan, at(1.4, 6.3), "Utility"},
                     {m_house.groundPlan, at(5.1, 2.1), "Hall"},      {m_house.groundPlan, at(9, 1.05), "Living"},
                     {m_house.groundPlan, at(7.15, 6.85), "Kitchen"}, {m_house.upperPlan, at(1.1, 1.6), "Bedroom 2"},
                     {m_house.upperPlan, at(1.3, 6.35), "Bathroom"},  {m_house.upperPlan, at(4.85, 1.7), "Landing"},
                     {m_house.upperPlan, at(8.6, 1.6), "Bedroom 1"},  {m_house.upperPlan, at(8.6, 5.9), "Bedroom 3"}};
        for (const auto& [plan, origin, name] : rooms)
            m_document.add<TextNote>(heading, plan, origin, name);
        m_house.note = m_document
                           .add<TextNote>(remark, m_house.groundPlan, at(12.7, -0.55),
                                          "Larch deck, laid level with\nthe living room floor.")
                           .getId();
    }

    void frameViews()
    {
        for (const ElementId id : {m_house.view3d, m_house.optionView, m_house.cutawayView}) {
            auto* view = m_document.getElement<DBView>(id);
            // The eye is written without at() because it states a direction, from above and the
            // south-east; fitCamera() below then frames the model.
            view->setViewScale(150);
            view->setCamera({.eye = {0.75, -1, 0.4}, .up = XYZ::basisZ()});
        }
        // Reaches only the views that exist by now. Those added later see to their own cameras,
        // and the cutaway's is replaced in addClipBox().
        for (const ElementId id : m_document.getAllDBViews())
            m_document.getElement<DBView>(id)->fitCamera();
    }

    void addPerspective()
    {
        auto& view = m_document.add<DBView3d>("Approach");
        // Eye and target are equally high, so the line of sight is level and upright edges stay
        // upright in the picture. Moving the window up by 2.5 m brings the house into the frame
        // without tilting the camera. The crop, from -4.5 to 9.5 m, has its middle at the same
        // height, and the 18 m window leaves 2 m above and below it.
        view.setCamera({.eye = at(19, -14, 1.7),
                        .target = at(7, 3, 1.7),
                        .up = XYZ::basisZ(),
                        .perspective = true,
                        .windowCenter = {0, meters(2.5)},
                        .windowHeight = meters(18),
                        .crop = Outline{at(-11, -4.5, 0), at(11, 9.5, 0)}});
        m_house.perspectiveView = view.getId();
    }

    SunTime localTime(int year, int month, int day, int hour, int minute = 0)
    {
        // The clock comes from the document, so the site has to be added before the first call, as
        // addSunStudies() does.
        return SiteLocation::clockOf(m_document).compose(year, month, day, hour, minute, 0);
    }

    // Sets what the four kinds have in common. Intervals and lighting angles apply to some of them
    // only, so the caller looks the settings up by the returned id and adds those.
    ElementId study(const char* name, SunAndShadowType type, SunTime start, SunTime end)
    {
        auto& settings = m_document.add<SunAndShadowSettings>(name, type);
        settings.setStartDateAndTime(start);
        settings.setEndDateAndTime(end);
        settings.fitToModel();
        return settings.getId();
    }

    /// A site in Helsinki, a study of each kind, and a view that shows the still one with its shadows.
    void addSunStudies()
    {
        m_house.site = m_document.add<SiteLocation>(60.1699, 24.9384, "Europe/Helsinki").getId();
        // A still study is a single moment, so its start and end are equal.
        m_house.stillStudy =
            study("Summer Afternoon", SunAndShadowType::Still, localTime(2024, 6, 21, 15), localTime(2024, 6, 21, 15));
        m_house.singleDayStudy =
            study("Midsummer Day", SunAndShadowType::SingleDay, localTime(2024, 6, 21, 6), localTime(2024, 6, 21, 21));
        m_document.getElement<SunAndShadowSettings>(m_house.singleDayStudy)
            ->setTimeInterval(SunStudyTimeInterval::OneHour);
        // Summer time begins in Helsinki between these two days, so start and end differ in their
        // distance from UTC. Composing each from its own date allows for that, where adding a
        // fixed number of hours would not.
        m_house.multiDayStudy =
            study("Spring Fortnight", SunAndShadowType::MultiDay, localTime(2024, 3, 20, 9), localTime(2024, 4, 3, 17));
        m_document.getElement<SunAndShadowSettings>(m_house.multiDayStudy)
            ->setTimeInterval(SunStudyTimeInterval::OneDay);
        m_house.lightingStudy = study("Light from the South-West", SunAndShadowType::Lighting,
                                      localTime(2024, 6, 21, 12), localTime(2024, 6, 21, 12));
        auto& lighting = *m_document.getElement<SunAndShadowSettings>(m_house.lightingStudy);
        // Degrees clockwise from north, which makes 225 the south-west of the study's name.
        lighting.setLightingAzimuth(225);
        lighting.setLightingAltitude(35);

        auto& view = m_document.add<DBView3d>("Sun Study");
        // The view is given one study of each kind. setKind() follows the loop, so the still one
        // is shown whatever the order in the list.
        for (const ElementId id :
             {m_house.stillStudy, m_house.singleDayStudy, m_house.multiDayStudy, m_house.lightingStudy})
            ViewSunStudy::useStudy(view, id);
        ViewSunStudy::setKind(view, SunAndShadowType::Still);
        ViewSunStudy::setCastShadows(view, true);
        ViewSunStudy::setShowSunPath(view, true);
        view.setCamera({.eye = {0.55, -1, 0.55}, .up = XYZ::basisZ()});
        m_house.sunStudyView = view.getId();
        // The view is newer than the last regeneration, so the document is regenerated before the
        // camera is fitted.
        m_document.regenerate();
        view.fitCamera();
    }

    /// Takes the roof and half of the upper storey off.
    void addClipBox()
    {
        // The top, at 4.6 m, is 1.6 m above Level 2 and so cuts through the upper windows, which
        // reach from 0.8 to 2.2 m above their floor. The camera below is framed on these same
        // bounds and replaces the one from frameViews(), so this step has to come after that.
        const Outline bounds{at(-1.5, -1.5, -0.6), at(13.5, 9.5, 4.6)};
        auto& box = m_document.add<ModelClipBox>(m_house.cutawayView, bounds);
        box.setName("Clip Box");
        m_house.clipBox = box.getId();
        m_document.getElement<DBView>(m_house.cutawayView)->setCamera(Camera::showing(bounds, {0.6, -1, 1}, 1.4));
    }

    void addSheet()
    {
        auto& sheet = m_document.add<DBViewSheet>("A101", "Plans and View");
        sheet.setProjectName("Larch House");
        m_house.sheet = sheet.getId();

        const ElementId type = m_document.add<ViewportAttributes>("Viewport", "With Title", true).getId();
        m_document.add<ViewportAttributes>("Viewport", "Without Title", false);
        // Here x and y are millimetres on the paper and give the middle of the viewport.
        const auto show = [&](ElementId view, double x, double y) {
            const XYZ center{millimeters(x), millimeters(y)};
            return m_document.add<Viewport>(type, sheet, *m_document.getElement<DBView>(view), center).getId();
        };
        m_house.planViewport = show(m_house.groundPlan, 165, 318);
        Element& upper = *m_document.getElement(show(m_house.upperPlan, 445, 318));
        // Lines the two plans up on the sheet by the locations they really have, not by the
        // centres asked for. Only y changes, and both viewports must have a location.
        upper.move({0, m_document.getElement(m_house.planViewport)->getLocation()->y - upper.getLocation()->y, 0});
        show(m_house.sitePlan, 150, 140);
        show(m_house.view3d, 430, 140);
    }

    void addCallout()
    {
        const auto& parent = *m_document.getElement<DBViewPlan>(m_house.upperPlan);
        // Takes in the bathroom with the walls around it, from (-0.5, 4.2) to (4.4, 8.5): 0.5 m
        // beyond the centre lines of the outer walls and 0.4 m beyond those of the partitions.
        m_house.callout = Section::addCallout(parent, "Bathroom Detail", at(-0.5, crossWall - 0.4),
                                              at(hallWest + 0.4, houseDepth + 0.5))
                              .getId();
        m_document.regenerate();
    }

    /// The living room and the deck, cut out of the ground plan.
    void addDependentPlan()
    {
        const auto& primary = *m_document.getElement<DBViewPlan>(m_house.groundPlan);
        DBView& living = duplicateView(primary, false);
        living.setName(AString::loadString(ResourceId("IDS_SAMPLE_DEPENDENT_PLAN_NAME")));
        living.setFact(primaryViewId, primary.getId());
        // A copy, so nothing below reaches the view until setCamera() is called.
        Camera camera = living.getCamera();
        // Crop and window are measured along the view's own axes, so the corners of the region are
        // taken from the model into the view by the inverse of the camera's frame.
        const Trf toView = camera.frame().inverse();
        const Outline region = Outline::between(toView.transformPoint(at(hallEast - 0.5, -1.5)),
                                                toView.transformPoint(at(houseWidth + 2.5, crossWall + 0.5)));
        camera.crop = region;
        camera.windowCenter = {region.center().x, region.center().y};
        // A region 6.6 m high gets a window of 8.58 m, which leaves room around the crop.
        camera.windowHeight = region.size().y * 1.3;
        living.setCamera(camera);
        // build() itself does not regenerate the document after this step, so the view is brought
        // up to date here.
        living.regenerate();
        m_house.dependentPlan = living.getId();
    }

    /// Round the garden at eye level, looking at the house.
    void addWalkthrough()
    {
        auto& view = m_document.add<DBView3d>(AString::loadString(ResourceId("IDS_SAMPLE_WALKTHROUGH_NAME")));
        view.setFact(viewIsWalkthrough, true);
        view.setCamera({.eye = at(-4, -5, 1.7), .target = at(6, 4, 1.7), .up = XYZ::basisZ(), .perspective = true});
        view.regenerate();
        m_house.walkthrough = view.getId();

        // The same point as the camera's target above. The key points share its height, so the
        // gaze stays level all the way round.
        const XYZ lookedAt = at(houseWidth / 2, houseDepth / 2, 1.7);
        WalkthroughPath path;
        for (const XYZ& point :
             {at(-4, -5, 1.7), at(6, -7, 1.7), at(16, -4, 1.7), at(17, 6, 1.7), at(10, 13, 1.7), at(-3, 12, 1.7)}) {
            path.keyPoints.push_back(point);
            // Both lists must stay equally long, one direction for each point. The directions are
            // not normalised: at (-4, -5) it is (10, 9, 0) in metres.
            path.lookDirections.push_back(lookedAt - point);
        }
        kindCast<Viewer3d>(view.getViewer())->setWalkthroughPath(path);
        m_document.regenerate();
    }

    ADocument& m_document;
    // Filled in step by step and returned by value; an id means nothing until the step that sets
    // it has run.
    SampleHouse m_house;
    ElementId m_partitionType;
    ElementId m_canopyType;
    // These point to symbols in the document and are null until the ground storey's steps have set
    // them; later steps dereference them without a check.
    const FamilySymbol* m_innerDoor = nullptr;
    const FamilySymbol* m_window = nullptr;
    const FamilySymbol* m_smallWindow = nullptr;
    const FamilySymbol* m_table = nullptr;
    const FamilySymbol* m_chair = nullptr;
    const FamilySymbol* m_armchair = nullptr;
    const FamilySymbol* m_cupboard = nullptr;
    const FamilySymbol* m_vanity = nullptr;
    int m_doorCount = 0;
    int m_windowCount = 0;
};

} // namespace

SampleHouse buildSampleHouse(ADocument& document)
{
    // Lives until the function returns, so it covers the tracking set up below as well as the
    // house.
    const UnrecordedChangeScope building(document);
    const SampleHouse house = HouseBuilder(document).build();
    // After the house, so that the ids of its elements stay those of earlier samples.
    UniqueElementsTracking::ensureFor(document);
    return house;
}

} // namespace tlv
