/*
 * Tries to link a workshared model to itself by several spellings of its path, and then links an
 * unrelated model to show that the refusal is not general. The constructor lays out the files, and
 * its order counts: the options come before the house is made workshared, and the neighbour is
 * saved before the house becomes the active document. The checks read the last dialog, the link
 * elements and the undo count.
 */
#include "Bedrock/Options/Options.h"
#include "Samples/SampleHouse.h"
#include "StoreDB/ModelFile.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Links/TlxLinkInstance.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoDB/Links/TlxLinkSymbolLocallyUnloadData.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"

#include <filesystem>

namespace tlv {
namespace {

/// Ana's local copy of the house, whose central is house.tlxc; beside it a plain annex, and a neighbour that links the
/// central through a path spelt through a symbolic link and `..`.
class LinkModel : public AppTest {
protected:
    LinkModel()
    {
        // The folder and the user name together decide where the local copy goes,
        // local/house_ana.tlx, a path the rest of the fixture relies on.
        getOptionsForWrite()->writeProfileString("Worksharing", "LocalFolder", (folder / "local").asAString());
        getOptionsForWrite()->writeProfileString("General", "Username", "ana");
        {
            TestDocument annex;
            buildSampleHouse(*annex);
            EXPECT_TRUE(saveModel(*annex, folder / "annex.tlx"));
        }
        std::filesystem::create_directory((folder / "real").native());
        // alias leads to real, and the parent of real is the scratch folder, so
        // alias/../house.tlxc and house.tlxc are one file under two spellings.
        std::filesystem::create_directory_symlink((folder / "real").native(), (folder / "alias").native());
        {
            TestDocument neighbour;
            neighbour.edit([&] {
                auto& link = neighbour->add<TlxLinkSymbol>("house.tlxc");
                // The central does not exist yet at this point; the link records just a path to
                // it.
                link.setResourceReference(ExternalResourceReference::forLocalFile(
                    BuiltInExternalResourceTypes::TalvoLink, (folder / "alias/../house.tlxc").asAString()));
                neighbour->add<TlxLinkInstance>(link, XYZ{});
            });
            EXPECT_TRUE(saveModel(*neighbour, folder / "real/neighbour.tlx"));
        }
        openSampleHouse();
        EXPECT_TRUE(WorksharingSession::makeWorkshared(document(), CentralAddress{(folder / "house.tlxc").native()}));
        std::filesystem::create_symlink((folder / "local/house_ana.tlx").native(), (folder / "mine.tlx").native());
    }

    void leaveNewLinksUnloaded(bool unloaded)
    {
        edit([&] {
            TlxLinkSymbolLocallyUnloadData::getOrCreateDataForCurrentUser(&document())
                ->setLocallyUnloadNewTlxLinkSymbols(unloaded);
        });
    }

    ScratchFolder folder;
    DialogScript dialogs;
};

TEST_F(LinkModel, TheModelItselfItsCentralOrAFileThatLeadsBackIsRefusedWhenLinkedLoadedOrNot)
{
    // In order: the local copy, the same with a detour through its parent folder, a symbolic link
    // to it, its central, and a neighbour that links the central and so leads back to the host.
    constexpr const char* itself[] = {"local/house_ana.tlx", "local/../local/house_ana.tlx", "mine.tlx", "house.tlxc",
                                      "alias/neighbour.tlx"};
    // A link that starts unloaded must be refused just like one that is loaded, so each file is
    // tried under both settings.
    for (const bool unloaded : {true, false}) {
        leaveNewLinksUnloaded(unloaded);
        // Counted after the setting has been changed, because that is an edit too and must not be
        // mixed up with what the command does.
        const int steps = document().getUndoMgr().undoCount();
        for (const char* file : itself) {
            SCOPED_TRACE(std::string(file) + (unloaded ? ", unloaded" : ", loaded"));
            dialogs.chooseFile((folder / file).asAString()).dismiss();
            command(Cmd::LinkModel);
            EXPECT_EQ(dialogs.last().name, "TaskDialog_Link_Links_To_Host");
            EXPECT_TRUE(document().idsOf<TlxLinkSymbol>().empty());
            EXPECT_TRUE(document().idsOf<TlxLinkInstance>().empty());
            EXPECT_EQ(document().getUndoMgr().undoCount(), steps);
        }
    }

    leaveNewLinksUnloaded(true);
    const std::size_t shown = dialogs.shown().size();
    dialogs.chooseFile((folder / "annex.tlx").asAString());
    command(Cmd::LinkModel);
    // One more dialog than before means that choosing the file was the whole exchange and no
    // message followed.
    EXPECT_EQ(dialogs.shown().size(), shown + 1) << "the file dialog alone";
    ASSERT_EQ(document().idsOf<TlxLinkSymbol>().size(), 1u);
    EXPECT_TRUE(document().getElement<TlxLinkSymbol>(document().idsOf<TlxLinkSymbol>().front())->shouldLocallyUnload());
}

} // namespace
} // namespace tlv
