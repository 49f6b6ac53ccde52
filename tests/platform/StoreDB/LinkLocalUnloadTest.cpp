/*
 * Checks that a user of a workshared model can unload a link for himself alone, and that a link
 * may point at a central model. The fixture builds one central from Ana's document and opens Ben's
 * copy of it, with both documents living in the same process. Who is acting is decided by the user
 * name option, so tests switch it before they work on the other person's copy. Changes travel from
 * Ben by synchronize and reach the others when they reload.
 */
#include "Bedrock/Options/Options.h"
#include "Samples/SampleHouse.h"
#include "StoreDB/ManageDocTemplates.h"
#include "StoreDB/ModelFile.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Links/LinkedModels.h"
#include "TalvoDB/Links/TlxLinkInstance.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoDB/Links/TlxLinkSymbolLocallyUnloadData.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TestBase/ScratchFolder.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

// The name is an option shared by the whole process, not a property of a document, and it holds
// until the next call.
void becomeUser(const char* name)
{
    getOptionsForWrite()->writeProfileString("General", "Username", name);
}

/// Ana and Ben each work in a copy of a central model that links annex.tlx.
class LinkLocalUnloadTest : public testing::Test {
protected:
    LinkLocalUnloadTest()
    {
        // Set before the central is made and opened, so that the worksharing calls below find it.
        getOptionsForWrite()->writeProfileString("Worksharing", "LocalFolder", (folder / "local").asAString());
        {
            // The block closes the annex again, so the link later reads it from its file.
            TestDocument annex;
            buildSampleHouse(*annex);
            EXPECT_TRUE(saveModel(*annex, folder / "annex.tlx"));
        }
        becomeUser("ana");
        anaDocument.edit([&] {
            ManageDocTemplates::ensureView(*anaDocument);
            auto& link = anaDocument->add<TlxLinkSymbol>("annex.tlx");
            link.setResourceReference(ExternalResourceReference::forLocalFile(BuiltInExternalResourceTypes::TalvoLink,
                                                                              (folder / "annex.tlx").asAString()));
            anaDocument->add<TlxLinkInstance>(link, XYZ{});
            // Ben's document comes from the central made of this one, so the same id finds the
            // link in both.
            linkId = link.getId();
        });
        EXPECT_TRUE(WorksharingSession::makeWorkshared(*anaDocument, central));
        becomeUser("ben");
        // The user must be Ben by now, as the copy is opened in the name of the current user. Its
        // links are loaded in a step of their own.
        benDocument = std::make_unique<TestDocument>(WorksharingSession::openCentral(central).get());
        LinkedModels::get().loadLinksOf(ben());
    }

    // Puts the name back, or the next test would begin as Ben.
    ~LinkLocalUnloadTest() override { becomeUser("ana"); }

    ADocument& ana() const { return *anaDocument; }
    ADocument& ben() const { return **benDocument; }
    // Dereferences without a check, so the document must hold the link.
    TlxLinkSymbol& linkIn(ADocument& document) const { return *document.getElement<TlxLinkSymbol>(linkId); }

    // The folder is declared first and therefore outlives the documents whose files are in it.
    ScratchFolder folder;
    CentralAddress central{(folder / "house.tlxc").native()};
    TestDocument anaDocument;
    Owner<TestDocument> benDocument;
    ElementId linkId;
};

TEST_F(LinkLocalUnloadTest, UnloadingForBenLeavesAnaHerLinkAndIsNeverSent)
{
    ASSERT_TRUE(linkIn(ben()).getOtherADoc(false));
    ASSERT_TRUE(TlxLinkSymbolLocallyUnloadData::isLocallyUnloadAvailableInCurrentContext(&ben()));
    benDocument->edit([&] { linkIn(ben()).setShouldLocallyUnload_(true, nullptr); });
    EXPECT_TRUE(linkIn(ben()).shouldLocallyUnload());
    // The link's own state is untouched; the setting is kept in an element beside it, which is
    // what the later check on Ana's copy looks for.
    EXPECT_FALSE(linkIn(ben()).isGloballyUnloaded_());
    ASSERT_TRUE(WorksharingSession::of(ben())->synchronize({.comment = "unloaded for me"}));

    becomeUser("ana");
    // Reloading brings in what Ben sent, and loading the links again would then act on his setting
    // if it had come along.
    ASSERT_TRUE(WorksharingSession::of(ana())->reloadLatest());
    LinkedModels::get().loadLinksOf(ana());
    EXPECT_FALSE(linkIn(ana()).shouldLocallyUnload());
    EXPECT_TRUE(ana().idsOf<TlxLinkSymbolLocallyUnloadData>().empty()) << "Ben's setting stays in his copy";
    EXPECT_TRUE(linkIn(ana()).getOtherADoc(false));

    becomeUser("ben");
    EXPECT_TRUE(linkIn(ben()).shouldLocallyUnload()) << "and is still his after the synchronise";
}

TEST_F(LinkLocalUnloadTest, ALinkToTheCentralShowsItsLatestVersionAndReadsItAgainOnReload)
{
    TestDocument site;
    TlxLinkSymbol* link = nullptr;
    site.edit([&] {
        link = &site->add<TlxLinkSymbol>("house.tlxc");
        link->setResourceReference(
            ExternalResourceReference::forLocalFile(BuiltInExternalResourceTypes::TalvoLink, AString(central.path)));
        site->add<TlxLinkInstance>(*link, XYZ{});
    });
    ASSERT_TRUE(LinkedModels::get().load(*site, *link).isSuccess());
    const ADocument* linked = link->getOtherADoc(false);
    ASSERT_TRUE(linked && linked->isLinked());
    // The link that Ana made is found inside the linked document, which shows that the central's
    // content was read.
    EXPECT_TRUE(linked->getElement<TlxLinkSymbol>(linkId)) << "what Ana sent";
    EXPECT_FALSE(WorksharingSession::of(*linked)) << "the version itself, no copy of the central";

    ElementId added;
    benDocument->edit([&] { added = ben().add<Level>("Roof", 20).getId(); });
    ASSERT_TRUE(WorksharingSession::of(ben())->synchronize({.comment = "roof"}));
    // Ben's level is in the central already, but the linked document is still the version read at
    // load time.
    EXPECT_FALSE(link->getOtherADoc(false)->getElement(added)) << "read again only on reload";
    site.edit([&] { link->reloadOrUnloadIfFailure(site.get(), nullptr); });
    ASSERT_TRUE(link->getOtherADoc(false));
    // The document is asked for anew, since a reload may put another in place of the one that
    // `linked` points to.
    EXPECT_TRUE(link->getOtherADoc(false)->getElement(added));
}

} // namespace
} // namespace tlv
