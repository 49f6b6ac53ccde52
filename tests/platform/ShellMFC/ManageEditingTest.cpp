/*
 * Drives the program's editing with probe editors that write what happens to them into one shared
 * log, so that a test can compare the exact order of loading, presses, aborts and destruction. The
 * fixture puts a probe in place of the idle editor and registers handlers for three probe
 * commands. A test typically starts a tool by command, sends clicks and keys, and checks what
 * takeLog() returns. Further tests follow the windows of views, the timer window and what other
 * threads post to the event loop.
 */
#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Events/MainThreadQueue.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Application/TimerWindowClass.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/EditingEvents.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/WarningLog.h"

#include <QCoreApplication>

#include <thread>
#include <utility>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using EditorLog = Arr<std::string>;

/// Notes what happens to it, and answers a press as the test says.
class ProbeEditor final : public Editor {
public:
    using Reaction = std::function<EditorResult(ProbeEditor&)>;

    ProbeEditor(EditorLog& log, std::string name, Reaction onPress = {})
        : m_log(log), m_name(std::move(name)), m_onPress(std::move(onPress))
    {
    }
    // Writes to the log from the destructor, so the log has to outlive every probe. "gone" marks
    // the moment at which the last shared owner let go.
    ~ProbeEditor() override { note("gone"); }

    // The address passed on is that of the by-value parameter, so whatever is done to the pointer
    // does not reach the caller's own.
    void link(std::shared_ptr<Editor> child) { linkSubEditor(&child); }
    bool restarts = false;

private:
    // Entries have the form "tool pressed"; the tests match them literally, so a change of wording
    // here breaks their expectations.
    void note(const std::string& what) { m_log.push_back(m_name + " " + what); }

    // A probe with a reaction shows the application's title and one without shows nothing, which
    // lets a test tell from the status bar which of the two is active.
    ResourceId statusPrompt() const override { return m_onPress ? ResourceId("IDS_APP_TITLE") : getNoStatusPrompt(); }
    bool restartOnViewSwitch() const override { return restarts; }
    void onViewSwitch(DBView* view) override { note("now in " + view->getName().utf8()); }
    void onAbortEditor() override { note("aborted"); }
    EditorResult onLoadEditor() override
    {
        note("loaded");
        return EditorResult::Continue;
    }
    // Logs the child's result as its number and returns Continue, so the parent stays active after
    // its child has ended.
    EditorResult onChildFinished(EditorResult result) override
    {
        note("heard " + std::to_string(static_cast<int>(result)));
        return EditorResult::Continue;
    }
    EditorResult onLButtonDown(MouseEvent*) override
    {
        note("pressed");
        // The reaction may end this editor and so destroy m_onPress while it is running. The local
        // copy keeps the running function alive, and no member is touched after the call.
        const Reaction reaction = m_onPress;
        return reaction ? reaction(*this) : EditorResult::Continue;
    }

    // A reference to the fixture's log rather than a log of its own, because the order between
    // different editors is what the tests check.
    EditorLog& m_log;
    std::string m_name;
    Reaction m_onPress;
};

class ProbeToolHandler final : public ACommandHandler {
public:
    // Called for each command that starts the editor, so a test can replace it between commands.
    // It must be set before the first one, as calling an empty function throws.
    std::function<std::shared_ptr<Editor>()> make;
    Ws kind = W_ReturnEditor;

private:
    Ws will() const override { return kind; }
    std::shared_ptr<Editor> getEditor(const ACommandContext&) const override { return make(); }
};

// Adds one element per execution, so that a run shows up as one more in elementCount() and one
// more undo step.
class ProbeEditHandler final : public ACommandHandler {
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }
    Err execute(const ACommandContext& context) const override
    {
        context.getADocument()->add<TestElement>();
        return Err::Success;
    }
};

constexpr CoreId probeTool{90001};
constexpr CoreId probeViewTool{90002};
constexpr CoreId probeEdit{90003};

/// Outlives the application, whose end the editors still note.
struct EditorLogOwner {
    EditorLog log;
};

