/*
 * Checks that shapes written to text files read back the same, and that damaged files are refused
 * with a reason or still give shapes that can be drawn. The fixture saves and loads single nodes,
 * while vertex files hold blocks of points that are read as faces or as curves. Faces read that
 * way go on to a factory, which builds a solid and reports when it had to settle for less. The
 * last test damages good files at random and holds whatever is accepted against isSound().
 */
#include "ShapeKit/ShapeFiles.h"
#include "Bedrock/Files/FileUtil.h"
#include "TestBase/Mutator.h"
#include "TestBase/ScratchFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace tlv {
namespace {

using testing::HasSubstr;

/// The six faces of the unit cube, each of one loop looking outwards.
FaceSet unitCube()
{
    FaceSet faces;
    for (const Face& face : Geometry::box({{0, 0, 0}, {1, 1, 1}}).faces)
        faces.push_back(face);
    return faces;
}

class ShapeFilesTest : public testing::Test {
protected:
    // A failed save is recorded and the load goes ahead, so the caller must test the result before
    // using it.
    Expected<Owner<ShapeNode>, AString> roundTrip(const ShapeNode& node, const char* name)
    {
        const FilePath path = scratch / name;
        EXPECT_EQ(DbgGeometryObjectFileOperator::saveGNodeToFile(node, path), Err::Success);
        return DbgGeometryObjectFileOperator::loadGNodeFromFile(path);
    }

    // Gives the reader's error for this text, or the word "read" if it was accepted. That word
    // contains none of the expected reasons, so a file wrongly accepted fails the test. The file
    // name matters too, since several reasons quote it.
    AString refusal(const std::string& text)
    {
        const FilePath path = scratch / "damaged.txt";
        FileUtil::memoryToFile(text, path);
        const Expected<Owner<ShapeNode>, AString> loaded = DbgGeometryObjectFileOperator::loadGNodeFromFile(path);
        return loaded ? AString("read") : loaded.error();
    }

