/*
 * Runs the application in process for one test and drives it as a user would. Input goes to the
 * workstation, commands and editors to the editing manager, and model changes through a
 * transaction; `idle` then lets the application settle before the test looks. The window, view and
 * selection are reached through `document()`, which opens an empty document when none is active.
 * Journal errors gather until `takeErrors` collects them, and the destructor fails the test for
 * those left.
 */
#include "AppTest.h"

#include "Bedrock/Core/ScopeExit.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "QtApplication.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "StoreDB/ManageDocSave.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Links/LinkedModels.h"
#include "TalvoDB/Links/TlxLinkInstance.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoHost/Application/Application.h"
#include "TalvoHost/MainWindow/MainWindow.h"
#include "TalvoHost/Replay/Replay.h"
#include "TestBase/TestJournal.h"

#include <QApplication>

namespace tlv {
namespace {

ManageWorkstationInput& workstation()
{
    return ManageWorkstationInput::instance();
}

} // namespace

AppTest::AppTest()
{
    startQtApplication();
    // Set before the application is built, so that it holds during start-up. Errors journaled by
    // then are cleared below, and the test begins with none.
    ManageCommandLine::instance().setRunningHidden(true);
    m_application = std::make_unique<Application>();
    ManageJournals::instance().clearErrors();
    idle();
}

AppTest::~AppTest()
{
    // Ended here and not by the member's own destruction, so that errors journaled during shutdown
    // are among those collected below.
    m_application.reset();
    ManageCommandLine::instance().setRunningHidden(false);
    for (const std::string& error : takeErrors())
        ADD_FAILURE() << error;
}

ADocument& AppTest::openDocument(const std::function<void(ADocument&)>& fill)
{
    DBView* top = nullptr;
    ADocument& opened = TalvoApplication::get().createDocument(DocumentKind::Project, [&](ADocument& built) {
        if (fill)
            fill(built);
        // Asked after `fill` has run, so that a view it adds suppresses the default one. `top`
        // then stays null and the camera is left alone below.
        if (built.getAllDBViews().empty()) {
            top = &built.add<DBView>(ViewType::Plan);
            top->setName("Top");
        }
    });
    editing().runGuarded([&] { ManageViewWindows::instance().openInitialViews(opened); });
    if (top)
        lookAt({}, Camera().windowHeight);
    idle();
    return opened;
}

SampleHouse AppTest::openSampleHouse()
{
    SampleHouse house;
    openDocument([&house](ADocument& built) { house = buildSampleHouse(built); });
    openView(house.groundPlan);
    return house;
}

void AppTest::saveTwiceAroundAnEdit(const SampleHouse& house, const FilePath& file)
{
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(ManageDocSave::doSaveDocumentFile(document(), file));
    edit([&] {
        document().getElement(house.southWall)->setName("South");
        document().deleteElementsAndChildren({house.livingWindow});
    });
    ASSERT_TRUE(ManageDocSave::doSaveDocumentFile(document(), file));
}

ADocument& AppTest::document()
{
    ADocument* active = editing().getActiveDocument();
    return active ? *active : openDocument();
}

DBView& AppTest::view()
{
    return *window().getDBView();
}

GView& AppTest::gView()
{
    return *window().getGView();
}

CanvasInterface& AppTest::window()
{
    return *editing().getCanvasOf(&document());
}

void AppTest::openView(DBView& view)
{
    ManageViewWindows::instance().openViewForUser(view);
    idle();
}

void AppTest::lookAt(const XYZ& center, double height)
{
    Camera camera = gView().camera();
    // The camera's window is placed in view coordinates, so the model point is converted first;
    // its depth along the view is dropped.
    const XYZ inView = gView().localToView().transformPoint(center);
    camera.windowCenter = {inView.x, inView.y};
    camera.windowHeight = height;
    EXPECT_TRUE(window().canvas().setCamera(camera));
}

TransactionStatus AppTest::edit(const std::function<void()>& change, const char* name)
{
    Transaction transaction(TransactionIdentity(), &document(), AString(name));
    change();
    const TransactionStatus status = transaction.commit();
    // Comes after the commit, so that the work it sets off is done before the caller looks.
    idle();
    return status;
}

TlxLinkSymbol* AppTest::linkAndLoad(const FilePath& file)
{
    TlxLinkSymbol* link = nullptr;
    edit([&] {
        link = &document().add<TlxLinkSymbol>(file.fileName());
        link->setResourceReference(
            ExternalResourceReference::forLocalFile(BuiltInExternalResourceTypes::TalvoLink, file.asAString()));
        document().add<TlxLinkInstance>(*link, XYZ{});
    });
    // Loads once the transaction has committed the symbol and its instance. A result other than
    // `Loaded` gives null, but the edit is not undone here.
    return LinkedModels::get().load(document(), *link).type == LinkLoadResultType::Loaded ? link : nullptr;
}

CommandOutcome AppTest::command(CoreId id)
{
    const CommandOutcome outcome = editing().executeCommand(id);
    idle();
    return outcome;
}

ActionUI AppTest::commandState(CoreId id)
{
    ActionUI ui;
    editing().updateCommand(id, &ui);
    return ui;
}

void AppTest::startEditor(std::shared_ptr<Editor> editor, CoreId command)
{
    editing().startDocEditor(&document(), std::move(editor), command);
    idle();
}

void AppTest::mouse(MouseEvent::Kind kind, const XYZ& point, unsigned modifiers)
{
    workstation().mouse(kind, point, modifiers);
    idle();
}

void AppTest::press(const XYZ& point, unsigned modifiers)
{
    // A step of its own with its own idling, so that the move is fully handled before the button
    // goes down.
    moveTo(point, modifiers);
    mouse(MouseEvent::Kind::LButtonDown, point, modifiers);
}

void AppTest::click(const XYZ& point, unsigned modifiers)
{
    workstation().click(point, modifiers);
    idle();
}

void AppTest::doubleClick(const XYZ& point, unsigned modifiers)
{
    workstation().doubleClick(point, modifiers);
    idle();
}

void AppTest::drag(const XYZ& from, const XYZ& to, unsigned modifiers)
{
    workstation().drag(from, to, modifiers);
    idle();
}

Arr<PopupMenuItem> AppTest::rightClick(const XYZ& point, std::optional<CoreId> choice)
{
    Arr<PopupMenuItem> shown;
    // This function answers a context menu in the user's place: it records the items and returns
    // the choice. If no menu opens, `shown` stays empty.
    const PopupMenuOperator previous = setPopupMenuOperator([&](const Arr<PopupMenuItem>& items) {
        shown = items;
        return choice;
    });
    // Puts the former operator back on every way out, exceptions included, since the one above
    // refers to locals of this call.
    const ScopeExit restore([&previous] { setPopupMenuOperator(previous); });
    workstation().rightClick(point);
    idle();
    return shown;
}

void AppTest::wheel(const XYZ& point, int notches, unsigned modifiers)
{
    workstation().mouse(MouseEvent::Kind::Wheel, point, modifiers, notches * MouseEvent::wheelNotch);
    idle();
}

void AppTest::leaveView()
{
    workstation().mouseLeave();
    idle();
}

void AppTest::key(unsigned character, unsigned modifiers)
{
    workstation().character(character, modifiers);
    idle();
}

void AppTest::keyDown(unsigned key, unsigned modifiers)
{
    workstation().metaKey(key, true, modifiers);
    idle();
}

void AppTest::keyUp(unsigned key, unsigned modifiers)
{
    workstation().metaKey(key, false, modifiers);
    idle();
}

void AppTest::idle()
{
    processIdle();
    // Qt holds back objects released with `deleteLater` until control returns to an event loop,
    // and `processEvents` called outside one does not destroy them, so their events are sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

Selection& AppTest::selection()
{
    return *ModScopeProjectionDB::getInstance()->getSelection(&document());
}

Arr<ElementId> AppTest::selectedIds()
{
    return selection().getSelectedElements();
}

void AppTest::select(const Arr<ElementId>& ids)
{
    selection().setSelectedElements(ids);
    idle();
}

AString AppTest::statusPrompt() const
{
    return m_application->mainWindow().statusPrompt();
}

AString AppTest::undoName()
{
    return document().getUndoMgr().undoName();
}

std::vector<std::string> AppTest::replay(const std::string& records)
{
    PlayedJournal journal(records);
    // Records are played only while a journal is playing; the errors are collected either way.
    if (FYI::filePlaying())
        playRemainingRecords();
    return journal.takeErrors();
}

std::vector<std::string> AppTest::takeErrors()
{
    std::vector<std::string> texts;
    for (const JournalError& error : ManageJournals::instance().errors())
        texts.push_back(error.text.utf8());
    // Cleared once the texts are copied, so that an error a test has taken does not fail it again
    // in the destructor.
    ManageJournals::instance().clearErrors();
    return texts;
}

} // namespace tlv
