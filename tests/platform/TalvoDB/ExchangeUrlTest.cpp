// Exchange URLs against a real web server, and gbXML, from the house's 3D view.

#include "TalvoDB/GxpTalvoCore/ExchangeUrl.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Hooks/UIIFun.h"
#include "Samples/SampleHouse.h"
#include "TalvoDB/Document/ADocumentExchange.h"
#include "TalvoDB/ExternalData/GxpExchangeOptions.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Shapes/FreeShape.h"
#include "TestBase/ExchangeServer.h"
#include "TestBase/ScratchFolder.h"
#include "TestModel/ExchangeFixtures.h"
#include "TestModel/ModelFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tlv {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string contentsOf(const FilePath& path)
{
    return FileUtil::readFile(path).value_or(std::string());
}

class ExchangeUrls : public HouseExchangeTest {
protected:
    bool publish(const std::string& url, const AString& log = {})
    {
        NZJExportOptions options;
        options.setViewId(house.view3d);
        options.setLogOutputPath(log);
        options.setLogVerbosity(gxp::NZJLogVerbosity::Objects);
        return ADocumentExchange::exportToNZJ(*document, AString(url), options);
    }

    Arr<ElementId> importFrom(TestDocument& target, const std::string& url)
    {
        NZJImportOptions options;
        options.m_pathIsUrl = true;
        Arr<ElementId> ids;
        target.edit([&] { ids = ADocumentExchange::import(*target, AString(url), options); });
        return ids;
    }

    ExchangeServer server;
};

TEST_F(ExchangeUrls, AViewPublishedWithPutComesBackWithGetAndItsLogNamesEveryObject)
{
    const AString log((folder / "publish.json").native());
    ASSERT_TRUE(publish(server.url("/models/house.payload.json"), log));
    EXPECT_TRUE(FileUtil::fileExists(server.documentRoot() / "models/house.payload.json"));
    const std::string logged = contentsOf(FilePath(log.utf8()));
    EXPECT_THAT(logged, HasSubstr("\"published\": true"));
    EXPECT_THAT(logged, HasSubstr(fmt::format("\"id\": \"{}\"", house.southWall.value())));

    TestDocument target;
    const Arr<ElementId> ids = importFrom(target, server.url("/models/house.payload.json"));
    EXPECT_GT(ids.size(), 4u);
    EXPECT_TRUE(told.empty());

    // A file URL is an exchange URL too; other schemes are not.
    const std::string fileUrl = "file://" + (folder / "copy.payload.json").native();
    ASSERT_TRUE(publish(fileUrl));
    EXPECT_FALSE(importFrom(target, fileUrl).empty());
    EXPECT_FALSE(publish("ftp://127.0.0.1/house.payload.json"));
}

TEST_F(ExchangeUrls, ADeadHungOrRefusingServiceSaysSoOnceAndChangesNothing)
{
    const SilentPort silent;
    const struct {
        std::string url;
        const char* cause;
    } cases[] = {
        {fmt::format("http://127.0.0.1:{}/house.payload.json", deadPort()), "cannot be reached"},
        {server.url("/missing.payload.json"), "status 404"},
        {silent.url("/house.payload.json"), "did not answer in time"},
        {"gopher://127.0.0.1/x", "only http, https and file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto read =
            gxp::readNzjFromUrl(c.url, {.connect = std::chrono::seconds(1), .transfer = std::chrono::seconds(1)});
        ASSERT_FALSE(read);
        EXPECT_THAT(read.error().message, HasSubstr(c.cause));
    }
    TestDocument target;
    const std::string before = modelSnapshot(*target);
    EXPECT_TRUE(importFrom(target, server.url("/missing.payload.json")).empty());
    EXPECT_EQ(modelSnapshot(*target), before);
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(ExchangeUrls, CredentialsReachTheServiceButNoMessageAndNoLog)
{
    const std::string good =
        server.urlWithCredentials("/private/house.payload.json", std::string("ana:") + ExchangeServer::password);
    const AString log((folder / "log.json").native());
    ASSERT_TRUE(publish(good, log));
    EXPECT_THAT(contentsOf(FilePath(log.utf8())), Not(HasSubstr(ExchangeServer::password)));
    TestDocument target;
    EXPECT_FALSE(importFrom(target, good).empty());

    const std::string wrong = server.urlWithCredentials("/private/house.payload.json", "ana:wrong-Secret-9");
    EXPECT_FALSE(publish(wrong, log));
    EXPECT_THAT(contentsOf(FilePath(log.utf8())), Not(HasSubstr("wrong-Secret-9")));
    EXPECT_THAT(contentsOf(FilePath(log.utf8())), HasSubstr("status 401"));
    EXPECT_TRUE(importFrom(target, wrong).empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told.front().utf8(), Not(HasSubstr("wrong-Secret-9")));
    EXPECT_THAT(told.front().utf8(), HasSubstr("127.0.0.1"));
    EXPECT_EQ(gxp::shownUrl("https://u:p@example.org:8443/a?b=1"), "https://example.org:8443/a?b=1");
    EXPECT_EQ(gxp::withoutCredentials("not a URL"), "not a URL");
    EXPECT_EQ(gxp::withoutCredentials("http://ana:s3c@127.0.0.1/x"), "http://127.0.0.1/x");
    EXPECT_EQ(gxp::withoutCredentials("http://host/a@b"), "http://host/a@b");
}

TEST_F(ExchangeUrls, AGbXmlExportCarriesThePlaceTheBuildingAndItsSurfaces)
{
    GxpGBXMLExportOptions options;
    options.setViewId(house.view3d);
    options.m_latitude = 60.17;
    options.m_longitude = 24.94;
    options.setBuildingType(gbXMLBuildingType::Retail);
    options.m_buildingArea = ADocumentExchange::computeBuildingArea(*document);
    // The four floors of the house, without the pads of its site.
    EXPECT_NEAR(*options.m_buildingArea, 212.67, 0.01);
    ASSERT_TRUE(ADocumentExchange::exportToGBXML(*document, AString(folder.path().native()), "house.gbxml", options));
    const std::string xml = contentsOf(folder / "house.gbxml");
    EXPECT_THAT(xml, HasSubstr("<Latitude>60.17</Latitude>"));
    EXPECT_THAT(xml, HasSubstr("buildingType=\"Retail\""));
    EXPECT_THAT(xml, HasSubstr(fmt::format("<Area>{}</Area>", *options.m_buildingArea)));
    EXPECT_THAT(xml, HasSubstr("surfaceType=\"ExteriorWall\""));
    EXPECT_THAT(xml, HasSubstr("surfaceType=\"SlabOnGrade\""));
    EXPECT_THAT(xml, Not(HasSubstr("<Name>Windows")));

    // Without energy settings or floors nothing is claimed.
    GxpGBXMLExportOptions bare;
    bare.setViewId(house.view3d);
    ASSERT_TRUE(ADocumentExchange::exportToGBXML(*document, AString(folder.path().native()), "bare.gbxml", bare));
    const std::string plain = contentsOf(folder / "bare.gbxml");
    EXPECT_THAT(plain, Not(HasSubstr("buildingType=")));
    EXPECT_THAT(plain, Not(HasSubstr("<Area>")));
}

} // namespace
} // namespace tlv
