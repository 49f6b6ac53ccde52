/*
 * Drives the external service dialogs from both ends: fake servers play the add-in's part, and the
 * launch functions are called to see what data reaches them and what comes back. The later tests
 * work on view sheet sets through ViewSheetSetUIData, first by direct calls and then through the
 * scripted desktop dialog. The service registry is shared state that outlives a test, so accepted
 * servers go in through Added, whose destructor takes them out again. Changes to sets need an open
 * transaction, which the fixture's inTransaction supplies.
 */
#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Resources/CommandIds.h"
#include "Samples/SampleHouse.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/ExternalServices/ExternalServiceRegistry.h"
#include "TalvoDB/Views/DBDrawing.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/ViewSheetSetData.h"
#include "TalvoUI/ExternalServices/ExternalServiceUIData.h"
#include "TalvoUI/ExternalServices/ExternalServiceUILaunch.h"
#include "TalvoUI/ExternalServices/ExternalServiceUIServers.h"
#include "TalvoUI/ExternalServices/ExternalServiceUIServices.h"
#include "TalvoUI/ExternalServices/ViewSheetSetUIData.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Only the address is used, as a parent window that is not null: IFCExternalServiceUIData, for
// one, throws when it gets a null parent.
int window = 0;
void* const parentWindow = &window;

/// A server of one of the dialog interfaces, with what an add-in's would have.
template <class Interface>
class TestServer : public Interface {
public:
    // The service is passed in rather than fixed by the interface, so a test can build a server
    // that claims the service of another interface.
    explicit TestServer(ExternalServiceId service) : m_service(service) {}

    // All the fakes share this id, so only the service tells two of them apart; removal from the
    // registry therefore names both.
    GUIDvalue getServerId() const override { return GUIDvalue("d0c7d9a4-7d1e-4bb2-9a55-5e1a1c0f0b01"); }
    ExternalServiceId getServiceId() const override { return m_service; }
    AString getName() const override { return "Test dialogs"; }
    AString getVendorId() const override { return "Tests"; }
    AString getDescription() const override { return {}; }

    // Lets a test tell a launch that reached the server from one that was stopped or went
    // elsewhere.
    int shown = 0;

protected:
    ExternalServiceId m_service;
};

// Writes a selection into the caller's data and then answers false, which shows that the selection
// survives whatever the dialog returns. With throws set, the call is counted but left by an
// exception before a selection is written.
class IFCTree final : public TestServer<IIFCEntityTreeUIServer> {
public:
    using TestServer::TestServer;
    bool showDialog_(IFCExternalServiceUIData* data) override
    {
        ++shown;
        if (throws)
            refuse();
        data->setSelectedIFCItem("IfcWall");
        return false;
    }
    void refuse() { throw ArgumentException(FunctionId(), "item", "No such entity."); }
    bool throws = false;
};

class Macros final : public TestServer<IMacroManagerUIServer> {
public:
    using TestServer::TestServer;
    bool showMacroManagerDialog_(MacroManagerUIData* data) override
    {
        // Counts only when the data carries the one application object, so a count of 1 proves
        // both the call and its argument.
        shown += data->getApplication() == &TalvoApplication::get();
        return true;
    }
};

class Sets final : public TestServer<IViewSheetSetUIServer> {
public:
    using TestServer::TestServer;
    bool showDialog_(ADocument*, ViewSheetSetUIData* data) override
    {
        ++shown;
        // Kept in the server because the test passes the launch only an id and has no data object
        // of its own to look at afterwards.
        defaultSet = data->getDefaultViewSheetSetId();
        return true;
    }
    ElementId defaultSet;
};

/// Adds the server for the length of the test.
template <class Server>
class Added {
public:
    explicit Added(ExternalServiceId service)
    {
        Owner<IExternalServer> owner = std::make_unique<Server>(initializedServiceId(service));
        // The plain pointer is taken before the owner goes to the registry, which may empty it.
        // The downcast holds because the line above made a Server.
        server = static_cast<Server*>(owner.get());
        m_service = owner->getServiceId();
        // The ASSERT macros return from the function and so cannot be used in a constructor; a
        // refusal marks the test as failed but lets it run on.
        EXPECT_TRUE(ExternalServiceRegistry::addServer(owner));
    }
    // The id is read through the server before the registry lets go of it, so a test must not
    // remove the server itself.
    ~Added() { ExternalServiceRegistry::removeServer(m_service, server->getServerId()); }

    Server* server;

private:
    ExternalServiceId m_service;
};

