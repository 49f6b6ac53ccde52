/*
 * Raises the resource notification event with made-up load results, then checks which task dialogs
 * appear and what the registered listeners hear. The fixture's helpers follow that flow: remember
 * stores add-in details in the document, listen registers a listener, load builds one result, and
 * notify puts a batch into a single event and raises it. Dialogs come up during notify, so their
 * answers must be queued in a DialogScript beforehand. Which dialog comes depends on the status
 * and operation of the results, on the vendor the document remembers and on how many links failed.
 */
#include "Bedrock/Hooks/ButtonId.h"
#include "TalvoDB/ExternalServices/ExternalServiceRegistry.h"
#include "TalvoDB/Links/ExternalResourceUINotificationEvent.h"
#include "TalvoDB/Resources/ExternalResourceErrorAppInfo.h"
#include "TalvoUI/ExternalResources/IExternalResourceUIServer.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Status = ExternalResourceLoadStatus;

// Ties the pieces together: load puts this id in its references, the listeners name it as their
// database server, and the document's add-in details are stored under it.
constexpr GUIDvalue folderServer{"0a1b2c3d-0000-4000-8000-0000000000b1"};
constexpr ExternalResourceType keynotes = BuiltInExternalResourceTypes::KeynoteTable;
constexpr ExternalResourceType linkedModel = BuiltInExternalResourceTypes::TalvoLink;

/// Presents the results of `folderServer`: it keeps the paths it heard of, or throws.
class ResultsListener final : public IExternalResourceUIServer {
public:
    ResultsListener(GUIDvalue id, bool throws) : m_id(id), m_throws(throws) {}

    GUIDvalue getServerId() const override { return m_id; }
    AString getName() const override { return "Listener"; }
    AString getVendorId() const override { return "Tests"; }
    AString getDescription() const override { return {}; }

    // Mutable because the handler that fills it is a const method.
    mutable Arr<AString> heard;

protected:
    GUIDvalue getDBServerId_() const override { return folderServer; }
    void handleLoadResourceResults_(ADocument*, const OwnerArr<ExternalResourceLoadData>& results) const override
    {
        // Thrown before anything is recorded, so a broken listener's own list stays empty.
        if (m_throws)
            throw std::runtime_error("The listener is broken.");
        for (const Owner<ExternalResourceLoadData>& load : results)
            heard.push_back(load->getExternalResourceReference().getInSessionPath());
    }
    void handleBrowseResult_(ExternalResourceUIBrowseResultType::Enum, const AString&) const override {}

private:
    GUIDvalue m_id;
    bool m_throws;
};

class ResourceNotificationsTest : public AppTest {
protected:
    ExternalResourceLoadData load(const ExternalResourceType& type, const AString& path, Status status,
                                  ExternalResourceLoadOperation operation = ExternalResourceLoadOperation::Automatic)
    {
        ExternalResourceReference reference(folderServer, type, path);
        ExternalResourceLoadData data(GUIDvalue::generate(), reference,
                                      {operation, ModelPath("/srv/models/office.tlx")});
        data.setLoadStatus(status);
        // The cast gives null when the content is not that of a link, and the step is then
        // skipped. For a link, a status other than Success is recorded as NotFound.
        if (auto* content = dynamic_cast<LinkLoadContent*>(data.getLoadContentForWrite()))
            content->setLinkLoadResult(
                {status == Status::Success ? LinkLoadResultType::Loaded : LinkLoadResultType::NotFound, path,
                 reference});
        return data;
    }

    // Takes the results by value, so they can be moved into the event while the caller's own
    // copies, such as the const missing below, stay whole.
    void notify(Arr<ExternalResourceLoadData> loads)
    {
        ExternalResourceUINotificationEvent event(&document(), false);
        for (ExternalResourceLoadData& data : loads)
            event.addLoadData(std::move(data));
        event.raise();
    }

    /// What the document remembers of the folder's add-in.
    void remember(const char* vendor, const char* link)
    {
        // The stored order is link, name, vendor, unlike the order of the parameters. An empty
        // vendor is what leads to the dialogs for unknown vendors.
        ExternalResourceErrorAppInfo::of(document()).setAddInInfo(folderServer, {link, "Resource Folder", vendor});
    }

    // The reference points into a server that is handed to the registry, and it is good only until
    // the fixture's destructor removes that server.
    ResultsListener& listen(GUIDvalue id, bool throws = false)
    {
        Owner<IExternalServer> owner = std::make_unique<ResultsListener>(id, throws);
        auto* listener = static_cast<ResultsListener*>(owner.get());
        EXPECT_TRUE(ExternalServiceRegistry::addServer(owner));
        m_listeners.push_back(id);
        return *listener;
    }

    ~ResourceNotificationsTest() override
    {
        // The registry outlives the fixture, so listeners left in it would also be called in later
        // tests.
        for (const GUIDvalue& id : m_listeners)
            ExternalServiceRegistry::removeServer(externalResourceUIServiceId, id);
    }

private:
    Arr<GUIDvalue> m_listeners;
};