// Bases are built in the order listed and destroyed in reverse. With EditorLogOwner first, the log
// exists before AppTest starts and is still there when AppTest's end destroys the remaining
// editors.
class ManageEditingTest : protected EditorLogOwner, public AppTest {
protected:
    ManageEditingTest()
    {
        // Must come before openDocument(), so that the document's idle editor is already a probe.
        m_realFactory = editing().setIdleEditorFactory([this](ADocument&) { return probe("idle"); });
        // onPress is read when the command runs, not here, so a test has to set it before it sends
        // probeTool.
        tool.handler().make = [this] { return probe("tool", onPress); };
        viewTool.handler().make = [this] { return probe("view"); };
        viewTool.handler().kind = ACommandHandler::W_ReturnViewEditor;
        openDocument();
        // Opening the document has already logged the idle editor's loading; each test starts from
        // an empty log.
        log.clear();
    }
    // The probe factory captures this fixture, so it is taken out before any part of the fixture
    // is destroyed.
    ~ManageEditingTest() override { editing().setIdleEditorFactory(m_realFactory); }

    std::shared_ptr<ProbeEditor> probe(std::string name, ProbeEditor::Reaction reaction = {})
    {
        return std::make_shared<ProbeEditor>(log, std::move(name), std::move(reaction));
    }
    // Empties the log as it returns it, so each expectation covers only what happened since the
    // previous one.
    EditorLog takeLog() { return std::exchange(log, {}); }
    // Drops the entries of the change from idle editor to tool, so the log that follows begins
    // with the tool's first event.
    void startProbeTool(ProbeEditor::Reaction reaction)
    {
        onPress = std::move(reaction);
        command(probeTool);
        log.clear();
    }
    std::size_t elementCount() { return document().idsOf<TestElement>().size(); }

    ProbeEditor::Reaction onPress;
    RegisteredHandler<ProbeToolHandler> tool{probeTool};
    RegisteredHandler<ProbeToolHandler> viewTool{probeViewTool};
    RegisteredHandler<ProbeEditHandler> editCommand{probeEdit};

private:
    ManageEditing::IdleEditorFactory m_realFactory;
};

TEST_F(ManageEditingTest, AToolReplacesTheIdleEditorUntilItEnds)
{
    Arr<int> announced;
    const Connection observer =
        observe<const ActiveCommandChanged>([&](const auto& event) { announced.push_back(event.command.value()); });
    onPress = [](ProbeEditor&) { return EditorResult::Finished; };

    EXPECT_EQ(command(probeTool), CommandOutcome::Done);
    // The idle editor is destroyed before the tool loads, not kept in waiting; a new one is loaded
    // when the tool ends.
    EXPECT_THAT(takeLog(), ElementsAre("idle aborted", "idle gone", "tool loaded"));
    EXPECT_TRUE(commandState(probeTool).isChecked());
    EXPECT_FALSE(commandState(Cmd::Modify).isChecked());
    EXPECT_EQ(statusPrompt(), "Talvo");

    click({});
    EXPECT_THAT(takeLog(), ElementsAre("tool pressed", "tool gone", "idle loaded"));
    EXPECT_EQ(editing().getActiveDocCommand(), Cmd::Modify);
    EXPECT_EQ(statusPrompt(), "");
    // The return to the idle editor is announced as command 0, although getActiveDocCommand() then
    // answers Cmd::Modify.
    EXPECT_THAT(announced, ElementsAre(probeTool.value(), 0));
}

TEST_F(ManageEditingTest, WhatAToolChangedStaysOnlyIfItEndsByItselfWithAChange)
{
    const std::pair<EditorResult, bool> cases[] = {{EditorResult::Finished, true},
                                                   {EditorResult::Cancelled, true},
                                                   {EditorResult::NoChange, false},
                                                   {EditorResult::Continue, false}};
    for (const auto& [result, stays] : cases) {
        SCOPED_TRACE(static_cast<int>(result));
        const std::size_t before = elementCount();
        startProbeTool([result = result](ProbeEditor& editor) {
            editor.getADocument()->add<TestElement>();
            return result;
        });
        click({});
        // Only in the Continue case is the tool still running here; Escape cancels it and its
        // element is rolled back. In the other cases the key finds the idle editor and changes
        // nothing.
        key(Char::Escape);
        // The bool counts as 1 or 0, so the four cases leave 1, 2, 2 and 2 elements.
        EXPECT_EQ(elementCount(), before + stays);
        // Each kept element was one transaction. A tool that was rolled back must leave no undo
        // step behind.
        EXPECT_EQ(document().getUndoMgr().undoCount(), static_cast<int>(elementCount()));
        EXPECT_FALSE(document().getUndoMgr().isaTransactionPending());
    }
}

