// IFC and STEP files, read by the libraries behind the translation framework, from small files written here.

#include "Bedrock/Hooks/UIIFun.h"
#include "Samples/SampleHouse.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocumentExchange.h"
#include "TalvoDB/Document/PrintExportEvents.h"
#include "TalvoDB/ExportShim/IFCCategoryClasses.h"
#include "TalvoDB/ExportShim/IFCCategoryTableLookup.h"
#include "TalvoDB/ExportShim/IFCParameterSchemas.h"
#include "TalvoDB/ExternalData/GxpExchangeOptions.h"
#include "TalvoDB/GxpTalvoCore/IfcImportRules.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Shapes/FreeShape.h"
#include "TestBase/ScratchFolder.h"
#include "TestModel/ExchangeFixtures.h"
#include "TestModel/ModelFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

namespace tlv {
namespace {

using Type = GxpCADSystemFileType;

// Checks use EXPECT because ASSERT returns without a value and so does not compile in a function
// that returns a string.
std::string gzipped(const std::string& text)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The bound is asked for after the stream is set up, so it allows for the gzip wrapper. With
    // that much room a single deflate call with Z_FINISH can complete the stream, and no loop is
    // needed.
    std::string out(deflateBound(&stream, text.size()), '\0');
    // zlib declares its input pointer without const unless told otherwise, but deflate does not
    // write through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    // The buffer was sized for the worst case; what lies past total_out is padding and must not
    // reach the file.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Joins the outlines of all meshes. An object without meshes gives back the outline as it was
// constructed.
Outline boxOf(const gxp::ExchangeObject& object)
{
    Outline box;
    for (const Mesh& mesh : object.meshes)
        box.add(mesh.outline());
    return box;
}

// Returns the first object whose class matches exactly, or null. The pointer leads into the model
// passed in, so the model has to outlive it.
const gxp::ExchangeObject* objectOfClass(const gxp::ExchangeModel& model, std::string_view ifcClass)
{
    for (const gxp::ExchangeObject& object : model.objects)
        if (object.className == ifcClass)
            return &object;
    return nullptr;
}

TEST(ExchangeSolids, AnIfcFileComesInUprightInMetresWithClassNameAndGlobalId)
{
    const ScratchFolder folder;
    const std::string path = folder.write("small.ifc", fixtures::smallIfc()).native();
    const auto model = gxp::formatOf(Type::IFC).read(path);
    ASSERT_TRUE(model) << model.error().message;
    ASSERT_EQ(model->objects.size(), 2u) << "the room is left out";
    const gxp::ExchangeObject* wall = objectOfClass(*model, "IfcWallStandardCase");
    ASSERT_NE(wall, nullptr);
    // The id is the GlobalId in the 22-character form that IFC files use, not expanded to
    // hexadecimal.
    EXPECT_EQ(wall->id, "3vB2YO$MX4xv5uCqZZG05x");
    EXPECT_EQ(wall->name, "FrontWall");
    EXPECT_EQ(wall->category, "Walls");
    const Outline box = boxOf(*wall);
    EXPECT_NEAR(box.size().x, 4, 1e-6);
    EXPECT_NEAR(box.size().y, 0.2, 1e-6);
    EXPECT_NEAR(box.size().z, 2.5, 1e-6) << "the height is Z again";
    EXPECT_NEAR(box.min.z, 0, 1e-6);
    const gxp::ExchangeObject* proxy = objectOfClass(*model, "IfcBuildingElementProxy");
    ASSERT_NE(proxy, nullptr);
    // The default rules give a proxy no category; the import test further down shows such an
    // object landing in the generic models.
    EXPECT_EQ(proxy->category, "");

    // A table that claims a class decides for it; the default rules decide for the rest.
    const auto claimed = gxp::readIfc(
        path, GxpIFCImportRules::makeCategoryRuleProvider([](std::string_view ifcClass) -> std::optional<std::string> {
            if (ifcClass == "IfcBuildingElementProxy")
                return "Furniture";
            return std::nullopt;
        }));
    ASSERT_TRUE(claimed);
    EXPECT_EQ(objectOfClass(*claimed, "IfcBuildingElementProxy")->category, "Furniture");
    EXPECT_EQ(objectOfClass(*claimed, "IfcWallStandardCase")->category, "Walls");
}

TEST(ExchangeSolids, AStepFileInEachOfItsWrappingsConvertsToMetres)
{
    const ScratchFolder folder;
    // The first entry spells out the pair type because the braced entries after it have no type to
    // deduce one from. The plain text comes under two extensions, and the third file holds the
    // same text compressed.
    for (const auto& [file, bytes] : {std::pair<const char*, std::string>{"tet.step", fixtures::smallStep},
                                      {"tet.stp", fixtures::smallStep},
                                      {"tet.stpz", gzipped(fixtures::smallStep)}}) {
        SCOPED_TRACE(file);
        const std::string path = folder.write(file, bytes).native();
        // The new extension is added to the whole file name, so tet.step and tet.stp get separate
        // outputs instead of sharing tet.gxpx.
        const std::string out = (folder / (std::string(file) + ".gxpx")).native();
        ASSERT_EQ(GxpDataConverter::dbgUseGxpToConvertBetweenFormats(Type::STEP, path, Type::GxpXML, out),
                  Err::Success);
        const auto model = gxp::formatOf(Type::GxpXML).read(out);
        ASSERT_TRUE(model) << model.error().message;
        ASSERT_EQ(model->objects.size(), 1u);
        // Four triangles are the faces of a tetrahedron, so no face was lost or split on the way.
        EXPECT_EQ(model->objects.front().meshes.front().triangles.size(), 4u);
        const Outline box = boxOf(model->objects.front());
        EXPECT_NEAR(box.size().x, 1, 1e-6);
        EXPECT_NEAR(box.size().z, 1, 1e-6);
    }
}

TEST(ExchangeSolids, CutOffWrongSchemaAndDamagedFilesAreRefusedNamingTheCause)
{
    const ScratchFolder folder;
    const std::string ifc = fixtures::smallIfc();
    const std::string zipped = gzipped(fixtures::smallStep);
    // The cut at "#70=" relies on the fixture having such an entity: otherwise find returns npos,
    // substr keeps the whole text, and the file is not cut at all. Both cut text files lack the
    // closing marker, which is what their message names. The garbled file does have the marker, so
    // it gets past that check and fails on its data instead.
    const struct {
        Type type;
        const char* file;
        std::string bytes;
        const char* cause;
    } cases[] = {
        {Type::IFC, "cut.ifc", ifc.substr(0, ifc.find("#70=")), "END-ISO-10303-21;"},
        {Type::IFC, "four.ifc", fixtures::smallIfc("IFC4"), "schema IFC4"},
        {Type::IFC, "noschema.ifc", "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n",
         "names no schema"},
        {Type::IFC, "other.ifc", "<ifc/>", "not an exchange file"},
        {Type::IFC, "empty.ifc", "", "empty"},
        {Type::STEP, "cut.step", std::string(fixtures::smallStep).substr(0, 300), "END-ISO-10303-21;"},
        {Type::STEP, "cut.stpz", zipped.substr(0, zipped.size() / 2), "compressed data is damaged"},
        {Type::STEP, "garbled.step", "ISO-10303-21;\nDATA;\n#1=NONSENSE(;\nENDSEC;\nEND-ISO-10303-21;\n",
         "STEP data is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto read = gxp::formatOf(c.type).read(folder.write(c.file, c.bytes).native());
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().message.find(std::string("\"") + c.file + "\""), std::string::npos)
            << read.error().message;
        EXPECT_NE(read.error().message.find(c.cause), std::string::npos) << read.error().message;
    }
}

// Adds nothing to its base; the subclass gives the tests below a suite name of their own.
class ExchangeEvents : public HouseExchangeTest {};

TEST_F(ExchangeEvents, TheDocumentKeepsItsOwnIfcClassOfACategory)
{
    const AString path(folder.write("small.ifc", fixtures::smallIfc()).native());
    EXPECT_EQ(IFCCategoryClasses::classOf(*document, CAT_Furniture), "IfcFurnishingElement");
    document.edit([&] {
        EXPECT_TRUE(IFCCategoryClasses::setClassOf(*document, CAT_Furniture, "IfcBuildingElementProxy"));
        // An id that is no category is refused, and the edit goes on.
        EXPECT_FALSE(IFCCategoryClasses::setClassOf(*document, ElementId(-1), "IfcWall"));
    });
    const FilePath saved = folder / "classes.tlx";
    ASSERT_TRUE(saveModel(*document, saved));
    const Stored<ADocument*> reopened = openModel(saved);
    ASSERT_TRUE(reopened);
    const TestDocument again(*reopened);
    // The class set before saving is read from the file, while the walls, which were never set,
    // still answer with the default.
    EXPECT_EQ(IFCCategoryClasses::classOf(*again, CAT_Furniture), "IfcBuildingElementProxy");
    EXPECT_EQ(IFCCategoryClasses::classOf(*again, CAT_Walls), "IfcWallStandardCase");

    // The proxy of the file now lands among the furniture.
    GxpIFCImportOptions options(GxpIFCImportRules::makeCategoryRuleProvider(IFCCategoryTableLookup(*again).asLookup()));
    Arr<ElementId> ids;
    again.edit([&] { ids = ADocumentExchange::import(*again, path, options); });
    Set<ElementId> categories;
    for (const ElementId id : ids)
        categories.insert(again->getElement<FreeShape>(id)->getCategoryId());
    // The lookup runs the table backwards, from class to category. Since furniture now claims the
    // proxy class, the proxy becomes furniture; with an unchanged table, as in the next test, it
    // is a generic model.
    EXPECT_EQ(categories, (Set<ElementId>{CAT_Walls, CAT_Furniture}));
}

TEST_F(ExchangeEvents, AnIfcImportLandsInTheCategoriesOfTheDocumentsTable)
{
    const AString path(folder.write("small.ifc", fixtures::smallIfc()).native());
    const IFCCategoryTableLookup lookup(document->getCategoryTable());
    EXPECT_EQ(lookup.categoryOf("IfcWallStandardCase"), "Walls");
    EXPECT_EQ(lookup.categoryOf("IfcSpace"), std::nullopt);
    GxpIFCImportOptions options(GxpIFCImportRules::makeCategoryRuleProvider(lookup.asLookup()));
    Arr<ElementId> ids;
    document.edit([&] { ids = ADocumentExchange::import(*document, path, options); });
    // The file also holds a room. Its class has no category in the table, and no element is made
    // for it.
    ASSERT_EQ(ids.size(), 2u);
    Set<ElementId> categories;
    for (const ElementId id : ids)
        categories.insert(document->getElement<FreeShape>(id)->getCategoryId());
    EXPECT_EQ(categories, (Set<ElementId>{CAT_Walls, CAT_GenericModel}));
    EXPECT_TRUE(told.empty());
}

TEST_F(ExchangeEvents, AnExportIsAnnouncedCanBeCancelledAndIsReported)
{
    // The handlers hold references to this list and to the flag, so both are declared before the
    // connections and destroyed after them.
    Arr<std::string> heard;
    bool cancelIt = true;
    const Connection before = observe<FileExportingEventArgs>([&](FileExportingEventArgs& event) {
        EXPECT_EQ(event.getExportKind(), ExportKind::GxpXML);
        EXPECT_EQ(event.getViewElementIds(), Arr<ElementId>{house.view3d});
        heard.push_back("exporting");
        if (cancelIt)
            event.cancel();
    });
    const Connection after = observe<const FileExportedEventArgs>([&](const FileExportedEventArgs& event) {
        heard.push_back("exported " + std::filesystem::path(event.getFilePath()).filename().string() +
                        (event.hasSucceeded() ? " ok" : " failed"));
    });
    GxpXMLExportOptions options;
    options.setViewId(house.view3d);
    const AString here(folder.path().native());
    EXPECT_FALSE(ADocumentExchange::exportToGxpXML(*document, here, "cancelled.gxpx", options));
    EXPECT_FALSE(std::filesystem::exists((folder / "cancelled.gxpx").native()));
    cancelIt = false;
    EXPECT_TRUE(ADocumentExchange::exportToGxpXML(*document, here, "house.gxpx", options));
    EXPECT_FALSE(ADocumentExchange::exportToGxpXML(*document, AString((folder / "none").native()), "x.gxpx", options));
    // The cancelled export is heard once, since no "exported" event follows a cancel. The good one
    // is heard twice. The one into a missing folder is also heard twice, because a failed write is
    // still reported, with its outcome.
    EXPECT_EQ(heard, (Arr<std::string>{"exporting", "exporting", "exported house.gxpx ok", "exporting",
                                       "exported x.gxpx failed"}));
    EXPECT_EQ(told.size(), 1u) << "only the failed write is told; a cancelled export is its canceller's to tell";
}

TEST(IFCParameterSchemas, TheShippedSchemasLoadInTheBackgroundAndADroppedFutureDoesNotWait)
{
    const VauntUnitsAdapter units = IFCParameterSchemas::loadSchemas().get();
    EXPECT_EQ(units.kindOf("Qto_WallBaseQuantities", "Length"), VauntUnitsAdapter::Kind::Length);
    // None stands for a property the schemas know but that has no unit to convert; nullopt on the
    // next line stands for one they do not list.
    EXPECT_EQ(units.kindOf("Pset_WallCommon", "IsExternal"), VauntUnitsAdapter::Kind::None);
    EXPECT_EQ(units.kindOf("Pset_WallCommon", "Colour"), std::nullopt);
    // One square metre is 3.28084 squared, or 10.7639, square feet.
    EXPECT_NEAR(VauntUnitsAdapter::toModelUnits(VauntUnitsAdapter::Kind::Area, 1), 10.7639, 1e-4);

    // The worker blocks on a pipe that nobody writes yet; dropping the future must not wait for it.
    const ScratchFolder folder;
    const FilePath pipe = folder / "schemas.json";
    ASSERT_EQ(mkfifo(pipe.native().c_str(), 0600), 0);
    // The returned future dies at the end of this statement. One from std::async would wait in its
    // destructor, and since the pipe gets its writer only further down, the test would hang here.
    IFCParameterSchemas::loadSchemasFrom(pipe);
    {
        // Opening a pipe for writing waits for a reader, so getting past this line shows that the
        // worker is still alive after its future was dropped. The end of the block closes the
        // pipe, which gives the worker its end of file.
        std::ofstream writer(pipe.native());
        writer << R"({"units": {"IfcLengthMeasure": "furlongs"}, "propertySets": {}})";
    }
    std::future<VauntUnitsAdapter> damaged = IFCParameterSchemas::loadSchemasFrom(folder.write("bad.json", "{"));
    try {
        // Loading fails on the worker, and the exception is carried by the future and thrown again
        // here. The call that started the load does not throw it.
        damaged.get();
        ADD_FAILURE() << "a damaged file was read";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("bad.json"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace tlv
