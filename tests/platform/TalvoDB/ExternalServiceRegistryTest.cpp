#include "TalvoDB/ExternalServices/ExternalServiceRegistry.h"
#include "Bedrock/Options/Options.h"
#include "TalvoDB/AddIns/AddInRecords.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr ExternalServiceId singleId{"6a0f2f5e-58a7-4a43-9d55-3c1f3f8f0a01"};
constexpr ExternalServiceId multiId{"6a0f2f5e-58a7-4a43-9d55-3c1f3f8f0a02"};
constexpr GUIDvalue firstServer{"1b6c3c57-06a3-4f31-a8a4-000000000001"};
constexpr GUIDvalue secondServer{"1b6c3c57-06a3-4f31-a8a4-000000000002"};
constexpr GUIDvalue thirdServer{"1b6c3c57-06a3-4f31-a8a4-000000000003"};
constexpr GUIDvalue refusedServer{"1b6c3c57-06a3-4f31-a8a4-000000000004"};

struct Calls {
    Arr<GUIDvalue> executedBy;
    Arr<ServerChangeCause> changes;
};

class TestServer : public IExternalServer {
public:
    TestServer(ExternalServiceId service, GUIDvalue id, bool succeeds = true, bool able = true)
        : m_service(service), m_id(id), succeeds(succeeds), able(able)
    {
    }

    GUIDvalue getServerId() const override { return m_id; }
    ExternalServiceId getServiceId() const override { return m_service; }
    AString getName() const override { return "Server " + m_id.asAString(); }
    AString getVendorId() const override { return "Tests"; }
    AString getDescription() const override { return {}; }

private:
    ExternalServiceId m_service;
    GUIDvalue m_id;

public:
    bool succeeds;
    bool able;
};

template <class Base>
class TestService : public Base {
public:
    TestService(ExternalServiceId id, Calls& calls) : m_id(id), m_calls(calls) {}

    ExternalServiceId getServiceId_() const override { return m_id; }
    AString getName_() const override { return "Test service"; }
    AString getVendorId_() const override { return "Tests"; }
    AString getDescription_() const override { return {}; }
    bool isValidServer_(IExternalServer* server) const override { return server->getServerId() != refusedServer; }
    bool execute_(IExternalServer* server, ADocument*, IExternalData*) override
    {
        m_calls.executedBy.push_back(server->getServerId());
        return static_cast<TestServer*>(server)->succeeds;
    }
    DisparityResponse onServersDisparity_(ADocument*, Arr<GUIDvalue>&) override { return DisparityResponse::Cancel; }
    void onServersChanged_(ADocument*, ServerChangeCause cause, Arr<GUIDvalue>&) override
    {
        m_calls.changes.push_back(cause);
    }

private:
    ExternalServiceId m_id;
    Calls& m_calls;
};

using SingleService = TestService<ISingleServerService>;

class MultiService : public TestService<IMultiServerService> {
public:
    using TestService::TestService;
    bool canExecute_(IExternalServer* server, ADocument*, IExternalData*) override
    {
        return static_cast<TestServer*>(server)->able;
    }
};

class ExternalServiceRegistryTest : public testing::Test {
protected:
    ExternalServiceRegistryTest() { getOptionsForWrite()->useProfile(Profile()); }
    ~ExternalServiceRegistryTest() override { ExternalServiceRegistry::clear(); }

    ExternalServiceId registerSingle(ExternalServiceOptions options = {})
    {
        Owner<ISingleServerService> service = std::make_unique<SingleService>(singleId, calls);
        return ExternalServiceRegistry::registerService(service, &options);
    }

    ExternalServiceId registerMulti(ExecutionPolicy policy)
    {
        Owner<IMultiServerService> service = std::make_unique<MultiService>(multiId, calls);
        return ExternalServiceRegistry::registerService(service, nullptr, policy);
    }

    TestServer* add(ExternalServiceId service, GUIDvalue id, bool succeeds = true, bool able = true)
    {
        Owner<IExternalServer> server = std::make_unique<TestServer>(service, id, succeeds, able);
        TestServer* added = static_cast<TestServer*>(server.get());
        return ExternalServiceRegistry::addServer(server) ? added : nullptr;
    }

    Calls calls;
};

TEST_F(ExternalServiceRegistryTest, TheFirstRegistrationOfAnIdHolds)
{
    EXPECT_EQ(registerSingle(), singleId);
    Calls otherCalls;
    Owner<ISingleServerService> second = std::make_unique<SingleService>(singleId, otherCalls);
    const ISingleServerService* kept = second.get();
    EXPECT_EQ(ExternalServiceRegistry::registerService(second, nullptr), singleId);
    EXPECT_EQ(second.get(), kept) << "the second stays with its owner";
    EXPECT_NE(ExternalServiceRegistry::getService(singleId), kept);
    EXPECT_EQ(ExternalServiceRegistry::getService(multiId), nullptr);
}