using ExternalServicesTest = AppTest;

TEST_F(ExternalServicesTest, TheApplicationRegistersTheServicesUnderTheirIds)
{
    for (const ExternalServiceId id : {IFCEntityTreeUIService::serviceId, MacroManagerUIService::serviceId,
                                       RevisionsOnSheetUIService::serviceId, ViewSheetSetUIService::serviceId}) {
        EXPECT_EQ(initializedServiceId(id), id);
        EXPECT_FALSE(ExternalServiceRegistry::isRecordable(id));
    }
    // The linker's service is the exception: its id comes back as an empty GUID, yet the registry
    // still finds the service under that id.
    EXPECT_EQ(initializedServiceId(SiteLinkerUIService::serviceId), GUIDvalue()) << "its id is not kept";
    EXPECT_NE(ExternalServiceRegistry::getService(SiteLinkerUIService::serviceId), nullptr);
    EXPECT_STREQ(serviceInitializerName(ViewSheetSetUIService::serviceId), "ViewSheetSetUIServiceInitializer");
}

TEST_F(ExternalServicesTest, LaunchesReachTheAddInsDialogWithTheData)
{
    const Added<IFCTree> tree(IFCEntityTreeUIService::serviceId);
    const Added<Macros> macros(MacroManagerUIService::serviceId);
    IFCExternalServiceUIData data(&document(), parentWindow, {}, ElementId());
    IFCEntityTreeUI::launchDialog(&data);
    EXPECT_EQ(data.getSelectedIFCItem(), "IfcWall") << "though the dialog answered false";

    // The command is enabled because a macro server is registered; WithoutAServerNothingIsShown
    // checks the opposite case.
    EXPECT_TRUE(isEnabled(Cmd::MacroManager));
    command(Cmd::MacroManager);
    EXPECT_EQ(macros.server->shown, 1);

    WarningLog log;
    // This server has the right service id but the wrong interface, since a Macros object claims
    // the entity tree's service. The registry turns it down with one warning.
    Owner<IExternalServer> wrong = std::make_unique<Macros>(IFCEntityTreeUIService::serviceId);
    EXPECT_FALSE(ExternalServiceRegistry::addServer(wrong));
    EXPECT_THAT(log.take(), ElementsAre(HasSubstr("refuses the server")));
    IExternalService& service = *ExternalServiceRegistry::getService(IFCEntityTreeUIService::serviceId);
    // Calls execute_ past the registry to reach its own checks. The first call pairs the wrong
    // kind of server with good data, the second the right server with null data; each answers
    // false and logs one warning, in that order.
    EXPECT_FALSE(service.execute_(wrong.get(), &document(), &data));
    EXPECT_FALSE(service.execute_(tree.server, &document(), nullptr));
    EXPECT_THAT(log.take(),
                ElementsAre("IIFCEntityTreeUIServer server unavailable", "IFCExternalServiceUIData data unavailable"));
}

TEST_F(ExternalServicesTest, WithoutAServerNothingIsShown)
{
    EXPECT_FALSE(isEnabled(Cmd::MacroManager)) << "greyed";
    // This launch and the next one have no result to test; they pass by returning without an
    // exception.
    MacroManagerUI::launchMacroManagerDialog(&TalvoApplication::get());
    RevisionsOnSheetUIServiceData data(&document(), parentWindow, {}, ElementId());
    RevisionsOnSheetUI::launchDialog(&data);
    // The null data plays no part, because the lack of a server decides the result.
    EXPECT_EQ(ExternalServiceRegistry::executeService(SiteLinkerUIService::serviceId, nullptr),
              ExternalServiceResult::NoServer);
}

TEST_F(ExternalServicesTest, AnArgumentErrorDeepInTheAddInBecomesAnInternalOne)
{
    const Added<IFCTree> tree(IFCEntityTreeUIService::serviceId);
    // The const on tree fixes only its pointer, so the server behind it can still be changed.
    tree.server->throws = true;
    IFCExternalServiceUIData data(&document(), parentWindow, {}, ElementId());
    // The exception's "item" is no argument of launchDialog, so the caller gets another type than
    // the ArgumentException that the server threw.
    EXPECT_THROW(IFCEntityTreeUI::launchDialog(&data), InternalException);
}