    ScratchFolder scratch;
};

TEST_F(ShapeFilesTest, GeometryMeshAndGroupReadBackAsWritten)
{
    ShapeNode geometry;
    geometry.kind = ShapeNodeClass::Geometry;
    geometry.solid = Geometry::box({{0, 0, 0}, {2, 1, 0.5}});
    // One category for each face, so the list read back has to match in length as well as in
    // order.
    geometry.faceCategories.assign(geometry.solid.faces.size(), ElementId(-2000011));
    const auto solid = roundTrip(geometry, "box.tgeom");
    // An assertion, as the lines below dereference the result; on failure it prints the reader's
    // reason.
    ASSERT_TRUE(solid) << solid.error().utf8();
    EXPECT_EQ((*solid)->kind, ShapeNodeClass::Geometry);
    EXPECT_NEAR((*solid)->solid.volume(), 1.0, 1e-12);
    EXPECT_EQ((*solid)->solid.edges.size(), 12u);
    EXPECT_EQ((*solid)->faceCategories, geometry.faceCategories);

    ShapeNode mesh;
    mesh.kind = ShapeNodeClass::PolyMesh;
    mesh.mesh = Mesh::ellipsoid({{0, 0, 0}, {1, 1, 1}}, 8);
    // Three different values, one of them negative, show that none is lost or swapped with
    // another.
    mesh.meshRefs = {ElementId(12), ElementId(3), ElementId(-1)};
    const auto readMesh = roundTrip(mesh, "ball.tmesh");
    ASSERT_TRUE(readMesh) << readMesh.error().utf8();
    EXPECT_EQ((*readMesh)->mesh.vertices, mesh.mesh.vertices);
    EXPECT_EQ((*readMesh)->mesh.triangles, mesh.mesh.triangles);
    EXPECT_EQ((*readMesh)->meshRefs, mesh.meshRefs);

    ShapeNode group;
    group.kind = ShapeNodeClass::Group;
    auto curve = std::make_unique<ShapeNode>();
    curve->kind = ShapeNodeClass::Curve;
    curve->points = {{0, 0, 0}, {1, 0.1, 0}, {2, 0, 0}};
    curve->tag = 4;
    auto point = std::make_unique<ShapeNode>();
    point->kind = ShapeNodeClass::Point;
    point->points = {{1, 1, 1}};
    point->reference = ElementId(7);
    group.attachSubNode(std::move(curve));
    // An empty place in a group is kept. The file has to record it, so that three sub-nodes come
    // back and the point is still the third.
    group.attachSubNode(nullptr);
    group.attachSubNode(std::move(point));
    const auto readGroup = roundTrip(group, "marks.tgroup");
    ASSERT_TRUE(readGroup) << readGroup.error().utf8();
    ASSERT_EQ((*readGroup)->subNodes.size(), 3u);
    EXPECT_EQ((*readGroup)->subNodes[0]->points, group.subNodes[0]->points);
    EXPECT_EQ((*readGroup)->subNodes[0]->tag, 4);
    EXPECT_EQ((*readGroup)->subNodes[1], nullptr);
    EXPECT_EQ((*readGroup)->subNodes[2]->reference, ElementId(7));
}

TEST_F(ShapeFilesTest, ADamagedFileIsRefusedWithItsLine)
{
    const struct {
        const char* text;
        const char* reason;
    } damaged[] = {
        {"", "ends where the name of its kind should be"},
        {"talvo-geometry 2\n", "no shape file of version 1"},
        {"talvo-drawing 1\n", "\"talvo-drawing\" is no kind"},
        {"talvo-geometry 1\nface 1\nloop 3\n0 0 0\n1 0 0\n", "Line 3 of damaged.txt: the count 3 is more"},
        {"talvo-geometry 1\nface 1\nloop 999999999\n0 0 0\n", "Line 3 of damaged.txt: the count 999999999 is more"},
        {"talvo-geometry 1\nface 1\nloop 3\n0 0 0\n1 nan 0\n0 1 0\n", "Line 5 of damaged.txt: \"nan\" is no finite"},
        {"talvo-geometry 1\nface 1\nloop 2\n0 0 0\n1 0 0\n", "at least three points"},
        {"talvo-geometry 1\n", "at least one face"},
        {"talvo-mesh 1\nrefs 0 0 0\nvertices 1\n0 0 0\ntriangles 1\n0 0 1\n", "names a vertex that the mesh lacks"},
        {"talvo-mesh 1\nrefs 0 0 0\nvertices -1\n", "\"-1\" is no whole number"},
        {"talvo-group 1\ncircle 3\n", "\"circle\" is no node of a group"},
        {"talvo-group 1\ncurve 1\n0 0 0\n", "at least two points"},
    };
    // A part of the message is compared, so the wording around it may change.
    for (const auto& [text, reason] : damaged)
        EXPECT_THAT(refusal(text).utf8(), HasSubstr(reason)) << text;
    EXPECT_THAT(DbgGeometryObjectFileOperator::loadGNodeFromFile(scratch / "gone.tgeom").error().utf8(),
                HasSubstr("gone.tgeom cannot be read"));
}

TEST_F(ShapeFilesTest, AVertexFileGivesFacesThatCloseUpOrCurvesWithTheirGaps)
{
    const FilePath path = scratch / "cube.tvtx";
    std::vector<std::vector<XYZ>> blocks;
    // The faces have a single loop, so the first loop is the whole outline and becomes one block.
    for (const Face& face : unitCube())
        blocks.push_back(face.loops.front());
    ASSERT_EQ(DbgGeometryObjectFileOperator::saveVertexFile(blocks, path), Err::Success);

    FaceSet faces;
    // The output that is not null picks the reading: here the blocks become faces, and further
    // down, with the last argument set instead, curves.
    ASSERT_EQ(TessShapeFactory::dbgReadFaceSetOrCurvesFromVertexFile(path, false, &faces, nullptr), Err::Success);
    TessShapeFactory factory;
    factory.addFaceSet(faces);
    OwnerArr<ShapeNode> nodes;
    // Both flags start as true, so the build has to clear them itself for the checks below to
    // pass.
    bool notAsAsked = true;
    bool dropped = true;
    std::vector<std::string> issues;
    ASSERT_EQ(factory.build(TessBuildMode::Solid, nodes, notAsAsked, dropped, issues), Err::Success);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_FALSE(notAsAsked);
    EXPECT_FALSE(dropped);
    EXPECT_NEAR(nodes.front()->solid.volume(), 1.0, 1e-12);

    // Five faces do not close up, and a face without area is left out.
    TessShapeFactory open;
    FaceSet five(faces.begin(), faces.end() - 1);
    // Its three points lie on one line, so it has no area and must be left out, which the flag for
    // dropped faces reports. The missing sixth side is reported by the other flag.
    five.push_back(Face{{Loop{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}});
    open.addFaceSet(five);
    nodes.clear();
    // Still a success: a solid that cannot be closed is no error, and the caller learns of it from
    // the flags and the issues.
    ASSERT_EQ(open.build(TessBuildMode::Solid, nodes, notAsAsked, dropped, issues), Err::Success);
    EXPECT_TRUE(notAsAsked);
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(issues.empty());

    // As curves: a block of one point is a gap; closed curves end where they began.
    ASSERT_EQ(DbgGeometryObjectFileOperator::saveVertexFile(
                  {{{0, 0, 0}, {1, 0, 0}}, {{5, 5, 5}}, {{0, 1, 0}, {1, 1, 0}}}, path),
              Err::Success);
    // Closing a curve repeats its first point at the end, so the two points of the third block
    // become three.
    for (const bool closed : {false, true}) {
        OwnerArr<ShapeNode> curves;
        ASSERT_EQ(TessShapeFactory::dbgReadFaceSetOrCurvesFromVertexFile(path, closed, nullptr, &curves), Err::Success);
        ASSERT_EQ(curves.size(), 3u);
        // The gap stays in the list as a null, so the curves after it keep their places.
        EXPECT_EQ(curves[1], nullptr);
        EXPECT_EQ(curves[2]->points.size(), closed ? 3u : 2u);
    }
    // Promises two points and holds one, so the reader must refuse it and name the file in its
    // reason.
    FileUtil::memoryToFile("talvo-vertices 1\npoints 2\n0 0 0\n", path);
    AString reason;
    EXPECT_EQ(TessShapeFactory::dbgReadFaceSetOrCurvesFromVertexFile(path, false, &faces, nullptr, &reason),
              Err::BadInput);
    EXPECT_THAT(reason.utf8(), HasSubstr("cube.tvtx"));
}

bool isFinite(const XYZ& point)
{
    // False for an infinite coordinate as well as for one that is not a number.
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

/// What a reader hands over can be drawn: finite points everywhere, faces of three points or more, and triangles
/// that name vertices of their mesh.
bool isSound(const ShapeNode& node)
{
    for (const Face& face : node.solid.faces) {
        for (const Loop& loop : face.loops) {
            if (loop.size() < 3 || !std::ranges::all_of(loop, isFinite))
                return false;
        }
    }
    for (const auto& triangle : node.mesh.triangles) {
        // Corners are indices into the vertices, so with 4 vertices the highest valid one is 3.
        if (std::ranges::any_of(triangle, [&](auto corner) { return corner >= node.mesh.vertices.size(); }))
            return false;
    }
    if (!std::ranges::all_of(node.mesh.vertices, isFinite) || !std::ranges::all_of(node.points, isFinite))
        return false;
    // Groups can hold groups, hence the recursion. A null is an allowed gap and counts as sound.
    return std::ranges::all_of(node.subNodes, [](const Owner<ShapeNode>& sub) { return !sub || isSound(*sub); });
}

TEST_F(ShapeFilesTest, DamagedCopiesOfEachKindAreReadSoundOrRefusedWithAReason)
{
    ShapeNode geometry;
    geometry.kind = ShapeNodeClass::Geometry;
    geometry.solid = Geometry::box({{0, 0, 0}, {2, 1, 0.5}});
    geometry.faceCategories.assign(geometry.solid.faces.size(), ElementId(-2000011));
    ShapeNode mesh;
    mesh.kind = ShapeNodeClass::PolyMesh;
    mesh.mesh = Mesh::ellipsoid({{0, 0, 0}, {1, 1, 1}}, 4);
    ShapeNode group;
    auto curve = std::make_unique<ShapeNode>();
    curve->kind = ShapeNodeClass::Curve;
    curve->points = {{0, 0, 0}, {1, 0.1, 0}, {2, 0, 0}};
    group.attachSubNode(std::move(curve));
    // The gap puts the record of an empty place into the good file, so damage can reach that as
    // well.
    group.attachSubNode(nullptr);
    Arr<std::string> goods;
    for (const auto& [node, name] : {std::pair{&geometry, "box.tgeom"}, {&mesh, "ball.tmesh"}, {&group, "m.tgroup"}}) {
        ASSERT_EQ(DbgGeometryObjectFileOperator::saveGNodeToFile(*node, scratch / name), Err::Success);
        // The samples are what the writer itself produced, so they follow the format when it
        // changes.
        goods.push_back(FileUtil::readFile(scratch / name).value());
    }
    std::vector<std::vector<XYZ>> blocks;
    for (const Face& face : unitCube())
        blocks.push_back(face.loops.front());
    ASSERT_EQ(DbgGeometryObjectFileOperator::saveVertexFile(blocks, scratch / "cube.tvtx"), Err::Success);
    const std::string vertices = FileUtil::readFile(scratch / "cube.tvtx").value();

    Mutator mutator;
    const FilePath damaged = scratch / "damaged.txt";
    for (int round = Mutator::rounds(300); round > 0; --round) {
        // Starts from an undamaged text each round, picked from the three kinds, so the damage of
        // earlier rounds does not add up.
        FileUtil::memoryToFile(mutator.damage(goods[mutator.below(goods.size())]), damaged);
        const Expected<Owner<ShapeNode>, AString> read = DbgGeometryObjectFileOperator::loadGNodeFromFile(damaged);
        // Either outcome is fine as long as it is a complete one: a sound shape, or a reason that
        // names the file.
        if (read)
            ASSERT_TRUE(isSound(**read));
        else
            ASSERT_THAT(read.error().utf8(), HasSubstr("damaged.txt"));

        FileUtil::memoryToFile(mutator.damage(vertices), damaged);
        FaceSet faces;
        OwnerArr<ShapeNode> curves;
        AString reason;
        // Even rounds read the vertex file as faces, odd ones as closed curves. The output not
        // asked for is passed as null and its list stays empty, so both loops below can run either
        // way.
        const bool asFaces = round % 2 == 0;
        if (TessShapeFactory::dbgReadFaceSetOrCurvesFromVertexFile(
                damaged, !asFaces, asFaces ? &faces : nullptr, asFaces ? nullptr : &curves, &reason) == Err::Success) {
            for (const Face& face : faces)
                ASSERT_TRUE(std::ranges::all_of(face.loops.front(), isFinite));
            // This inner name hides the result of the shape file above. A null here is a gap
            // between curves.
            for (const Owner<ShapeNode>& read : curves)
                ASSERT_TRUE(!read || isSound(*read));
        } else {
            ASSERT_THAT(reason.utf8(), HasSubstr("damaged.txt"));
        }
    }
}

} // namespace
} // namespace tlv