TEST_F(ManageEditingTest, AChildTakesTheEventsAndEscapeUnwindsOneLevelAtATime)
{
    startProbeTool([this](ProbeEditor& editor) {
        editor.link(probe("child", [](ProbeEditor& child) {
            child.setCapture();
            // With Shift held the child ends with the made-up result 42, which the parent has to
            // hear unchanged. Without it the child stays active and keeps the mouse capture.
            return Editor::shiftPressed() ? EditorResult{42} : EditorResult::Continue;
        }));
        // Appears before "child loaded" in the log, because a linked child is loaded only after
        // the parent's press handler has returned.
        log.push_back("link returned");
        return EditorResult::Continue;
    });

    click({});
    EXPECT_THAT(takeLog(), ElementsAre("tool pressed", "link returned", "child loaded"));
    click({}, shift);
    EXPECT_THAT(takeLog(), ElementsAre("child pressed", "child gone", "tool heard 42"));

    // The tool is still active, so the first click links a new child and the second one reaches
    // that child, which takes the capture.
    click({});
    click({});
    EXPECT_TRUE(window().hasCapture());
    log.clear();
    key(Char::Escape);
    // Escape aborts only the innermost editor. The parent hears -2, stays active, and needs an
    // Escape of its own.
    EXPECT_THAT(takeLog(), ElementsAre("child aborted", "child gone", "tool heard -2"));
    EXPECT_FALSE(window().hasCapture());
    key(Char::Escape);
    EXPECT_THAT(takeLog(), ElementsAre("tool aborted", "tool gone", "idle loaded"));
}

TEST_F(ManageEditingTest, AnEditorThatIsEndedDuringItsOwnCallIsGoneAtOnceAndItsAnswerEndsNoOther)
{
    startProbeTool([this](ProbeEditor& editor) {
        // A weak pointer can tell that the editor is gone without itself keeping it alive.
        const std::weak_ptr<Editor> watch = editor.validateShared();
        // The next tool is made without a reaction. Emptying the fixture's function is harmless to
        // the lambda under way, since the editor runs its own copy.
        onPress = {};
        editing().sendCommand(probeTool);
        EXPECT_TRUE(watch.expired());
        // The editor that this answer belongs to no longer exists, and the new tool is already
        // active. The answer must not end that one, so no "tool gone" may follow "tool loaded".
        return EditorResult::Killed;
    });
    click({});
    EXPECT_THAT(takeLog(), ElementsAre("tool pressed", "tool aborted", "tool gone", "tool loaded"));
    EXPECT_EQ(editing().getActiveDocCommand(), probeTool);
}

TEST_F(ManageEditingTest, ACommandThatChangesTheModelEndsAToolButNotTheIdleEditor)
{
    // An empty log means that the idle editor was neither aborted nor loaded again by the change.
    command(probeEdit);
    EXPECT_THAT(takeLog(), IsEmpty());

    startProbeTool([](ProbeEditor& editor) {
        editor.getADocument()->add<TestElement>();
        // The command is only queued here. It runs after the press has returned, and the tool is
        // aborted for it.
        Editor::postCommand(probeEdit);
        return EditorResult::Continue;
    });
    click({});
    EXPECT_THAT(takeLog(), ElementsAre("tool pressed", "tool aborted", "tool gone", "idle loaded"));
    // One element comes from the command sent first and one from the posted command. The tool's
    // own was rolled back with its abort, otherwise there would be 3.
    EXPECT_EQ(elementCount(), 2u);
    EXPECT_EQ(document().getUndoMgr().undoCount(), 2);
}

