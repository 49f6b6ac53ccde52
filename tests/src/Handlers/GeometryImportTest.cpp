/*
 * Writes small geometry files of each supported kind, imports them through the commands and checks
 * the free shape that results, or the warning when nothing may be created. The import helper
 * queues the file, runs the command and returns the ids of the free shapes in the document, so an
 * empty answer means that the document gained none. A warning log stands ready around each import,
 * and the text of the warning is part of what is tested.
 */
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Resources/FreeShapeCommandIds.h"
#include "ShapeKit/ShapeFiles.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Shapes/FreeShape.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/WarningLog.h"

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

namespace Files = DbgGeometryObjectFileOperator;

// Gives a node with nothing but its kind; callers fill in points or text after attaching it,
// through the last entry of subNodes.
Owner<ShapeNode> nodeOf(ShapeNodeClass kind)
{
    auto node = std::make_unique<ShapeNode>();
    node->kind = kind;
    return node;
}

class GeometryImportTest : public AppTest {
protected:
    /// Runs the import of `id` on the file; the free shapes of the document afterwards.
    Arr<ElementId> import(CoreId id, const FilePath& path)
    {
        dialogs.chooseFile(path.asAString());
        // The command reports Done even when the file is refused, so success has to be read from
        // the shapes and the warnings.
        EXPECT_EQ(command(id), CommandOutcome::Done);
        return document().idsOf<FreeShape>();
    }

    const FreeShape& shape(ElementId id) { return *document().getElement<FreeShape>(id); }

    // Opened with the fixture, because import and shape both work on the active document.
    ADocument& project = openDocument();
    ScratchFolder folder;
    DialogScript dialogs;
};

TEST_F(GeometryImportTest, EachKindOfFileBecomesOneFreeShapeInOneUndoStep)
{
    ShapeNode geometry;
    geometry.kind = ShapeNodeClass::Geometry;
    // The sides are 3, 2 and 1, which gives the volume of 6 that is checked after the import.
    geometry.solid = Geometry::box({{0, 0, 0}, {3, 2, 1}});
    // One category for each face, so the length is taken from the solid and not written as a
    // number.
    geometry.faceCategories.assign(geometry.solid.faces.size(), ElementId(-2000011));
    ASSERT_EQ(Files::saveGNodeToFile(geometry, folder / "box.tgeom"), Err::Success);

    ShapeNode mesh;
    mesh.kind = ShapeNodeClass::PolyMesh;
    mesh.mesh = Mesh::ellipsoid({{5, 0, 0}, {6, 1, 1}}, 8);
    mesh.meshRefs = {ElementId(4), ElementId(5), ElementId(6)};
    ASSERT_EQ(Files::saveGNodeToFile(mesh, folder / "ball.tmesh"), Err::Success);

    ShapeNode group;
    group.kind = ShapeNodeClass::Group;
    group.attachSubNode(nodeOf(ShapeNodeClass::Curve));
    group.subNodes.back()->points = {{0, 5, 0}, {3, 5, 0}};
    group.attachSubNode(nodeOf(ShapeNodeClass::Point));
    group.subNodes.back()->points = {{1, 6, 0}};
    ASSERT_EQ(Files::saveGNodeToFile(group, folder / "marks.tgroup"), Err::Success);

    std::vector<std::vector<XYZ>> cube;
    // The first loop of a box face is its whole outline, so six loops of corners describe the
    // cube.
    for (const Face& face : Geometry::box({{0, 0, 3}, {1, 1, 4}}).faces)
        cube.push_back(face.loops.front());
    ASSERT_EQ(Files::saveVertexFile(cube, folder / "cube.tvtx"), Err::Success);
    // Three runs of points: a triangle, a lone point and a segment. The lone point makes no curve,
    // so the places 0 and 2 remain and 1 is the gap.
    ASSERT_EQ(Files::saveVertexFile({{{0, 9, 0}, {1, 9, 0}, {1, 10, 0}}, {{7, 7, 7}}, {{0, 11, 0}, {2, 11, 0}}},
                                    folder / "lines.tvtx"),
              Err::Success);

    const struct {
        CoreId command;
        const char* file;
        const char* kindWord;
    } imports[] = {
        {FreeShapeCmd::ImportGeometry, "box.tgeom", "geometry"},
        {FreeShapeCmd::ImportMesh, "ball.tmesh", "mesh"},
        {FreeShapeCmd::ImportGroup, "marks.tgroup", "group"},
        {FreeShapeCmd::ImportFaceSetFromVertices, "cube.tvtx", "geometry"},
        {FreeShapeCmd::ImportCurvesFromVertices, "lines.tvtx", "group"},
        {FreeShapeCmd::ImportClosedCurvesFromVertices, "lines.tvtx", "group"},
    };
    // The same lines.tvtx is imported twice, once open and once closed.
    for (const auto& [id, file, kindWord] : imports) {
        WarningLog warnings; // the gap in lines.tvtx is warned of
        const Arr<ElementId> shapes = import(id, folder / file);
        ASSERT_EQ(shapes.size(), 1u) << file;
        const FreeShape& made = shape(shapes.front());
        EXPECT_EQ(made.getCategoryId(), CAT_GenericModel);
        // The name holds the full path, the external id the file name alone, and the external
        // source the word for the kind.
        EXPECT_EQ(made.getName(), (folder / file).asAString());
        EXPECT_EQ(made.getExternalId(), AString(file));
        EXPECT_EQ(made.getExternalSource(), AString(kindWord));
        EXPECT_NE(made.getGRep(), nullptr) << file;
        if (id == FreeShapeCmd::ImportGeometry) {
            EXPECT_NEAR(made.solids().front().volume(), 6.0, 1e-9);
        }
        if (id == FreeShapeCmd::ImportFaceSetFromVertices) {
            // The cube's side is 1, so a volume of 1 shows that the loose faces were joined into a
            // closed solid.
            EXPECT_NEAR(made.solids().front().volume(), 1.0, 1e-9);
        }
        if (id == FreeShapeCmd::ImportGroup) {
            EXPECT_EQ(made.curves().size(), 1u);
            EXPECT_EQ(made.points().size(), 1u);
        }
        if (id == FreeShapeCmd::ImportCurvesFromVertices || id == FreeShapeCmd::ImportClosedCurvesFromVertices) {
            // The curves present, tagged with their places in the file; closed ones come back to their starts.
            ASSERT_EQ(made.curves().size(), 2u);
            Arr<int> tags{made.curves()[0].tag, made.curves()[1].tag};
            // Sorted first, so the test does not depend on the order in which the curves are kept.
            std::ranges::sort(tags);
            EXPECT_THAT(tags, ElementsAre(0, 2));
            // The triangle has three points, and closing it repeats the first as a fourth. The
            // segment has two when open, so only the triangle can match 3 there.
            const std::size_t corners = id == FreeShapeCmd::ImportClosedCurvesFromVertices ? 4 : 3;
            EXPECT_TRUE(std::ranges::any_of(
                made.curves(), [&](const FreeShapeCurve& curve) { return curve.points.size() == corners; }));
            EXPECT_THAT(warnings.take(), ElementsAre("And where is my curve? Strange."));
        }
        // One undo has to take the shape away entirely, which also leaves the document empty for
        // the next round.
        command(Cmd::EditUndo);
        EXPECT_THAT(document().idsOf<FreeShape>(), IsEmpty()) << file;
    }
}