TEST_F(ExternalServicesTest, PublicEntriesNameTheMissingArgument)
{
    // Gives the parameter named by the exception, or a marker that matches no row when the call
    // returns normally. An exception of another type passes through and fails the test.
    const auto thrownName = [](const std::function<void()>& call) -> std::string {
        try {
            call();
        } catch (const ArgumentNullException& error) {
            return error.getParameterName().utf8();
        }
        return "nothing thrown";
    };
    ADocument* doc = &document();
    ViewSheetSetData state(doc);
    ViewSheetSetUIData sets(state);
    // Some rows leave out two arguments, which also fixes the order of the checks: with both doc
    // and parent null, "doc" is named, and launchDialog names "document" before "parentHwnd". The
    // casts on nullptr choose between the overloads for a document and for ViewSheetSetData.
    const struct {
        std::function<void()> call;
        const char* parameter;
    } cases[] = {
        {[&] { IFCExternalServiceUIData(nullptr, nullptr, {}, {}); }, "doc"},
        {[&] { IFCExternalServiceUIData(doc, nullptr, {}, {}); }, "parent"},
        {[&] { RevisionsOnSheetUIServiceData(nullptr, parentWindow, {}, {}); }, "doc"},
        {[&] { MacroManagerUIData(nullptr); }, "app"},
        {[&] { MacroManagerUI::launchMacroManagerDialog(nullptr); }, "application"},
        {[&] { ViewSheetSetUI::launchDialog(doc, ElementId(), nullptr); }, "parentHwnd"},
        {[&] { ViewSheetSetUI::launchDialog(static_cast<ADocument*>(nullptr), ElementId(), nullptr); }, "document"},
        {[&] { ViewSheetSetUI::launchDialog(static_cast<ViewSheetSetData*>(nullptr), ElementId(), parentWindow); },
         "data"},
        {[&] { sets.setParentHwnd(nullptr); }, "hwnd"},
    };
    for (const auto& [call, parameter] : cases)
        EXPECT_EQ(thrownName(call), parameter);

    const SiteLinkerUIData site;
    EXPECT_FALSE(site.getElemTypeId().isValid());
    EXPECT_FALSE(site.getLevelId().isValid());
    EXPECT_TRUE(site.getFilePath().empty());
}

class ViewSheetSetsTest : public AppTest {
protected:
    ViewSheetSetsTest() : house(openSampleHouse()), state(&document()), sets(state) {}

    /// Runs the change in a transaction, as the launcher of the dialog does.
    template <class Change>
    auto inTransaction(Change change)
    {
        // The result is taken before the commit and handed on after it. If the change throws, the
        // commit is never reached and the transaction is destroyed uncommitted.
        Transaction transaction(TransactionIdentity(), &document(), "Sets");
        auto result = change();
        transaction.commit();
        return result;
    }

    AString nameOf(ElementId id) { return document().getElement(id)->getName(); }

    // Members are built in this order, and each needs the one before: the house has to be open
    // before state takes the document, and sets is built on state.
    SampleHouse house;
    ViewSheetSetData state;
    ViewSheetSetUIData sets;
};

TEST_F(ViewSheetSetsTest, EveryViewHasADrawingThatLeadsBackToIt)
{
    // A plan, a 3D view and a sheet each make the round trip from view to drawing to base viewport
    // and back to the view's id.
    for (const ElementId id : {house.groundPlan, house.view3d, house.sheet}) {
        const DBView& view = *document().getElement<DBView>(id);
        const auto* drawing = document().getElement<DBDrawing>(view.getDBDrawingId());
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(drawing->getBaseViewport()->getDBViewId(), id);
    }

    // A file from before drawings gets them as it opens.
    edit([&] {
        for (const ElementId drawing : document().idsOf<DBDrawing>())
            document().deleteElementAndChildren(drawing);
    });
    const ScratchFolder folder;
    const FilePath path = folder.path() / "old.tlx";
    ASSERT_TRUE(saveModel(document(), path));
    const Stored<ADocument*> reopened = openModel(path);
    ASSERT_TRUE(reopened);
    const ADocument& old = **reopened;
    // The drawings were deleted before the save, so the ones counted here were made while the file
    // opened.
    EXPECT_EQ(old.idsOf<DBDrawing>().size(), old.idsOf<DBView>().size());
    // The const comes only from the local reference, so casting it away is valid. It must stay the
    // last use, as old refers to the document being closed.
    TalvoApplication::get().closeDocument(*const_cast<ADocument*>(&old));
}

