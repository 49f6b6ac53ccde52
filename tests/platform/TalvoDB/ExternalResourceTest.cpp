#include "Bedrock/Files/FileUtil.h"
#include "TalvoDB/Resources/ExternalResourceErrorAppInfo.h"
#include "TalvoDB/Resources/ExternalResourceLoading.h"
#include "TalvoDB/Resources/ExternalResourceServiceUtils.h"
#include "TalvoDB/Resources/IExternalResourceServer.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/WarningLog.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>
#include <stdexcept>

namespace tlv {
namespace {

using Status = ExternalResourceLoadStatus;

/// A server of keynote tables held in memory; it throws while `broken` is set.
class MemoryServer final : public IExternalResourceServer {
public:
    static constexpr GUIDvalue id{"0a1b2c3d-0000-4000-8000-000000000001"};

    GUIDvalue getServerId() const override { return id; }
    AString getName() const override { return "Memory"; }
    AString getVendorId() const override { return broken ? throw std::runtime_error("down") : AString("Tests"); }
    AString getDescription() const override { return {}; }
    AString getInformationLink() const override { return "https://example.org/memory"; }
    bool supportsResourceType(const ExternalResourceType& type) const override
    {
        return type == BuiltInExternalResourceTypes::KeynoteTable;
    }
    Arr<AString> getResources(const ExternalResourceType&) const override { return {"office"}; }
    void loadResource(const GUIDvalue&, const ExternalResourceReference&, const ExternalResourceLoadContext&,
                      ExternalResourceLoadContent& content) override
    {
        if (broken)
            throw std::runtime_error("The table is locked.");
        dynamic_cast<KeynoteTableLoadContent&>(content).entries() = {{"01", "Walls", ""}};
        content.setVersion(version);
        content.setLoadStatus(Status::Success);
    }
    AString getCurrentVersion(const ExternalResourceReference&) const override
    {
        return broken ? throw std::runtime_error("down") : version;
    }

    AString version = "1";
    bool broken = false;
};

class ExternalResourceTest : public testing::Test {
protected:
    ExternalResourceTest() { ExternalResourceServiceUtils::addServer(server); }
    ~ExternalResourceTest() override { ExternalResourceServiceUtils::removeServer(MemoryServer::id); }

    std::shared_ptr<MemoryServer> server = std::make_shared<MemoryServer>();
    ExternalResourceReference table{MemoryServer::id, BuiltInExternalResourceTypes::KeynoteTable, "office"};
    TestDocument document;
};

TEST_F(ExternalResourceTest, ServerLoadsAndVersionFollowsTheServer)
{
    EXPECT_FALSE(ExternalResourceServiceUtils::addServer(std::make_shared<MemoryServer>())) << "a second id";

    ExternalResourceLoadData loaded =
        ExternalResourceUtils::loadExternalResource(*document, table, ExternalResourceLoadOperation::Explicit);
    ASSERT_EQ(loaded.getLoadStatus(), Status::Success);
    const auto* rows = dynamic_cast<const KeynoteTableLoadContent*>(loaded.getLoadContent_());
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->entries().at(0).text, "Walls");

    const ExternalResourceReference& reference = loaded.getExternalResourceReference();
    EXPECT_EQ(reference.getResourceVersionStatus(), ResourceVersionStatus::Current);
    EXPECT_EQ(ExternalResourceUtils::loadExternalResource(*document, reference,
                                                          ExternalResourceLoadOperation::Automatic,
                                                          ExternalResourceUtils::LoadWhen::IfNotCurrent)
                  .m_alreadyCurrent,
              true);
    server->version = "2";
    EXPECT_EQ(reference.getResourceVersionStatus(), ResourceVersionStatus::OutOfDate);
    EXPECT_EQ(table.getResourceVersionStatus(), ResourceVersionStatus::Unknown) << "nothing loaded yet";

    const ExternalResourceAddInInfo* kept = ExternalResourceErrorAppInfo::of(*document).getAddInInfo(MemoryServer::id);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->vendor, "Tests");
    EXPECT_EQ(kept->informationLink, "https://example.org/memory");
}