TEST_F(ResourceNotificationsTest, MissingAndFailingAddInsAreNamedWithTheirVendorsOrByThePathsAlone)
{
    using Operation = ExternalResourceLoadOperation;
    // A row gives the dialog expected, one text that must be in it and one that must not.
    struct Case {
        const char* vendor;
        Status status;
        Operation operation;
        const char* dialog;
        const char* shows;
        const char* hides;
    };
    const Case cases[] = {
        {"Folks", Status::ServerNotAvailable, Operation::Automatic, "TaskDialog_External_Resource_Missing_Addins",
         "office.tlx", "Unidentified"},
        {"Folks", Status::ServerNotAvailable, Operation::Explicit,
         "TaskDialog_External_Resource_Missing_Addins_Explicit", "Folks", "the current model"},
        {"", Status::ServerNotAvailable, Operation::Automatic,
         "TaskDialog_External_Resource_Missing_Addins_Vendors_Unknown", "b.txt", "Resources provided by"},
        {"Folks", Status::ServerFailure, Operation::Automatic, "TaskDialog_External_Resource_Addin_Error_AutoLoad",
         "Resource Folder", "Vendor unknown"},
        {"", Status::ServerFailure, Operation::Explicit, "TaskDialog_External_Resource_Addin_Error_ExplicitLoad",
         "Vendor unknown", "Folks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // Overwrites the details of the row before, since the server id and the document stay the
        // same; an empty vendor thus replaces "Folks" in the third row.
        remember(c.vendor, "");
        DialogScript dialogs;
        dialogs.press(ButtonId::Ok);
        // The second result keeps the default operation, so in the Explicit rows the batch is
        // mixed, and one explicit load is enough to bring up the explicit dialog.
        notify({load(keynotes, "a.txt", c.status, c.operation), load(keynotes, "b.txt", c.status)});
        ASSERT_THAT(dialogs.names(), ElementsAre(c.dialog));
        EXPECT_THAT(dialogs.last().text, HasSubstr("a.txt"));
        EXPECT_THAT(dialogs.last().text, HasSubstr(c.shows));
        EXPECT_THAT(dialogs.last().text, Not(HasSubstr(c.hides)));
    }
}

TEST_F(ResourceNotificationsTest, TheServersListenersHearItsResultsAndLinksThatFailedAreReportedTogether)
{
    remember("Folks", "https://example.org");
    WarningLog warnings;
    ResultsListener& listener = listen(GUIDvalue("0a1b2c3d-0000-4000-8000-0000000000c1"));
    // The listener that throws is registered between two that work, and both of those must still
    // hear everything.
    listen(GUIDvalue("0a1b2c3d-0000-4000-8000-0000000000c2"), true);
    ResultsListener& other = listen(GUIDvalue("0a1b2c3d-0000-4000-8000-0000000000c3"));
    // The helper load uses folderServer for its references, so the reference is replaced here by
    // one to a server of which the document remembers nothing.
    const ExternalResourceLoadData missing = [&] {
        ExternalResourceLoadData data = load(keynotes, "gone.txt", Status::ServerNotAvailable);
        data.getExternalResourceReference() = {GUIDvalue("0a1b2c3d-0000-4000-8000-0000000000d1"), keynotes, "gone.txt"};
        return data;
    }();

    {
        DialogScript dialogs;
        // One answer for each dialog expected: the missing add-in and the failed links.
        dialogs.press(ButtonId::Ok).press(ButtonId::Ok);
        notify({load(keynotes, "office.txt", Status::Success), load(linkedModel, "annex.tlx", Status::NotFound),
                load(linkedModel, "shed.tlx", Status::NotFound), missing});
        EXPECT_THAT(warnings.take(), ElementsAre("An exception was thrown by the UI server"));
        // Three of the four results belong to folderServer. They were added as office, annex, shed
        // but arrive in the order of their paths, and "gone.txt" is left out because it names
        // another server.
        EXPECT_THAT(listener.heard, ElementsAre("annex.tlx", "office.txt", "shed.tlx"));
        EXPECT_EQ(other.heard, listener.heard) << "a listener that throws leaves the others their turn";
        ASSERT_THAT(dialogs.names(), ElementsAre("TaskDialog_External_Resource_Missing_Addins_Vendors_Unknown",
                                                 "TaskDialog_Link_Load_Results"))
            << "a server the document never reached has no vendor to name";
        EXPECT_THAT(dialogs.last().text, HasSubstr("annex.tlx"));
        EXPECT_THAT(dialogs.last().text, HasSubstr("shed.tlx"));
    }
    {
        DialogScript dialogs;
        dialogs.press(ButtonId::Ok);
        notify({load(linkedModel, "shed.tlx", Status::NotFound)});
        EXPECT_THAT(dialogs.names(), ElementsAre("TaskDialog_Link_Not_Found"))
            << "one link alone has a report of its own";
    }
    DialogScript dialogs;
    notify({load(linkedModel, "annex.tlx", Status::Success)});
    EXPECT_THAT(dialogs.shown(), IsEmpty()) << "nothing when all loaded";
    // The log was emptied after the first batch. The broken listener threw once in each of the two
    // batches since, even the one where everything loaded, which makes 2.
    EXPECT_EQ(warnings.take().size(), 2u);
}

} // namespace
} // namespace tlv
