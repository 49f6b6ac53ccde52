#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Resources/ExchangeCommandIds.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Building/ProjectInfo.h"
#include "TalvoDB/Links/LinkedModels.h"
#include "TalvoDB/Links/TlxLinkInstance.h"
#include "TalvoDB/Shapes/FreeShape.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ExchangeServer.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/TestJournal.h"
#include "TestModel/ExchangeFixtures.h"

#include <filesystem>

namespace tlv {
namespace {

using testing::HasSubstr;
using testing::Not;

class ExchangeCommandsTest : public AppTest {
protected:
    Arr<ElementId> shapes() { return document().idsOf<FreeShape>(); }

    ScratchFolder folder;
    DialogScript dialogs;
};

TEST_F(ExchangeCommandsTest, EveryExportNeedsA3DViewAndTheExtensionIsAppended)
{
    const SampleHouse house = openSampleHouse();
    for (const CoreId id : {ExchangeCmd::ExportGxpXML, ExchangeCmd::ExportGxpX, ExchangeCmd::ExportNZJJSON}) {
        dialogs.press(ButtonId::Ok);
        command(id);
        EXPECT_EQ(dialogs.last().text, "Active View must be a 3D View");
    }

    openView(house.view3d);
    dialogs.chooseFile((folder / "house.txt").asAString());
    EXPECT_EQ(command(ExchangeCmd::ExportGxpX), CommandOutcome::Done);
    EXPECT_TRUE(FileUtil::fileExists(folder / "house.txt.gxpxz"));

    // The name typed was new, but the one written exists: the user is asked, and No writes nothing.
    FileUtil::memoryToFile("old", folder / "again.txt.gxpxz");
    dialogs.chooseFile((folder / "again.txt").asAString()).press(ButtonId::No);
    EXPECT_EQ(command(ExchangeCmd::ExportGxpX), CommandOutcome::Done);
    EXPECT_THAT(dialogs.last().text, HasSubstr("again.txt.gxpxz"));
    EXPECT_EQ(FileUtil::readFile(folder / "again.txt.gxpxz"), "old");

    FileUtil::createDirectory(folder / "json");
    dialogs.chooseFile((folder / "json").asAString());
    EXPECT_EQ(command(ExchangeCmd::ExportNZJJSON), CommandOutcome::Done);
    const auto written = std::filesystem::directory_iterator((folder / "json").native());
    ASSERT_NE(written, std::filesystem::directory_iterator());
    EXPECT_TRUE(written->path().string().ends_with(".payload.json"));
}

TEST_F(ExchangeCommandsTest, GbXmlNamesTheBuildingAndItsPlaceAsTheProjectInformationDoes)
{
    const SampleHouse house = openSampleHouse();
    ProjectInfo* information = document().findFirst<ProjectInfo>();
    ASSERT_NE(information, nullptr);
    edit([&] {
        information->setBuildingName("Garden House");
        information->setAddress("1 Orchard Lane");
    });
    openView(house.view3d);
    dialogs.chooseFile((folder / "house.xml").asAString());
    ASSERT_EQ(command(ExchangeCmd::ExportGBXML), CommandOutcome::Done);
    const Arr<FilePath> written = FileUtil::listFiles(folder.path(), "house*");
    ASSERT_EQ(written.size(), 1u);
    const std::string text = FileUtil::readFile(written.front()).value();
    EXPECT_THAT(text, HasSubstr("<Name>Garden House</Name>"));
    EXPECT_THAT(text, HasSubstr("<Name>1 Orchard Lane</Name>"));
}

TEST_F(ExchangeCommandsTest, ImportUpdateAndTheirTwoMessages)
{
    const SampleHouse house = openSampleHouse();
    openView(house.view3d);
    dialogs.chooseFile((folder / "house.gxpx").asAString());
    ASSERT_EQ(command(ExchangeCmd::ExportGxpXML), CommandOutcome::Done);

    dialogs.chooseFile((folder / "house.gxpx").asAString()).press(ButtonId::Ok);
    command(ExchangeCmd::UpdateFromGxpXML);
    EXPECT_EQ(dialogs.last().text, "This Document has nothing available to update.");
    EXPECT_TRUE(shapes().empty());

    dialogs.chooseFile((folder / "house.gxpx").asAString());
    ASSERT_EQ(command(ExchangeCmd::ImportGxpXML), CommandOutcome::Done);
    const std::size_t imported = shapes().size();
    EXPECT_GT(imported, 4u);
    dialogs.chooseFile((folder / "house.gxpx").asAString());
    EXPECT_EQ(command(ExchangeCmd::UpdateFromGxpXML), CommandOutcome::Done);
    EXPECT_EQ(shapes().size(), imported);

    dialogs.chooseFile((folder / "house.gxpx").asAString());
    ASSERT_EQ(command(ExchangeCmd::ImportGxpXMLAsOneShape), CommandOutcome::Done);
    EXPECT_EQ(shapes().size(), imported + 1);
    dialogs.chooseFile((folder / "house.gxpx").asAString()).press(ButtonId::Ok);
    command(ExchangeCmd::UpdateFromGxpXML);
    EXPECT_EQ(dialogs.last().text,
              "This Document has had multiple imports, we don't know what one you want to update.");
    EXPECT_EQ(shapes().size(), imported + 1);

    command(Cmd::EditUndo);
    EXPECT_EQ(shapes().size(), imported);
}

TEST_F(ExchangeCommandsTest, ConversionsReplaceTheExtensionAndRefuseWhatCannotBeRead)
{
    const SampleHouse house = openSampleHouse();
    openView(house.view3d);
    dialogs.chooseFile((folder / "house.gxpx").asAString());
    ASSERT_EQ(command(ExchangeCmd::ExportGxpXML), CommandOutcome::Done);

    dialogs.chooseFile((folder / "house.gxpx").asAString()).chooseFile((folder / "zipped.dat").asAString());
    EXPECT_EQ(command(ExchangeCmd::ConvertGxpXMLToGxpX), CommandOutcome::Done);
    dialogs.chooseFile((folder / "zipped.gxpxz").asAString()).chooseFile((folder / "BACK.GXPX").asAString());
    EXPECT_EQ(command(ExchangeCmd::ConvertGxpXToGxpXML), CommandOutcome::Done);
    EXPECT_EQ(FileUtil::readFile(folder / "BACK.GXPX"), FileUtil::readFile(folder / "house.gxpx"));

    // A content link's model is saved beside the project, which must have been saved first.
    dialogs.chooseFile((folder / "zipped.gxpxz").asAString()).press(ButtonId::Ok);
    command(ExchangeCmd::ImportGxpXIntoContentLink);
    EXPECT_THAT(dialogs.last().text, HasSubstr("\"zipped.gxpxz\" was not linked: save the project first"));
    EXPECT_TRUE(shapes().empty());
    EXPECT_TRUE(document().idsOf<TlxLinkInstance>().empty());

    FileUtil::memoryToFile("solid", folder / "a.3dm");
    dialogs.chooseFile((folder / "a.3dm").asAString()).chooseFile((folder / "a.kvl").asAString());
    dialogs.press(ButtonId::Ok);
    command(ExchangeCmd::ConvertRhinoToACIS);
    EXPECT_FALSE(FileUtil::fileExists(folder / "a.kvl"));
    EXPECT_THAT(dialogs.last().text, HasSubstr("\"a.3dm\" could not be used: "));
    EXPECT_THAT(dialogs.last().text, HasSubstr("no reader"));
}

TEST_F(ExchangeCommandsTest, AContentLinkDrawsTheModelSavedBesideTheProject)
{
    const SampleHouse house = openSampleHouse();
    openView(house.view3d);
    dialogs.chooseFile((folder / "house.gxpx").asAString());
    ASSERT_EQ(command(ExchangeCmd::ExportGxpX), CommandOutcome::Done);
    FileUtil::createDirectory(folder / "project");
    ADocument& project = document();
    project.setSavePath(ModelPath(folder / "project" / "host.tlx"));
    ASSERT_TRUE(saveModel(project, folder / "project" / "host.tlx"));
    FileUtil::memoryToFile("taken", folder / "project" / "house.gxpx.tlx");

    dialogs.chooseFile((folder / "house.gxpx.gxpxz").asAString());
    ASSERT_EQ(command(ExchangeCmd::ImportGxpXIntoContentLink), CommandOutcome::Done);
    // The name beside the project was taken, so the model got a number; the host holds no shapes of its own.
    const FilePath saved = folder / "project" / "house.gxpx 2.tlx";
    ASSERT_TRUE(FileUtil::fileExists(saved));
    EXPECT_EQ(FileUtil::readFile(folder / "project" / "house.gxpx.tlx"), "taken");
    EXPECT_TRUE(shapes().empty());
    const Arr<ElementId> instances = project.idsOf<TlxLinkInstance>();
    ASSERT_EQ(instances.size(), 1u);
    const ADocument* linked = LinkedModels::get().find(FileUtil::canonicalPath(saved).asAString());
    ASSERT_NE(linked, nullptr);
    EXPECT_GT(linked->idsOf<FreeShape>().size(), 4u);

    command(Cmd::EditUndo);
    EXPECT_TRUE(project.idsOf<TlxLinkInstance>().empty());
}

TEST_F(ExchangeCommandsTest, IfcImportsWithEitherTableAndStepConverts)
{
    openSampleHouse();
    FileUtil::memoryToFile(fixtures::smallIfc(), folder / "small.ifc");
    for (const CoreId id : {ExchangeCmd::ImportIFC, ExchangeCmd::ImportIFCWithDefaultCategories}) {
        const std::size_t before = shapes().size();
        dialogs.chooseFile((folder / "small.ifc").asAString());
        EXPECT_EQ(command(id), CommandOutcome::Done);
        EXPECT_EQ(shapes().size(), before + 2);
    }
    // Two imports now: an update cannot tell which one is meant.
    dialogs.chooseFile((folder / "small.ifc").asAString()).press(ButtonId::Ok);
    command(ExchangeCmd::UpdateFromIFC);
    EXPECT_EQ(dialogs.last().text,
              "This Document has had multiple imports, we don't know what one you want to update.");

    FileUtil::memoryToFile(fixtures::smallStep, folder / "tet.stp");
    dialogs.chooseFile((folder / "tet.stp").asAString()).chooseFile((folder / "tet.txt").asAString());
    EXPECT_EQ(command(ExchangeCmd::ConvertSTEPToGxpXML), CommandOutcome::Done);
    EXPECT_TRUE(FileUtil::fileExists(folder / "tet.gxpx"));
}

TEST_F(ExchangeCommandsTest, PublishToAnExchangeUrlAndImportFromIt)
{
    const ExchangeServer server;
    const SampleHouse house = openSampleHouse();
    openView(house.view3d);
    const auto typeUrl = [](std::string url) {
        return [url](ADialog& dialog) { dialog.operate("name", url), dialog.operate("ok"); };
    };
    dialogs.answer(typeUrl(server.url("/house.payload.json"))).press(ButtonId::Cancel);
    EXPECT_EQ(command(ExchangeCmd::PublishNZJ), CommandOutcome::Done);
    EXPECT_TRUE(FileUtil::fileExists(FilePath(server.documentRoot() / "house.payload.json")));

    {
        // The journal keeps the URL that was confirmed, without its user and password.
        const RecordedJournal journal;
        dialogs.answer(typeUrl(server.urlWithCredentials("/gone/", "ana:Hush-77"))).press(ButtonId::Cancel);
        dialogs.press(ButtonId::Ok);
        command(ExchangeCmd::PublishNZJWithParameters);
        EXPECT_EQ(dialogs.last().text, "Unable to publish view using provided URL.");
        EXPECT_THAT(journal.text(), Not(HasSubstr("Hush-77")));
        EXPECT_THAT(journal.text(), HasSubstr(server.url("/gone/")));
    }

    dialogs.answer(typeUrl(server.url("/house.payload.json"))).press(ButtonId::Cancel);
    EXPECT_EQ(command(ExchangeCmd::ImportNZJExchange), CommandOutcome::Done);
    EXPECT_GT(shapes().size(), 4u);
}

} // namespace
} // namespace tlv