TEST_F(ExternalResourceTest, MissingOrThrowingServerIsAStatusNotACrash)
{
    server->broken = true;
    WarningLog warnings;
    const ExternalResourceLoadData failed =
        ExternalResourceUtils::loadExternalResource(*document, table, ExternalResourceLoadOperation::Automatic);
    EXPECT_EQ(failed.getLoadStatus(), Status::ServerFailure);
    EXPECT_EQ(failed.getLoadContent_()->getFailureReason(), "The table is locked.");
    EXPECT_EQ(ExternalResourceErrorAppInfo::of(*document).getAddInInfo(MemoryServer::id), nullptr)
        << "a server that throws while naming itself keeps nothing";

    ExternalResourceReference loadedOnce = table;
    loadedOnce.setLoadedVersion("1");
    EXPECT_EQ(loadedOnce.getResourceVersionStatus(), ResourceVersionStatus::Unknown);
    warnings.take();

    ExternalResourceServiceUtils::removeServer(MemoryServer::id);
    EXPECT_EQ(ExternalResourceUtils::loadExternalResource(*document, table, ExternalResourceLoadOperation::Automatic)
                  .getLoadStatus(),
              Status::ServerNotAvailable);
}

TEST_F(ExternalResourceTest, LocalServerServesFilesByPathAndSeesThemChange)
{
    const ScratchFolder folder;
    const FilePath file = folder.write("annex.tlx", "first");
    const auto reference =
        ExternalResourceReference::forLocalFile(BuiltInExternalResourceTypes::TalvoLink, file.asAString());
    EXPECT_TRUE(reference.isUsingBuiltInLocalServer_());

    ExternalResourceLoadData loaded =
        ExternalResourceUtils::loadExternalResource(*document, reference, ExternalResourceLoadOperation::Automatic);
    ASSERT_EQ(loaded.getLoadStatus(), Status::Success);
    EXPECT_TRUE(dynamic_cast<const LinkLoadContent*>(loaded.getLoadContent_()));
    EXPECT_EQ(loaded.getLoadContent_()->getLoadedFilePath(), file.asAString());
    EXPECT_EQ(loaded.getExternalResourceReference().getResourceVersionStatus(), ResourceVersionStatus::Current);

    folder.write("annex.tlx", "second, longer");
    EXPECT_EQ(loaded.getExternalResourceReference().getResourceVersionStatus(), ResourceVersionStatus::OutOfDate);

    ASSERT_TRUE(FileUtil::remove(file));
    EXPECT_EQ(
        ExternalResourceUtils::loadExternalResource(*document, reference, ExternalResourceLoadOperation::Automatic)
            .getLoadStatus(),
        Status::NotFound);
}

TEST(ExternalResourceLoadDataTest, OrdersByPathWithoutCaseThenByRequest)
{
    const auto data = [](const char* path, const char* request) {
        return ExternalResourceLoadData(*GUIDvalue::parse(request),
                                        {MemoryServer::id, BuiltInExternalResourceTypes::KeynoteTable, path}, {});
    };
    const char* low = "00000000-0000-4000-8000-000000000001";
    const char* high = "00000000-0000-4000-8000-000000000002";
    struct Case {
        ExternalResourceLoadData a, b;
        bool less;
    };
    const Case cases[] = {
        {data("alpha", high), data("Beta", low), true},
        {data("BETA", low), data("alpha", high), false},
        {data("Office", low), data("office", high), true},
        {data("office", high), data("Office", low), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExternalResourceLoadData::lessThan_(c.a, c.b), c.less)
            << c.a.getExternalResourceReference().getInSessionPath() << " / "
            << c.b.getExternalResourceReference().getInSessionPath();

    EXPECT_TRUE(ExternalResourceUtils::isFileBasedResourceType(BuiltInExternalResourceTypes::DecalImage));
    EXPECT_FALSE(ExternalResourceUtils::isFileBasedResourceType(BuiltInExternalResourceTypes::KeynoteTable));
}

} // namespace
} // namespace tlv