TEST_F(ViewSheetSetsTest, SetsAreMadeSavedRenamedAndDeletedOnlyInATransaction)
{
    // Without a transaction the call does not throw; it answers with an invalid id and adds no
    // element.
    EXPECT_FALSE(sets.Create("Plans", {house.groundPlan}).isValid()) << "outside a transaction";
    EXPECT_THAT(document().idsOf<ViewSheetSet>(), IsEmpty());

    const ElementId plans = inTransaction([&] {
        return sets.Create("Plans", {house.upperPlan, house.southWall, house.groundPlan});
    });
    ASSERT_TRUE(plans.isValid());
    // Create also makes the new set the current one: it becomes the default, its views become the
    // session's in the order given, and automatic sorting is off.
    EXPECT_EQ(sets.getDefaultViewSheetSetId(), plans);
    EXPECT_FALSE(sets.getInSessionIsAutoSortMode());
    EXPECT_THAT(sets.getInSessionViewIds(), ElementsAre(house.upperPlan, house.groundPlan)) << "the wall is dropped";
    EXPECT_EQ(undoName(), "Sets");

    // Names are compared without regard to case, so "plans" clashes with "Plans". Renaming the set
    // to "PLANS" passes because the only clash is with itself.
    EXPECT_FALSE(inTransaction([&] { return sets.Create("plans", {}); }).isValid()) << "the name is taken";
    EXPECT_TRUE(inTransaction([&] { return sets.Rename(plans, "PLANS"); })) << "its own name in another case";
    EXPECT_EQ(nameOf(plans), "PLANS");

    // Saving with sort schemas turns automatic sorting on: the ids go in as upper plan, sheet,
    // ground plan, and the sheet is stored first. The overload without schemas, used next, turns
    // it off again.
    EXPECT_TRUE(inTransaction([&] {
        return sets.Save(plans, ViewSheetSortSchema::SheetByNumber, ViewSheetSortSchema::ViewByName,
                         {house.upperPlan, house.sheet, house.groundPlan});
    }));
    EXPECT_TRUE(sets.getInSessionIsAutoSortMode());
    EXPECT_EQ(document().getElement<ViewSheetSet>(plans)->getViewIds().front(), house.sheet) << "sheets first";
    EXPECT_TRUE(inTransaction([&] { return sets.Save(plans, {house.groundPlan}); }));
    EXPECT_FALSE(sets.getInSessionIsAutoSortMode());
    EXPECT_EQ(nameOf(plans), "PLANS") << "saving keeps the name";

    // A wall is a valid element but no set, so saving to it or deleting it answers false without
    // an exception, and naming it as the default leaves no default.
    EXPECT_FALSE(inTransaction([&] { return sets.Save(house.southWall, {}); }));
    EXPECT_FALSE(inTransaction([&] { return sets.Delete(house.southWall); }));
    sets.setDefaultViewSheetSetId(house.southWall);
    EXPECT_FALSE(sets.getDefaultViewSheetSetId().isValid());
    EXPECT_TRUE(inTransaction([&] { return sets.Delete(plans); }));
    EXPECT_THAT(document().idsOf<ViewSheetSet>(), IsEmpty());
}

TEST_F(ViewSheetSetsTest, BadNamesAreRefusedBeforeAnythingChanges)
{
    // The last row passes an invalid id together with an empty name and still gets the complaint
    // about the name, so the name is checked first.
    const struct {
        std::function<void()> call;
        const char* parameter;
        const char* message;
    } cases[] = {
        {[&] { sets.Create("   ", {}); }, "name", "name is an empty string or contains only whitespace."},
        {[&] { sets.Create("A|B", {}); }, "name", "name cannot include prohibited characters"},
        {[&] { sets.Rename(ElementId(), ""); }, "newName", "newName is an empty string"},
    };
    for (const auto& [call, parameter, message] : cases) {
        try {
            inTransaction([&] {
                call();
                // A dummy value: inTransaction stores the result of the change, so the lambda
                // cannot return void.
                return 0;
            });
            ADD_FAILURE() << parameter;
        } catch (const ArgumentException& error) {
            EXPECT_EQ(error.getParameterName(), parameter);
            EXPECT_THAT(error.getMessage().utf8(), HasSubstr(message));
        }
    }
    EXPECT_THAT(document().idsOf<ViewSheetSet>(), IsEmpty());
}

