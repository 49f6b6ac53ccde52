#include "Bedrock/Hooks/UIIFun.h"
#include "Samples/SampleHouse.h"
#include "ShapeKit/Trf.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocumentExchange.h"
#include "TalvoDB/Elements/ElementTransform.h"
#include "TalvoDB/ExternalData/GxpExchangeOptions.h"
#include "TalvoDB/GxpTalvoCore/ExchangeFormats.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Shapes/FreeShape.h"
#include "TestBase/ScratchFolder.h"
#include "TestModel/ExchangeFixtures.h"
#include "TestModel/ModelFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace tlv {
namespace {

using Mode = GxpTalvoConsumerResultCreationMode;

class Exchange : public HouseExchangeTest {
protected:
    AString exportHouse(const char* file)
    {
        GxpXMLExportOptions options;
        options.setViewId(house.view3d);
        options.setExportParameters(true);
        EXPECT_TRUE(ADocumentExchange::exportToGxpXML(*document, AString(folder.path().native()), file, options));
        return AString((folder / file).native());
    }

    Arr<ElementId> importInto(TestDocument& target, const AString& path, Mode mode)
    {
        GxpXMLImportOptions options;
        options.setCreationMode(mode);
        Arr<ElementId> ids;
        target.edit([&] { ids = ADocumentExchange::import(*target, path, options); });
        return ids;
    }

    std::optional<GUIDvalue> guidOf(const TestDocument& target, ElementId id)
    {
        return ImportOrLinkGUIDDataCell::tryToRetrieveGUID(*target->getElement(id));
    }
};

TEST_F(Exchange, AnExportedViewComesBackAsFreeShapesInTheirCategories)
{
    const AString path = exportHouse("house.gxpx");
    for (const Mode mode : {Mode::OneShapeForFile, Mode::OneShapePerObject}) {
        TestDocument target;
        const Arr<ElementId> ids = importInto(target, path, mode);
        ASSERT_FALSE(ids.empty());
        const auto guid = guidOf(target, ids.front());
        ASSERT_TRUE(guid);
        for (const ElementId id : ids)
            EXPECT_EQ(guidOf(target, id), guid);
        if (mode == Mode::OneShapeForFile) {
            EXPECT_EQ(ids.size(), 1u);
            continue;
        }
        const auto* wall = target->getElement<FreeShape>(ids.front());
        std::size_t walls = 0;
        for (const ElementId id : ids) {
            const auto& shape = *target->getElement<FreeShape>(id);
            // An instance, which has no name of its own, is named by its family and type.
            if (shape.getExternalId() == AString(std::to_string(house.sofa.value()))) {
                EXPECT_TRUE(shape.getName().startsWith("Sofa : ")) << shape.getName().utf8();
            }
            if (shape.getExternalId() == AString(std::to_string(house.southWall.value()))) {
                wall = &shape;
                EXPECT_EQ(shape.getCategoryId(), CAT_Walls);
            }
            walls += shape.getCategoryId() == CAT_Walls;
        }
        EXPECT_GE(walls, 4u);
        // The south wall runs 12 m along x; it comes back the same length, in feet.
        Outline box;
        for (const Mesh& mesh : wall->meshes())
            box.add(mesh.outline());
        EXPECT_NEAR(box.size().x * gxp::metresPerFoot, 12, 0.5);
        EXPECT_NE(wall->getGRep(), nullptr);
    }
    EXPECT_TRUE(told.empty());
}

TEST_F(Exchange, AnUpdateMovesOnlyWhatMovedAndNamesAFaultyFileOnce)
{
    const AString path = exportHouse("house.gxpx");
    TestDocument target;
    const Arr<ElementId> ids = importInto(target, path, Mode::OneShapePerObject);
    const std::string before = modelSnapshot(*target);

    document.edit([&] { transformElements(*document, {house.sofa}, Trf::translation({1, 0, 0})); });
    exportHouse("house.gxpx");
    GxpXMLImportOptions options;
    options.setExternalDataGUID(*guidOf(target, ids.front()));
    Arr<ElementId> updated;
    target.edit([&] { updated = ADocumentExchange::update(*target, path, options); });
    EXPECT_EQ(updated, ids);
    const std::string after = modelSnapshot(*target);
    EXPECT_NE(before, after);
    std::size_t changedLines = 0;
    std::istringstream a(before), b(after);
    for (std::string x, y; std::getline(a, x) && std::getline(b, y);)
        changedLines += x != y;
    EXPECT_EQ(changedLines, 1u);

    const std::string garbled = folder.write("bad.gxpx", "<gxp version=\"1\"><object").native();
    target.edit([&] { EXPECT_TRUE(ADocumentExchange::update(*target, AString(garbled), options).empty()); });
    EXPECT_EQ(modelSnapshot(*target), after);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told.front().utf8().find("bad.gxpx"), std::string::npos);
}

TEST_F(Exchange, ALogFolderGetsWhatEachImportAndUpdateDid)
{
    const auto logOf = [&](const char* file) {
        std::ifstream in((folder / "logs" / file).native());
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto says = [](const std::string& log, const std::string& field, std::size_t count) {
        return log.find("\"" + field + "\": " + std::to_string(count)) != std::string::npos;
    };
    ASSERT_TRUE(std::filesystem::create_directory((folder / "logs").native()));
    const AString path = exportHouse("house.gxpx");
    GxpXMLImportOptions options;
    options.setLogOutputDirectory(AString((folder / "logs").native()));
    TestDocument target;
    Arr<ElementId> ids;
    target.edit([&] { ids = ADocumentExchange::import(*target, path, options); });
    const std::string imported = logOf("house.import.json");
    EXPECT_TRUE(says(imported, "added", ids.size()) && says(imported, "objects", ids.size())) << imported;

    document.edit([&] { transformElements(*document, {house.sofa}, Trf::translation({1, 0, 0})); });
    exportHouse("house.gxpx");
    options.setExternalDataGUID(*guidOf(target, ids.front()));
    target.edit([&] { ADocumentExchange::update(*target, path, options); });
    const std::string updated = logOf("house.update.json");
    EXPECT_TRUE(says(updated, "changed", 1) && says(updated, "kept", ids.size() - 1) && says(updated, "added", 0) &&
                says(updated, "deleted", 0))
        << updated;

    const std::string garbled = folder.write("bad.gxpx", "<gxp version=\"1\"><object").native();
    target.edit([&] { ADocumentExchange::update(*target, AString(garbled), options); });
    EXPECT_NE(logOf("bad.update.json").find("\"error\": \"\\\"bad.gxpx\\\" could not be used"), std::string::npos)
        << logOf("bad.update.json");
}

TEST_F(Exchange, OnlyA3DViewIsExported)
{
    GxpXMLExportOptions options;
    options.setViewId(house.groundPlan);
    EXPECT_FALSE(ADocumentExchange::exportToGxpXML(*document, AString(folder.path().native()), "plan.gxpx", options));
    EXPECT_FALSE(std::filesystem::exists((folder / "plan.gxpx").native()));
    EXPECT_EQ(told.size(), 1u);
}

} // namespace
} // namespace tlv