TEST_F(ManageEditingTest, AViewEditorRunsOnTopOfATool)
{
    startProbeTool({});
    command(probeViewTool);
    click({});
    // Ends the view editor alone. The tool beneath was never aborted, so it takes the next click
    // without loading again.
    key(Char::Escape);
    click({});
    EXPECT_THAT(takeLog(), ElementsAre("view loaded", "view pressed", "view aborted", "view gone", "tool pressed"));
}

TEST_F(ManageEditingTest, AnExceptionRollsBackTellsTheUserAndLeavesTheProgramUsable)
{
    // Covers the program's own exception type as well as a plain standard one; both must lead to
    // the same outcome.
    const std::function<void()> throwers[] = {[] { throw InvalidOperationException(FunctionId(), "<b>broken"); },
                                              [] { throw std::runtime_error("<b>broken"); }};
    for (const auto& thrower : throwers) {
        // The script has to be ready before the click, as the message box appears while the click
        // is handled and needs its answer then.
        DialogScript dialogs;
        dialogs.press(ButtonId::Ok);
        startProbeTool([&thrower](ProbeEditor& editor) {
            editor.getADocument()->add<TestElement>();
            // Queued before the exception, and must be dropped with it: if it still ran,
            // elementCount() would be 1 instead of 0.
            Editor::postCommand(probeEdit);
            thrower();
            return EditorResult::Finished;
        });
        click({});
        EXPECT_THAT(takeLog(), ElementsAre("tool pressed", "tool aborted", "tool gone", "idle loaded"));
        EXPECT_EQ(elementCount(), 0u);
        EXPECT_THAT(dialogs.last().text, HasSubstr("<b>broken"));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("broken")));
    }
}

TEST_F(ManageEditingTest, CommandsThatPostEachOtherDoNotHang)
{
    WarningLog warnings;
    tool.handler().make = [this] {
        // Each start of the tool queues the next one, an endless chain. The expected warning shows
        // that the chain is noticed and cut, so that command() returns.
        Editor::postCommand(probeTool);
        return probe("tool");
    };
    command(probeTool);
    EXPECT_THAT(warnings.take(), ElementsAre(HasSubstr("keep posting")));
}

TEST_F(ManageEditingTest, AToolFollowsIntoAnotherViewOrStartsAfreshThere)
{
    DBView& top = view();
    DBView& other = add<DBView>(ViewType::Plan);
    edit([&] { other.setName("Other"); });

    startProbeTool({});
    openView(other);
    EXPECT_THAT(takeLog(), ElementsAre("tool now in Other"));
    EXPECT_EQ(editing().getActiveDocEditor()->getDBView(), &other);

    // The cast holds because the idle factory and the tool handlers of this fixture make nothing
    // but ProbeEditors.
    static_cast<ProbeEditor*>(editing().getActiveDocEditor())->restarts = true;
    openView(top);
    // A tool that asks for a restart is aborted and loaded anew instead of being told of the view.
    // The matcher leaves the order and further entries open.
    EXPECT_THAT(takeLog(), testing::IsSupersetOf({"tool aborted", "tool loaded"}));
}

TEST_F(ManageEditingTest, EachDocumentKeepsItsIdleEditorUntilItCloses)
{
    ADocument& first = document();
    const Editor* firstIdleEditor = editing().getActiveDocEditor();
    ADocument& second = openDocument();
    // No "idle aborted" appears, so the first document's idle editor lives on while the second
    // document is active.
    EXPECT_THAT(takeLog(), ElementsAre("idle loaded"));

    startProbeTool({});
    TalvoApplication::get().closeDocument(second);
    // The first document's idle editor is told of its view again rather than loaded again; the
    // pointer comparison below confirms that it is the same object.
    EXPECT_THAT(takeLog(), ElementsAre("tool aborted", "tool gone", "idle now in Top"));
    EXPECT_EQ(editing().getActiveDocEditor(), firstIdleEditor);

    // Makes another document active, so that the first one is closed from the background. Only its
    // own idle editor may go then.
    openDocument();
    log.clear();
    TalvoApplication::get().closeDocument(first);
    EXPECT_THAT(takeLog(), ElementsAre("idle aborted", "idle gone"));
    EXPECT_EQ(ManageViewWindows::instance().windows().size(), 1u);
}

