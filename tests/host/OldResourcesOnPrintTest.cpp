/*
 * Checks the warning shown before a print or export when keynote tables have changed at their
 * server since they were read. A server with a settable version is registered for each test;
 * tables are read at one version, the version is raised, and an event is then raised to see
 * whether a dialog appears and whether the event ends up cancelled. The scripted answers must be
 * queued before the event is raised, as the dialog is answered during that call.
 */
#include "Bedrock/Hooks/ButtonId.h"
#include "TalvoDB/Document/PrintExportEvents.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoDB/Resources/ExternalResourceServiceUtils.h"
#include "TalvoDB/Resources/IExternalResourceServer.h"
#include "TalvoDB/Resources/KeynoteSettings.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Serves every resource of every type at a version the test sets.
class VersionedServer final : public IExternalResourceServer {
public:
    static constexpr GUIDvalue id{"0a1b2c3d-0000-4000-8000-0000000000a1"};

    GUIDvalue getServerId() const override { return id; }
    AString getName() const override { return "Versions"; }
    AString getVendorId() const override { return "Tests"; }
    AString getDescription() const override { return {}; }
    AString getInformationLink() const override { return {}; }
    bool supportsResourceType(const ExternalResourceType&) const override { return true; }
    Arr<AString> getResources(const ExternalResourceType&) const override { return {}; }
    void loadResource(const GUIDvalue&, const ExternalResourceReference&, const ExternalResourceLoadContext&,
                      ExternalResourceLoadContent& content) override
    {
        // The version at the time of loading goes with the content. A table becomes old when
        // getCurrentVersion later gives another one, so a test has only to assign a new version.
        content.setVersion(version);
        content.setLoadStatus(ExternalResourceLoadStatus::Success);
    }
    AString getCurrentVersion(const ExternalResourceReference&) const override { return version; }

    AString version = "1";
};

class OldResourcesOnPrintTest : public AppTest {
protected:
    // The server member has its initialiser, so it already exists when this body runs, although it
    // is declared further down.
    OldResourcesOnPrintTest() { ExternalResourceServiceUtils::addServer(server); }
    ~OldResourcesOnPrintTest() override { ExternalResourceServiceUtils::removeServer(VersionedServer::id); }

    /// A keynote table read at the server's version now.
    void readTable(const AString& path)
    {
        // Works on the document's one settings element, so a second call would choose a new table
        // for the same holder, not add one.
        edit([&] {
            KeynoteSettings::getOrCreate(document())
                .chooseTable({VersionedServer::id, BuiltInExternalResourceTypes::KeynoteTable, path});
        });
    }

    /// A holder of its own for each table, as a document has when its tables were read by several elements.
    void readAnotherTable(const AString& path)
    {
        edit([&] {
            document().add<KeynoteSettings>().chooseTable(
                {VersionedServer::id, BuiltInExternalResourceTypes::KeynoteTable, path});
        });
    }

    /// Whether the operation goes on; the dialog, if any, is answered with `answer`.
    template <class Event>
    bool goesOn(Event&& event)
    {
        // The handlers run inside raise and may cancel the event, so the result can be read only
        // afterwards.
        event.raise();
        return !event.isCancelled();
    }

    // Builds a new event for each call, so a cancelled print does not carry over to the next.
    bool printGoesOn() { return goesOn(DocumentPrintingEventArgs(&document(), {})); }

    std::shared_ptr<VersionedServer> server = std::make_shared<VersionedServer>();
    DialogScript dialogs;
};

TEST_F(OldResourcesOnPrintTest, AChangedTableIsNamedAndOnlyContinueGoesOn)
{
    openSampleHouse();
    readTable("office.txt");
    // The table was read at version 1 and the server still gives 1.
    EXPECT_TRUE(printGoesOn()) << "nothing old, no dialog";
    EXPECT_THAT(dialogs.shown(), IsEmpty());

    server->version = "2";
    dialogs.press(ButtonId::Cancel);
    EXPECT_FALSE(printGoesOn());
    ASSERT_THAT(dialogs.names(), ElementsAre("TaskDialog_Update_Resources"));
    EXPECT_THAT(dialogs.last().text, HasSubstr("office.txt"));

    dialogs.press(ButtonId::Choice1);
    EXPECT_TRUE(printGoesOn());
    dialogs.dismiss();
    // Dismissing the dialog counts as a refusal, just like Cancel.
    EXPECT_FALSE(goesOn(FileExportingEventArgs(&document(), ExportKind::Pdf, {})));
    EXPECT_TRUE(goesOn(FileExportingEventArgs(&document(), ExportKind::Database, {}))) << "the database export is free";
    // Two prints and the PDF export; the print before the change and the database export added
    // none.
    EXPECT_EQ(dialogs.shown().size(), 3u);
}

TEST_F(OldResourcesOnPrintTest, AnEventCancelledBeforeAndResourcesNotCheckedShowNothing)
{
    openSampleHouse();
    readTable("office.txt");
    edit([&] {
        auto& link = document().add<TlxLinkSymbol>("annex");
        link.setResourceReference({VersionedServer::id, BuiltInExternalResourceTypes::TalvoLink, "annex.tlx"});
    });
    server->version = "2";

    DocumentPrintingEventArgs cancelled(&document(), {});
    // Cancelled before it is raised, while the table is already old at version 2, so it is the
    // cancellation that keeps the dialog away.
    cancelled.cancel();
    cancelled.raise();
    EXPECT_THAT(dialogs.shown(), IsEmpty());

    // Removed only after the first check, which needs a server that can report the newer version.
    ExternalResourceServiceUtils::removeServer(VersionedServer::id);
    EXPECT_TRUE(printGoesOn()) << "a table whose server is gone is not counted";
    EXPECT_THAT(dialogs.shown(), IsEmpty()) << "nor is a linked model, whatever its version";
}

TEST_F(OldResourcesOnPrintTest, SixAreNamedAndPathsThatDifferInCaseCountOnce)
{
    openSampleHouse();
    // Nine paths but eight tables, since the last two differ only in case. Six are named, a to f,
    // which leaves g and h as the 2 more; counting by exact spelling would give 3. Each path needs
    // a holder of its own, or the later ones would replace the earlier.
    for (const char* path : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt", "g.txt", "h.txt", "H.TXT"})
        readAnotherTable(path);
    server->version = "2";
    dialogs.press(ButtonId::Cancel);
    EXPECT_FALSE(printGoesOn());
    const std::string text = dialogs.last().text;
    EXPECT_THAT(text, HasSubstr("f.txt"));
    EXPECT_THAT(text, Not(HasSubstr("g.txt")));
    EXPECT_THAT(text, HasSubstr("and 2 more")) << "h.txt and H.TXT are one";
}

} // namespace
} // namespace tlv