TEST_F(ExternalServiceRegistryTest, ASingleServerServiceRunsWithItsActiveServer)
{
    registerSingle();
    EXPECT_EQ(ExternalServiceRegistry::executeService(singleId, nullptr), ExternalServiceResult::NoServer);
    EXPECT_EQ(ExternalServiceRegistry::executeService(multiId, nullptr), ExternalServiceResult::NoServer);

    TestServer* first = add(singleId, firstServer, false);
    add(singleId, secondServer);
    EXPECT_THAT(ExternalServiceRegistry::getRegisteredServerIds(singleId), ElementsAre(firstServer, secondServer));
    EXPECT_EQ(ExternalServiceRegistry::getActiveServerId(singleId), firstServer);
    EXPECT_EQ(ExternalServiceRegistry::executeService(singleId, nullptr), ExternalServiceResult::Failed);

    EXPECT_TRUE(ExternalServiceRegistry::setActiveServerId(singleId, secondServer));
    EXPECT_EQ(ExternalServiceRegistry::executeService(singleId, nullptr), ExternalServiceResult::Done);
    EXPECT_THAT(calls.executedBy, ElementsAre(firstServer, secondServer));
    EXPECT_EQ(ExternalServiceRegistry::getServer(singleId, firstServer), first);

    const Owner<IExternalServer> removed = ExternalServiceRegistry::removeServer(singleId, secondServer);
    EXPECT_NE(removed, nullptr);
    EXPECT_EQ(ExternalServiceRegistry::getActiveServerId(singleId), firstServer);
    EXPECT_THAT(calls.changes, ElementsAre(ServerChangeCause::ServerAdded, ServerChangeCause::ServerAdded,
                                           ServerChangeCause::ActiveServerChanged, ServerChangeCause::ServerRemoved));
}

TEST_F(ExternalServiceRegistryTest, TheProfileChoosesTheActiveServer)
{
    getOptionsForWrite()->writeProfileString(ExternalServiceRegistry::profileSection, singleId.asAString(),
                                             secondServer.asAString());
    registerSingle();
    add(singleId, firstServer);
    EXPECT_EQ(ExternalServiceRegistry::getActiveServerId(singleId), firstServer) << "until the named one comes";
    add(singleId, secondServer);
    EXPECT_EQ(ExternalServiceRegistry::getActiveServerId(singleId), secondServer);
}

TEST_F(ExternalServiceRegistryTest, ServersTheServiceCannotTakeStayWithTheirOwner)
{
    registerSingle();
    add(singleId, firstServer);
    const struct {
        ExternalServiceId service;
        GUIDvalue server;
        const char* warning;
    } refusals[] = {
        {singleId, refusedServer, "refuses the server"},
        {singleId, firstServer, "already has a server"},
        {multiId, secondServer, "not registered"},
    };
    for (const auto& refusal : refusals) {
        WarningLog log;
        Owner<IExternalServer> server = std::make_unique<TestServer>(refusal.service, refusal.server);
        EXPECT_FALSE(ExternalServiceRegistry::addServer(server));
        EXPECT_NE(server, nullptr);
        EXPECT_THAT(log.take(), ElementsAre(HasSubstr(refusal.warning)));
    }
    EXPECT_THAT(ExternalServiceRegistry::getRegisteredServerIds(singleId), ElementsAre(firstServer));
}

TEST_F(ExternalServiceRegistryTest, AMultiServerServiceRunsWithTheServersThatCan)
{
    registerMulti(ExecutionPolicy::AllAble);
    add(multiId, firstServer, true, false);
    add(multiId, secondServer, false);
    add(multiId, thirdServer);
    EXPECT_EQ(ExternalServiceRegistry::getActiveServerId(multiId), GUIDvalue());
    EXPECT_EQ(ExternalServiceRegistry::executeService(multiId, nullptr), ExternalServiceResult::Done);
    EXPECT_THAT(calls.executedBy, ElementsAre(secondServer, thirdServer)) << "the first cannot take the data";

    ExternalServiceRegistry::clear();
    calls = {};
    registerMulti(ExecutionPolicy::FirstAble);
    add(multiId, firstServer, false);
    add(multiId, secondServer);
    EXPECT_EQ(ExternalServiceRegistry::executeService(multiId, nullptr), ExternalServiceResult::Failed);
    EXPECT_THAT(calls.executedBy, ElementsAre(firstServer));
}

TEST_F(ExternalServiceRegistryTest, OnlyRecordableServicesReachTheUser)
{
    static int asked = 0;
    asked = 0;
    const UIIFunInstallation confirm(UIHook::confirmLaunchingTalvoWithInvalidServices,
                                     [](const Arr<const ExternalService*>& services) {
                                         asked += static_cast<int>(services.size());
                                         return false;
                                     });
    const UIIFunInstallation resolve(UIHook::askToResolveServerDisparity,
                                     [](ExternalService&, const Arr<ExServerInfo>& servers) {
                                         asked += static_cast<int>(servers.size());
                                         return DisparityResponse::UseInstalledServers;
                                     });
    const Arr<ExServerInfo> recorded = {{"Gone", secondServer}};

    ExternalServiceOptions unrecorded;
    unrecorded.setIsRecordable(false);
    registerSingle(unrecorded);
    EXPECT_TRUE(ExternalServiceRegistry::confirmRecordableServicesHaveServers());
    EXPECT_EQ(ExternalServiceRegistry::resolveServerDisparity(nullptr, singleId, recorded),
              DisparityResponse::UseInstalledServers);
    EXPECT_EQ(asked, 0);

    ExternalServiceRegistry::clear();
    registerSingle();
    EXPECT_FALSE(ExternalServiceRegistry::confirmRecordableServicesHaveServers());
    add(singleId, firstServer);
    EXPECT_TRUE(ExternalServiceRegistry::confirmRecordableServicesHaveServers());
    EXPECT_EQ(ExternalServiceRegistry::resolveServerDisparity(nullptr, singleId, recorded),
              DisparityResponse::UseInstalledServers);
    EXPECT_EQ(asked, 2);

    ExternalServiceRegistry::clear();
    ExternalServiceOptions synchronizing;
    synchronizing.setIsSelfsynchronizing(true);
    registerSingle(synchronizing);
    EXPECT_EQ(ExternalServiceRegistry::resolveServerDisparity(nullptr, singleId, recorded), DisparityResponse::Cancel)
        << "the service answers for itself";
    EXPECT_EQ(asked, 2);
}

} // namespace
} // namespace tlv