TEST_F(ManageEditingTest, AWindowClosesWithItsView)
{
    const ElementId top = view().getId();
    DBView& other = add<DBView>(ViewType::Plan);
    openView(other);
    EXPECT_EQ(document().getOpenDBViews().size(), 2u);

    // Takes back the creation of the view, whose window is the active one. That window must close
    // and the remaining view become active.
    document().getUndoMgr().undo();
    EXPECT_THAT(document().getOpenDBViews(), ElementsAre(top));
    EXPECT_EQ(editing().getActiveDBViewId(), top);
    EXPECT_EQ(document().getActiveViewId(), top);
}

TEST_F(ManageEditingTest, WindowsComeBackWhenTheDeletionOfTheirViewsIsRolledBack)
{
    const ElementId top = view().getId();
    const ElementId behind = add<DBView>(ViewType::Plan).getId();
    const ElementId inFront = add<DBView>(ViewType::Plan).getId();
    openView(behind);
    openView(inFront);

    // The first round deletes a view in the background, the second also the active one, which has
    // to become active again after the rollback.
    for (const Arr<ElementId>& deleted : {Arr<ElementId>{behind}, Arr<ElementId>{behind, inFront}}) {
        Transaction transaction(TransactionIdentity(), &document());
        document().deleteElementsAndChildren(deleted);
        idle();
        // Three windows are open, so deleting 1 or 2 views leaves 2 or 1.
        EXPECT_EQ(document().getOpenDBViews().size(), 3 - deleted.size());
        transaction.rollBack();
        idle();
        EXPECT_THAT(document().getOpenDBViews(), testing::UnorderedElementsAre(top, behind, inFront));
        EXPECT_EQ(editing().getActiveDBViewId(), inFront);
    }
}

TEST_F(ManageEditingTest, ACommandForAnElementThatGoesWithTheToolIsDropped)
{
    struct Handler final : ACommandHandler {
        Ns need() const override { return N_Document | N_Element; }
        Ws will() const override { return W_Execute; }
        Rs request() const override { return R_UndoTransaction; }
        Err execute(const ACommandContext&) const override
        {
            ADD_FAILURE() << "the element is gone";
            return Err::Failure;
        }
    };
    // Uses the same command id as the fixture's document handler, but is registered for
    // TestElement.
    const RegisteredHandler<Handler, TestElement> handler{probeEdit};
    Pick added;
    startProbeTool([&](ProbeEditor& editor) {
        added = Pick(editor.getADocument()->add<TestElement>().getId());
        return EditorResult::Continue;
    });
    click({});
    // The picked element exists only in the tool's pending transaction. Ending the tool for this
    // command rolls it back, so the handler has no target left and must not run; the call still
    // returns true.
    EXPECT_TRUE(DLLAccess_TalvoUI::getInstance()->onElementCommand(&window(), &added, probeEdit, nullptr));
    EXPECT_EQ(elementCount(), 0u);
}

TEST_F(ManageEditingTest, ATimerWaitsForTheEventUnderWayAndMayBeDestroyedByItsTick)
{
    struct Ticker final : ITimerAnimationCallback {
        void onAnimationTimer() override
        {
            // Destroys the timer inside its own callback. The count must stay at 2 afterwards,
            // although the event loop gets further turns.
            if (++ticks == 2)
                timer.reset();
        }
        Owner<TimerWindowClass> timer = std::make_unique<TimerWindowClass>();
        int ticks = 0;
    } ticker;
    const auto runEventLoop = [] {
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
    };

    ticker.timer->Start(&ticker, 0);
    // With an interval of 0 the timer is due at once, but the loop turns inside a guarded call,
    // which counts as an event under way, so no tick may arrive.
    editing().runGuarded(runEventLoop);
    EXPECT_EQ(ticker.ticks, 0);
    runEventLoop();
    EXPECT_EQ(ticker.ticks, 2);
}

TEST_F(ManageEditingTest, TheEventLoopServesWhatAnotherThreadPosts)
{
    bool served = false;
    // The thread has ended before the loop turns, so the posted function must outlast its poster.
    // It is served by processEvents() on the main thread.
    std::thread([&] { getMainThreadInfo().post([&served] { served = true; }); }).join();
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    EXPECT_TRUE(served);
}

} // namespace
} // namespace tlv
