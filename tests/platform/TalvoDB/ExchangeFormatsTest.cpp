/*
 * Sends a small model through the writer and the reader that formatOf returns for a file type, and
 * compares what comes back with what went in. The same calls are then given damaged, foreign and
 * unsupported files, where the result must hold an error whose message names the file and the
 * cause. Files live in a scratch folder of the test, so the fixed file names do not collide
 * between tests.
 */
#include "TalvoDB/GxpTalvoCore/ExchangeFormats.h"
#include "TestBase/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace tlv::gxp {
namespace {

using Type = GxpCADSystemFileType;

ExchangeModel twoObjects()
{
    ExchangeModel model{.name = "house", .objects = {}};
    // The name mixes markup characters, both kinds of quote, a tab, a line break and the control
    // character 1. XML 1.0 cannot hold that last one even as a character reference, so the XML
    // format needs its own way to carry it. The comment parameter adds letters outside ASCII.
    ExchangeObject wall{.id = "w-1",
                        .name = "Wall <1> & \"2\" 'x'\tcut\nend\x01",
                        .className = "Wall",
                        .category = "Walls",
                        .parameters = {{"Mark", "A"}, {"Comments", "ä ö"}},
                        .meshes = {}};
    // The coordinates are sums of powers of two, such as 2.75 = 2 + 0.5 + 0.25, so they can be
    // compared exactly after a trip through text.
    wall.meshes.push_back({.vertices = {{0, 0, 0}, {3.5, 0, 0}, {0, 0.25, 2.75}}, .triangles = {{0, 1, 2}}});
    model.objects.push_back(wall);
    // An object with no class, parameters or meshes has to come back as well, and with its place
    // in the order kept.
    model.objects.push_back(
        {.id = "f-2", .name = "Floor", .className = "", .category = "Floors", .parameters = {}, .meshes = {}});
    return model;
}

// The size checks are assertions because the loops index both sides with one counter; a shorter
// list would be read past its end. An assertion leaves this helper but not the test that called
// it. Without parameters, the count read back must be 0 whatever was written.
void expectSameModel(const ExchangeModel& read, const ExchangeModel& written, bool withParameters)
{
    ASSERT_EQ(read.objects.size(), written.objects.size());
    EXPECT_EQ(read.name, written.name);
    for (std::size_t i = 0; i < read.objects.size(); ++i) {
        const ExchangeObject& a = read.objects[i];
        const ExchangeObject& b = written.objects[i];
        EXPECT_EQ(std::tie(a.id, a.name, a.className, a.category), std::tie(b.id, b.name, b.className, b.category));
        EXPECT_EQ(a.parameters.size(), withParameters ? b.parameters.size() : 0);
        ASSERT_EQ(a.meshes.size(), b.meshes.size());
        for (std::size_t m = 0; m < a.meshes.size(); ++m) {
            EXPECT_EQ(a.meshes[m].vertices, b.meshes[m].vertices);
            EXPECT_EQ(a.meshes[m].triangles, b.meshes[m].triangles);
        }
    }
}

TEST(ExchangeFormats, OurFormatsReadBackWhatTheyWrite)
{
    const ScratchFolder folder;
    const struct {
        Type type;
        const char* file;
        bool withParameters;
    } cases[] = {
        {Type::GxpXML, "a.gxpx", true},
        {Type::GxpXML, "b.gxpx", false},
        {Type::GxpX, "c.gxpxz", true},
        {Type::NZJJSON, "d.payload.json", true},
        {Type::NZJJSON, "e.payload.json", false},
    };
    const ExchangeModel model = twoObjects();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = (folder / c.file).native();
        ASSERT_TRUE(formatOf(c.type).write(model, path, {.withParameters = c.withParameters}));
        const auto read = formatOf(c.type).read(path);
        ASSERT_TRUE(read) << read.error().message;
        expectSameModel(*read, model, c.withParameters);
        // A finished write leaves no ".partial" file beside its target.
        EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
    }
}

TEST(ExchangeFormats, AFolderExportWritesIntoTheFolderAndConversionsChainReaders)
{
    const ScratchFolder folder;
    const ExchangeModel model = twoObjects();
    const std::string xml = (folder / "in.gxpx").native();
    ASSERT_TRUE(formatOf(Type::GxpXML).write(model, xml, {}));

    ASSERT_EQ(GxpDataConverter::dbgUseGxpToConvertBetweenFormats(Type::GxpXML, xml, Type::GxpX,
                                                                 (folder / "out.gxpxz").native()),
              Err::Success);
    // The target of this step is a folder, so the writer picks the file name itself. It comes from
    // the model's name, "house", and not from "out.gxpxz", which means the name has to survive
    // both conversions.
    ASSERT_EQ(GxpDataConverter::dbgUseGxpToConvertBetweenFormats(Type::GxpX, (folder / "out.gxpxz").native(),
                                                                 Type::NZJJSONFolder, folder.path().native()),
              Err::Success);
    const auto back = formatOf(Type::NZJJSON).read((folder / "house.payload.json").native());
    ASSERT_TRUE(back) << back.error().message;
    expectSameModel(*back, model, true);
}