TEST_F(GeometryImportTest, WhatCannotBeImportedCreatesNothing)
{
    ShapeNode group;
    group.kind = ShapeNodeClass::Group;
    group.attachSubNode(nodeOf(ShapeNodeClass::Text));
    group.subNodes.back()->text = "A label";
    ASSERT_EQ(Files::saveGNodeToFile(group, folder / "label.tgroup"), Err::Success);
    // label.tgroup is already on disk, so the same group can be reused with its sub node emptied
    // for the second file.
    group.subNodes.back() = nullptr;
    ASSERT_EQ(Files::saveGNodeToFile(group, folder / "gap.tgroup"), Err::Success);
    // The text promises one vertex and ends before giving it.
    FileUtil::memoryToFile("talvo-mesh 1\nrefs 0 0 0\nvertices 1\n", folder / "cut.tmesh");
    std::vector<std::vector<XYZ>> open;
    for (const Face& face : Geometry::box({{0, 0, 0}, {1, 1, 1}}).faces)
        open.push_back(face.loops.front());
    // Five of the six faces remain, so they cannot enclose a volume.
    open.pop_back();
    ASSERT_EQ(Files::saveVertexFile(open, folder / "open.tvtx"), Err::Success);
    // A vertex file with no runs is written without error; it is the import that objects. Faces
    // and curves each have their own wording for it.
    ASSERT_EQ(Files::saveVertexFile({}, folder / "none.tvtx"), Err::Success);

    const struct {
        CoreId command;
        const char* file;
        const char* warning;
    } refused[] = {
        {FreeShapeCmd::ImportGroup, "label.tgroup",
         "Group contains a sub node which is not a curve or a point. Should not be the case"},
        {FreeShapeCmd::ImportGroup, "gap.tgroup", "Group contains an empty sub node. Should not be the case"},
        {FreeShapeCmd::ImportMesh, "cut.tmesh", "Was not able to load a gnode. Sad"},
        {FreeShapeCmd::ImportFaceSetFromVertices, "open.tvtx",
         "The face set was built but the output is doubtfull. Sad"},
        {FreeShapeCmd::ImportFaceSetFromVertices, "none.tvtx", "An empty face set - not a crime, but suspicious"},
        {FreeShapeCmd::ImportCurvesFromVertices, "none.tvtx", "No curves to display - not a crime, but suspicious"},
        {FreeShapeCmd::ImportCurvesFromVertices, "cut.tmesh", "Vertex file is too troubled to process. Sad"},
    };
    for (const auto& [id, file, warning] : refused) {
        WarningLog warnings;
        EXPECT_THAT(import(id, folder / file), IsEmpty()) << file;
        // The list must match whole, so a second warning for the same file would fail as well.
        EXPECT_THAT(warnings.take(), ElementsAre(warning)) << file;
    }

    // Dismissing the file dialog also ends in Done, without a shape.
    dialogs.dismiss();
    EXPECT_EQ(command(FreeShapeCmd::ImportGeometry), CommandOutcome::Done);
    EXPECT_THAT(document().idsOf<FreeShape>(), IsEmpty());
}

} // namespace
} // namespace tlv