TEST_F(ViewSheetSetsTest, TheDialogComesFromTheAddInOrWithTheSwitchFromTheDesktop)
{
    const ElementId plans = inTransaction([&] { return sets.Create("Plans", {house.groundPlan}); });
    const Added<Sets> server(ViewSheetSetUIService::serviceId);
    ViewSheetSetUI::launchDialog(&document(), plans, parentWindow);
    EXPECT_EQ(server.server->shown, 1);
    EXPECT_EQ(server.server->defaultSet, plans);

    DialogScript dialogs;
    // The answer has to be queued before the launch, because the dialog opens and closes inside
    // that call.
    dialogs.press(ButtonId::Ok);
    const DebugModes::ScopedDebugMode old(*DebugModes::find("OldViewSheetSetUI"));
    ViewSheetSetUI::launchDialog(&document(), plans, parentWindow);
    EXPECT_THAT(dialogs.names(), ElementsAre("Dialog_Talvo_ViewSheetSets"));
    // The count is still 1 although the server is registered, so the switch took the second launch
    // past the add-in.
    EXPECT_EQ(server.server->shown, 1);
}

TEST_F(ViewSheetSetsTest, TheDialogMakesOrdersRenamesAndDeletesSetsInOneUndoStep)
{
    const DebugModes::ScopedDebugMode old(*DebugModes::find("OldViewSheetSetUI"));
    // The dialog's lists are operated by view title, whereas the saved set is checked by id, so
    // both are needed.
    const AString lower = document().getElement<DBView>(house.groundPlan)->getTitle();
    const AString upper = document().getElement<DBView>(house.upperPlan)->getTitle();
    // Plays the launcher's part by holding one transaction open around the whole dialog, which is
    // what joins all its edits into one undo step.
    const auto launch = [&] {
        ElementId none;
        Transaction transaction(TransactionIdentity(), &document(), "Sets");
        DLLAccess_TalvoUI::getInstance()->launchViewSheetSetDialog(&document(), none, parentWindow);
        return transaction.commit();
    };
    // Builds the answer to the small name dialog that both "new" and "rename" open.
    const auto named = [](const char* name) {
        return [name](ADialog& dialog) {
            EXPECT_TRUE(dialog.operate("name", name));
            EXPECT_TRUE(dialog.operate("ok"));
        };
    };
    Arr<ElementId> savedOrder;

    DialogScript dialogs;
    // Answers are used in the order queued: this one runs the sets dialog, and while it is still
    // running "new" uses up the second and "rename" the third.
    dialogs.answer([&](ADialog& dialog) {
        for (const AString& plan : {lower, upper}) {
            EXPECT_TRUE(dialog.operate("available", plan));
            EXPECT_TRUE(dialog.operate("add"));
        }
        EXPECT_TRUE(dialog.operate("new"));
        // The list holds lower, then upper; moving upper up one place gives upper, lower, and that
        // order is what "save" writes.
        EXPECT_TRUE(dialog.operate("inSet", upper));
        EXPECT_TRUE(dialog.operate("up"));
        EXPECT_TRUE(dialog.operate("save"));
        // Read while the dialog is open, straight after the save; the outer variable carries the
        // order to the check after the launch.
        savedOrder = document().getElement<ViewSheetSet>(document().idsOf<ViewSheetSet>().front())->getViewIds();
        EXPECT_TRUE(dialog.operate("rename"));
        EXPECT_TRUE(dialog.operate("ok"));
    });
    dialogs.answer(named("Plans"));
    dialogs.answer(named("Ground and Upper"));
    const int steps = document().getUndoMgr().undoCount();
    launch();
    EXPECT_THAT(savedOrder, ElementsAre(house.upperPlan, house.groundPlan));
    ASSERT_EQ(document().idsOf<ViewSheetSet>().size(), 1u);
    EXPECT_EQ(nameOf(document().idsOf<ViewSheetSet>().front()), "Ground and Upper");
    EXPECT_EQ(document().getUndoMgr().undoCount(), steps + 1);

    dialogs.answer([](ADialog& dialog) {
        EXPECT_TRUE(dialog.operate("sets", "Ground and Upper"));
        EXPECT_TRUE(dialog.operate("delete"));
        EXPECT_TRUE(dialog.operate("ok"));
    });
    launch();
    EXPECT_THAT(document().idsOf<ViewSheetSet>(), IsEmpty());
    // One step for the first launch and one for this deletion make steps + 2.
    EXPECT_EQ(document().getUndoMgr().undoCount(), steps + 2);

    dialogs.press(ButtonId::Ok);
    launch();
    EXPECT_EQ(document().getUndoMgr().undoCount(), steps + 2) << "nothing changed, so no undo step";
}

} // namespace
} // namespace tlv