TEST(ExchangeFormats, BadInputIsRefusedWithOneMessageNamingTheFile)
{
    const ScratchFolder folder;
    const std::string good = (folder / "good.gxpx").native();
    ASSERT_TRUE(formatOf(Type::GxpXML).write(twoObjects(), good, {}));
    std::string xml;
    {
        std::ifstream in(good);
        xml.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string zipped = (folder / "good.gxpxz").native();
    ASSERT_TRUE(formatOf(Type::GxpX).write(twoObjects(), zipped, {}));
    std::string archive;
    {
        std::ifstream in(zipped, std::ios::binary);
        archive.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Each cause is a fragment that the message must contain. In index.gxpx a triangle names
    // corner 7 of a mesh with one vertex; in index.payload.json three numbers make one vertex, so
    // corners 1 and 2 do not exist. Cutting 30 bytes off the archive reaches past the 22-byte
    // record that ends a zip without a comment. The last three types have no reader, and their
    // content does not matter.
    const struct {
        Type type;
        const char* file;
        std::string bytes;
        const char* cause;
    } cases[] = {
        {Type::GxpXML, "empty.gxpx", "", "empty"},
        {Type::GxpXML, "cut.gxpx", xml.substr(0, xml.size() / 2), "XML is damaged"},
        {Type::GxpXML, "other.gxpx", "<html/>", "not an exchange model"},
        {Type::GxpXML, "future.gxpx", "<gxp version=\"9\"/>", "version"},
        {Type::GxpXML, "index.gxpx",
         "<gxp version=\"1\"><object id=\"x\"><mesh><vertices>0 0 0</vertices><triangles>0 0 7</triangles></mesh>"
         "</object></gxp>",
         "mesh of object \"x\" is damaged"},
        {Type::GxpXML, "word.gxpx",
         "<gxp version=\"1\"><object id=\"x\"><mesh><vertices>0 zero 0</vertices></mesh></object></gxp>", "damaged"},
        {Type::GxpXML, "noid.gxpx", "<gxp version=\"1\"><object name=\"n\"/></gxp>", "no id"},
        {Type::GxpX, "plain.gxpxz", xml, "not a sound zip"},
        {Type::GxpX, "cut.gxpxz", archive.substr(0, archive.size() - 30), "not a sound zip"},
        {Type::NZJJSON, "cut.payload.json", "{\"format\":\"nzj\",\"version\":1,\"objects\":[", "JSON is damaged"},
        {Type::NZJJSON, "other.payload.json", "{\"format\":\"x\"}", "not an exchange payload"},
        {Type::NZJJSON, "index.payload.json",
         R"({"format":"nzj","version":1,"objects":[{"id":"y","meshes":[{"vertices":[0,0,0],"triangles":[0,1,2]}]}]})",
         "mesh of object \"y\" is damaged"},
        {Type::ACIS, "a.sat", "solid", "no reader"},
        {Type::Rhino, "a.3dm", "rhino", "no reader"},
        {Type::STL, "a.stl", "stl", "description only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = folder.write(c.file, c.bytes).native();
        const auto read = formatOf(c.type).read(path);
        // This must stop the test, since error() has a meaning only when the read failed.
        ASSERT_FALSE(read);
        // The name is searched together with its quotes, so a message that gives the full path in
        // quotes would not match.
        EXPECT_NE(read.error().message.find(std::string("\"") + c.file + "\""), std::string::npos)
            << read.error().message;
        EXPECT_NE(read.error().message.find(c.cause), std::string::npos) << read.error().message;
    }
    // A file that is not there has a cause of its own, apart from the "empty" of a file with no
    // bytes.
    const auto missing = formatOf(Type::GxpXML).read((folder / "missing.gxpx").native());
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message.find("does not exist"), std::string::npos);
}

TEST(ExchangeFormats, AFailedWriteLeavesTheOldFile)
{
    const ScratchFolder folder;
    const std::string path = folder.write("keep.gxpx", "old").native();
    // ACIS cannot be written, and the refusal must come before the existing file is opened for
    // writing, which would empty it. The second write fails for another reason: its folder does
    // not exist, and the writer does not create it.
    const auto written = formatOf(Type::ACIS).write(twoObjects(), path, {});
    EXPECT_FALSE(written);
    EXPECT_FALSE(formatOf(Type::GxpXML).write(twoObjects(), (folder / "no/such/dir/x.gxpx").native(), {}));
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

} // namespace
} // namespace tlv::gxp
