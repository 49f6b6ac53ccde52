/*
 * Checks that opening a project warns of graphics servers noted in it that are not registered in
 * this run. Notes are written in a transaction, then the opened event is raised by hand and a
 * scripted dialog records the text shown. Registered servers and family documents must bring up no
 * dialog.
 */
#include "TalvoDB/AddIns/GraphicsServers.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Document/TalvoEventArgs.h"
#include "TalvoDB/Document/UniqueElements.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"

namespace tlv {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr GUIDvalue lowId{"11111111-2222-3333-4444-555555555555"};
constexpr GUIDvalue highId{"EEEEEEEE-2222-3333-4444-555555555555"};

class GraphicsServerTracking : public AppTest {
protected:
    void markWith(ADocument& marked, const GUIDvalue& id, const AString& name)
    {
        Transaction transaction(TransactionIdentity(), &marked, CoreId());
        GraphicsServerRecord::noteServer(marked, id, name);
        transaction.commit();
    }

    void open(ADocument& opened)
    {
        // Comes before the event, so the tracking element is there when the handlers run.
        UniqueElementsTracking::ensureFor(opened);
        DocumentOpenedEventArgs(&opened).raise();
    }
};

TEST_F(GraphicsServerTracking, ListsTheMissingServersInTheOrderOfTheirIds)
{
    // Order of writing and order of names would both put Alpha first, so only sorting by id lists
    // Zulu first.
    markWith(document(), highId, "Alpha <b>");
    markWith(document(), lowId, "Zulu");
    DialogScript dialogs;
    dialogs.press(ButtonId::Ok);
    open(document());
    EXPECT_EQ(dialogs.last().name, "TaskDialog_Graphics_From_Api_Server_Not_Found");
    const std::string expected =
        "\nZulu : " + lowId.asAString().utf8() + "\nAlpha <b> : " + highId.asAString().utf8() + "\n";
    EXPECT_THAT(dialogs.last().text, HasSubstr(expected));
    EXPECT_THAT(dialogs.last().text, HasSubstr(document().getTitleNoExtension().utf8()));
}

TEST_F(GraphicsServerTracking, ServersOfThisRunAndFamiliesAreNotReported)
{
    markWith(document(), lowId, "Markers");
    GraphicsServerRegistry::registerServer(lowId, "Markers");
    EXPECT_THAT(getMissingGeometryServers(&document()), IsEmpty());
    DialogScript unanswered;
    open(document());
    // The note in the document is unchanged; only the registry differs, and the server counts as
    // missing again.
    GraphicsServerRegistry::unregisterServer(lowId);
    EXPECT_EQ(getMissingGeometryServers(&document()).size(), 1u);

    ADocument& family = TalvoApplication::get().createDocument(DocumentKind::Family);
    markWith(family, highId, "Markers");
    open(family);
    EXPECT_THAT(unanswered.shown(), IsEmpty());
}

} // namespace
} // namespace tlv
