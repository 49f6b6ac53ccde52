// The developers' Debug menu: dumps of the model and of the program's tables, the painter's switches, the profiler,
// the tests of the error reports, and the refusals of what this program does not have.

#include "Bedrock/Core/ThreadPool.h"
#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Diagnostics/CrashReport.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Diagnostics/LocalAnalytics.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DebugDumpFile.h"
#include "DrawKernel/View/Drawer.h"
#include "RefusedCommand.h"
#include "ShellMFC/Application/MFCMainFrameAccess.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Debug/ElementDump.h"
#include "TalvoDB/Debug/ExpansionData.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/AppInfo.h"
#include "TalvoDB/Document/UpgradeVersions.h"
#include "TalvoDB/Elements/Fact.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

#include <valgrind/callgrind.h>

#include <dirent.h>
#include <fstream>

namespace tlv {
namespace {

// Read by mayCheck() below, which turns the two manual expansion checks away while this switch is
// set.
DebugModes::DebugMode journalElementExpansionData("JournalElementExpansionData", DebugModes::Category::Testing,
                                                  "Journal the element expansion data after every command");

// Base of the handlers here. It declares execution only, so a handler with a check mark must
// override will() to add W_ReturnChecked, and one that works on a document must say so in need().
class DebugCommand : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }
};

// For commands that cannot do without a document. The N_Document declared here is what the derived
// handlers rely on when they dereference getADocument() without testing it.
class DocumentDebugCommand : public DebugCommand {
public:
    Ns need() const override { return N_Document; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
};

/// Shows where a file dump went.
void reportDumpFile(const char* message, const std::optional<FilePath>& path)
{
    // No path means that writeJournalDumpFile() has already shown its own warning, so a second
    // message would only repeat the failure.
    if (path)
        stdMessageBox(ResourceId(message), path->asAString());
}

// The profiler

/// Outside the call-graph profiler these do nothing.
class ProfilerPauseHandler final : public DebugCommand {
public:
    Err execute(const ACommandContext&) const override
    {
        // Instrumentation is switched off altogether, not just the counting of costs, so what runs
        // until the resume command is faster and is missing from the profile.
        CALLGRIND_STOP_INSTRUMENTATION;
        return Err::Success;
    }
};

class ProfilerResumeHandler final : public DebugCommand {
public:
    Err execute(const ACommandContext&) const override
    {
        // Where Callgrind simulates caches, they start empty again here, so the first costs after
        // a resume can show misses that a continuous run would not have.
        CALLGRIND_START_INSTRUMENTATION;
        return Err::Success;
    }
};

// The painter's switches

class AutoClipElevHandler final : public DebugCommand {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute | W_ReturnChecked; }
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    bool isChecked(const ACommandContext& context) const override
    {
        // The switch is a fact of the document and not a static of the painter, so two open
        // documents can show different check marks.
        return context.getADocument()->fact(autoClipElevations);
    }
    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        // The old value is read before setFact() runs, so each execution flips the fact. The
        // change is made to the document itself, which goes with the undo transaction that
        // request() asks for.
        document.setFact(autoClipElevations, !document.fact(autoClipElevations));
        document.updateAllViews();
        return Err::Success;
    }
};

// Base of the switches that live in the painter and not in a document. Their state is shared by
// the whole process, so a flip made with one document active also holds for the others. The
// derived classes supply the check mark and the flip.
class DrawerToggleHandler : public DebugCommand {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute | W_ReturnChecked; }
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
};

class ThinPrehighlightingHandler final : public DrawerToggleHandler {
public:
    bool isChecked(const ACommandContext&) const override { return Drawer::debug_getThinPrehighlighting(); }
    Err execute(const ACommandContext& context) const override
    {
        Drawer::debug_setThinPrehighlighting(!Drawer::debug_getThinPrehighlighting());
        // The switch is flipped before this test, so without a document only the redraw is left
        // out. Only the views of the context's document are told to update.
        if (ADocument* document = context.getADocument())
            document->updateAllViews();
        return Err::Success;
    }
};

class DebugDrawVerySmallObjectsHandler final : public DrawerToggleHandler {
public:
    bool isChecked(const ACommandContext&) const override { return g_DEBUG_drawVerySmallObjects != 0; }
    Err execute(const ACommandContext& context) const override
    {
        // The flag is a number, and any value other than 0 counts as on: 0 becomes 1, while 1 or 2
        // becomes 0. isChecked() tests it in the same way, so the mark and the flip agree.
        g_DEBUG_drawVerySmallObjects = g_DEBUG_drawVerySmallObjects == 0 ? 1 : 0;
        if (ADocument* document = context.getADocument())
            document->updateAllViews();
        return Err::Success;
    }
};

class DebugGraphicsUseHiddenLinePreprocessingHandler final : public DrawerToggleHandler {
public:
    bool isChecked(const ACommandContext&) const override { return Drawer::getUseOcclusionCulling(); }
    Err execute(const ACommandContext&) const override
    {
        // The check mark and the new value both come from the Drawer's getter. The handler keeps
        // no copy of its own that could drift from the real state.
        Drawer::setUseOcclusionCulling(!Drawer::getUseOcclusionCulling());
        return Err::Success;
    }
};

/// Of the pair, only the one that changes the state is enabled.
class ToggleAccelDiagnosticsHandler final : public DebugCommand {
public:
    // Registered twice at the end of this file, with true for the command that switches on and
    // false for the one that switches off.
    explicit ToggleAccelDiagnosticsHandler(bool targetState) : m_targetState(targetState) {}

    Ns need() const override { return N_Document; }
    Expected<bool> isEnabled(const ACommandContext&) const override
    {
        // With the diagnostics on, the handler made with true compares true with true and is
        // disabled, while the one made with false stays enabled.
        return Drawer::getSceneDiagnostics() != m_targetState;
    }
    Err execute(const ACommandContext& context) const override
    {
        // Sets the fixed target and does not flip the current state, so running the same command
        // twice leaves the same result.
        Drawer::setSceneDiagnostics(m_targetState);
        context.getADocument()->updateAllViews();
        return Err::Success;
    }

private:
    bool m_targetState;
};

// Element expansion

class ExpansionCheckHandler : public DebugCommand {
protected:
    /// False, having warned, while the switch journals the data after every command anyway.
    static bool mayCheck(const char* warning)
    {
        // The switch counts only while FYI::filePlaying() is false. During playing, the check goes
        // ahead even if the switch is set, and no warning is given.
        if (!FYI::filePlaying() && journalElementExpansionData.isSet()) {
            dbgWarn(warning);
            return false;
        }
        return true;
    }
    // The document comes from the editing manager and not from the command context, which is why
    // the two handlers below leave their context parameter unnamed.
    static ADocument* activeDocument() { return ManageEditing::instance().getActiveDocument(); }
};

class EeRestartCheckingHandler final : public ExpansionCheckHandler {
public:
    Err execute(const ACommandContext&) const override
    {
        // Being turned away is not an error for the caller: the warning has been given by then,
        // and execute() answers Success either way.
        if (mayCheck("Since JournalElementExpansionData is enabled, [Restart Checking] will not have any effect."))
            ExpansionData::restartExpansionData(activeDocument(), commandId().getCoreDescriptor());
        return Err::Success;
    }
};

// Works as the restart handler does, with the same guard, document and command descriptor, but
// journals the expansion data at once instead of restarting it.
class EeCheckNowHandler final : public ExpansionCheckHandler {
public:
    Err execute(const ACommandContext&) const override
    {
        if (mayCheck("Since JournalElementExpansionData is enabled, [Check Now] will not have any effect."))
            ExpansionData::journalExpansionData(activeDocument(), commandId().getCoreDescriptor());
        return Err::Success;
    }
};

// Dumps to files of the journal folder

class DumpAllElementsCommandHandler final : public DocumentDebugCommand {
public:
    Err execute(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        // The dump is an argument of this call, so the file is written and flushed before any
        // message appears. The lambda may capture by reference because it is run inside
        // writeJournalDumpFile() and not kept for later.
        reportDumpFile("String_Talvo_AllElemsDumped",
                       writeJournalDumpFile("elements.dump", "txt", [&](ADumpContext& output) {
                           // An empty line follows every element, which keeps neighbouring dumps
                           // apart in the text file.
                           for (const ElementId id : document.elements().all()) {
                               dumpElem(output, *document.getElement(id), false);
                               output.write("\n");
                           }
                       }));
        return Err::Success;
    }
};

/// A line a object in the list, and each object's dump in the other file.
class DumpAllAppInfosCommandHandler final : public DocumentDebugCommand {
public:
    Err execute(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        const AppInfoManager& manager = document.service<AppInfoManager>();
        // Both sums are filled while the list file is being written and read only after both files
        // are done. They therefore belong to the first pass over the manager.
        int count = 0;
        std::uint64_t total = 0;
        const std::optional<FilePath> list = writeJournalDumpFile("appInfoList.dump", "tsv", [&](ADumpContext& output) {
            output.write("ClassName\tSize\n");
            manager.visitAll([&](AppInfo& info) {
                // The cast gives the argument the 64-bit width that the format expects, whatever
                // type memoryUse() answers. The tab matches the heading line, so the file opens as
                // a two-column table.
                output.printf("%s\t%I64u\n", info.getClassName(), std::uint64_t(info.memoryUse()));
                ++count;
                total += info.memoryUse();
            });
        });
        // The user has been warned by now. The second file is not begun, because the closing
        // message names both paths and needs them both.
        if (!list)
            return Err::Success;
        // A second pass over the same objects, since writeJournalDumpFile() handles one file per
        // call and has closed the list by the time it returns.
        const std::optional<FilePath> objects = writeJournalDumpFile("appInfos.dump", "txt", [&](ADumpContext& output) {
            manager.visitAll([&](AppInfo& info) {
                // The dump function is handed the type of the object and the document, not the
                // object that is being visited.
                dumpAppInfo(output, document, info.getAppInfoType());
                output.write("\n");
            });
        });
        // The list file written before stays in the folder, but neither the journal comment nor
        // the message is made when the second file fails.
        if (!objects)
            return Err::Success;
        // Two objects of sizes 100 and 250 give "DUMP: 2 AppInfos are dumped, total size: 350".
        FYI::fyiComment(AString::format("DUMP: %d AppInfos are dumped, total size: %I64u", count, total));
        stdMessageBox(ResourceId("String_Talvo_AllAppinfosDumped"), list->asAString() + ", " + objects->asAString());
        return Err::Success;
    }
};

// Records which views are in use and not what the document holds: its title, the id of the active
// view, then a line with id and name for each open view.
class DumpAllDocContextsCommandHandler final : public DocumentDebugCommand {
public:
    Err execute(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        reportDumpFile("String_Talvo_AllDocContextsDumped",
                       writeJournalDumpFile("events.dump", "txt", [&](ADumpContext& output) {
                           output.printf("Document %s\n", document.getTitleForDisplay());
                           output.printf("Active view: %d\n", document.getActiveViewId().value());
                           for (const ElementId view : document.getOpenDBViews())
                               output.printf("Open view: %d %s\n", view.value(), document.getElement(view)->getName());
                       }));
        return Err::Success;
    }
};

class DumpAllElemCountHandler final : public DocumentDebugCommand {
public:
    Err execute(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        Map<std::string, int> byClass;
        // A class not met before enters the map with 0 and is raised to 1 at once, so three
        // elements of one class end at 3. The counting is finished before the file is opened.
        for (const ElementId id : document.elements().all())
            ++byClass[document.getElement(id)->getClassName()];
        reportDumpFile("String_Talvo_DebugElemCount",
                       writeJournalDumpFile("elemcount.dump", "txt", [&](ADumpContext& output) {
                           // The cast is needed because the format reads an int, while a
                           // container's size is usually a wider type.
                           output.printf("Elements: %d\n", static_cast<int>(document.elements().size()));
                           for (const auto& [name, count] : byClass)
                               output.printf("%s\t%d\n", AString(name), count);
                       }));
        return Err::Success;
    }
};

/// The elements that each view owns, and those of each category.
class DumpAllCellCountHandler final : public DocumentDebugCommand {
public:
    Err execute(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        reportDumpFile("String_Talvo_DebugCellCount",
                       writeJournalDumpFile("cellcount.dump", "txt", [&](ADumpContext& output) {
                           // Goes through all views of the document and not just the open ones. A
                           // view that owns nothing still gets its line, with 0.
                           for (const ElementId view : document.getAllDBViews())
                               output.printf("View %d %s\t%d\n", view.value(), document.getElement(view)->getName(),
                                             static_cast<int>(document.elements().ownedByView(view).size()));
                           // Only categories in use are listed. An element that a view owns and
                           // that has a category is counted in both parts, so the two sets of
                           // figures must not be added together.
                           for (const ElementId category : document.elements().usedCategories())
                               output.printf("Category %d %s\t%d\n", category.value(),
                                             document.getCategoryTable().getName(category),
                                             static_cast<int>(document.elements().ofCategory(category).size()));
                       }));
        return Err::Success;
    }
};

/// The graphics of the elements of the view, as the view would draw them.
class DumpSimplifiedGRepsHandler final : public DebugCommand {
public:
    // Both flags are needed, since execute() dereferences the document and the view without a
    // test.
    Ns need() const override { return N_Document | N_DBView; }
    Err execute(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        const DBView& view = *context.getDBView();
        reportDumpFile("String_Talvo_AllSimplifiedGRepDumped",
                       writeJournalDumpFile("simplified.dump", "txt", [&](ADumpContext& output) {
                           output.printf("View %d %s\n", view.getId().value(), view.getName());
                           for (const ElementId id : document.elements().all()) {
                               const Element& element = *document.getElement(id);
                               // An element for which the view yields no graphics answers null and
                               // is left out entirely, without even a heading line.
                               if (const std::shared_ptr<const GRep> graphics = element.createGraphics(view)) {
                                   output.printf("%s\n", dumpElementOneLine(element));
                                   // The indentation lasts until the end of this block, so the
                                   // nodes stand below their element and the next element's
                                   // heading starts at the outer level again.
                                   const ADumpContext::IndentScope indent(output);
                                   dumpGNode(output, *graphics);
                               }
                           }
                       }));
        return Err::Success;
    }
};

/// How many elements of the view have graphics, and how many nodes those hold, as journal comments.
class JournalGRepsHandler final : public DebugCommand {
public:
    // The word only labels the journal comment. The counting is the same for both registered
    // commands, "Simplified" and "Deferred".
    explicit JournalGRepsHandler(const char* what) : m_what(what) {}

    Ns need() const override { return N_DBView; }
    Err execute(const ACommandContext& context) const override
    {
        const DBView* view = context.getDBView();
        // The view is tested here although need() asks for one, and its lack is answered as a
        // failure. The document is then taken from the view, so the two are sure to belong
        // together.
        if (!view)
            return Err::Failure;
        const ADocument& document = *view->getDocument();
        int drawn = 0;
        for (const ElementId id : document.elements().all()) {
            // The graphics are built just to see whether there are any, and dropped at once. On a
            // large document this costs about as much as making the graphics of every element.
            if (document.getElement(id)->createGraphics(*view))
                ++drawn;
        }
        FYI::fyiComment(AString::format("%s graphics of view %d \"%s\": %d elements", m_what, view->getId().value(),
                                        view->getName(), drawn));
        return Err::Success;
    }

private:
    // Only the pointer is kept, so the text must outlive the handler. The string literals given at
    // registration do.
    const char* m_what;
};

// Declares no need for a document. Without one, the line on the internal units is still written
// and the one on the display units is left out.
class DumpUnitInfoHandler final : public DebugCommand {
public:
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    Err execute(const ACommandContext& context) const override
    {
        // This goes to the shared debug output and not to a new file of the journal folder, so no
        // path is reported and the handler flushes by itself.
        ADumpContext& output = dbgOut();
        output.write("Lengths are kept in feet, angles in radians, areas in square feet, volumes in cubic feet.\n");
        if (const ADocument* document = context.getADocument())
            output.printf("Display unit system of %s: %s\n", document->getTitleForDisplay(),
                          document->getDisplayUnitSystem() == UnitSystem::Metric ? "metric" : "imperial");
        output.Flush();
        return Err::Success;
    }
};

class ListAllThreadsHandler final : public DebugCommand {
public:
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    Err execute(const ACommandContext&) const override
    {
        ADumpContext& output = dbgOut();
        output.write("Threads of the process:\n");
        // On Linux this folder holds one entry for each thread of the process, named by the
        // thread's id. If it cannot be opened, only the heading is written.
        if (DIR* tasks = opendir("/proc/self/task")) {
            while (const dirent* entry = readdir(tasks)) {
                // Skips the entries "." and "..", which every folder has. Thread ids are digits,
                // so no thread is lost.
                if (entry->d_name[0] == '.')
                    continue;
                // A thread can end between the listing and this read. The stream then fails to
                // open and getline() leaves the name empty, so the line shows the id alone. The
                // kernel keeps at most 15 characters of a name, so longer ones appear cut.
                std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
                std::string name;
                std::getline(comm, name);
                output.printf("%s\t%s\n", AString(entry->d_name), AString(name));
            }
            closedir(tasks);
        }
        output.Flush();
        return Err::Success;
    }
};

class WindowDumpHandler final : public DebugCommand {
public:
    Ns need() const override { return N_Document; }
    Err execute(const ACommandContext&) const override
    {
        // Without a main frame nothing is dumped, and the command still flushes the output and
        // succeeds.
        if (MFCMainFrameAccess* frame = talvoGetMainFrmAccess())
            frame->dumpDockLayout(dbgOut());
        dbgOut().Flush();
        return Err::Success;
    }
};

class UpgradeVersionHandler final : public DocumentDebugCommand {
public:
    Rs request() const override { return R_UndoTransaction; }
    Err execute(const ACommandContext& context) const override
    {
        ADumpContext& output = dbgOut();
        // The list goes to the debug output, so it lands among the other diagnostics and no
        // message tells where to look.
        dumpUpgradeVersions(output, *context.getADocument());
        output.Flush();
        return Err::Success;
    }
};

class FlushUndoHandler final : public DocumentDebugCommand {
public:
    Err execute(const ACommandContext& context) const override
    {
        // What was done before this command can no longer be undone. It takes effect at once,
        // without asking the user first.
        context.getADocument()->getUndoMgr().clearHistory();
        return Err::Success;
    }
};

// The error reports

class CrashHandler final : public DebugCommand {
public:
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    Err execute(const ACommandContext&) const override
    {
        // Any answer but Yes leaves the program running, and declining counts as success.
        if (stdMessageBox(ResourceId("IDS_REALLY_CRASH", 10701), MessageStyle::YesNo) != ButtonId::Yes)
            return Err::Success;
        // No return follows, so this relies on dbgCrash() never coming back.
        dbgCrash();
    }
};

class TestCrashReportHandler final : public DebugCommand {
public:
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    // Raised on the thread that runs the command, without a question first. The exception leaves
    // execute(), which is why there is no result to return.
    Err execute(const ACommandContext&) const override { makeAnException(); }
};

// Raises the same exception as the handler above, but from the body of a task, so that it starts
// on a worker of the pool.
class TaskTestCrashReport final : public Task {
protected:
    int body() override { makeAnException(); }
};

/// A started task and the event that its worker sets when it is done.
class TaskRunHandle : NonCopyable {
public:
    TaskRunHandle(std::shared_ptr<Task> task, Owner<ManualResetEvent> done)
        : m_task(std::move(task)), m_done(std::move(done))
    {
    }

    /// Waits for the worker, then raises here what ended the task.
    void finish()
    {
        // The wait must come first: until the event is set the worker may still be running, and
        // what ended the task may not be stored yet.
        m_done->wait();
        // From here the exception travels up the waiting thread, as if it had been raised there.
        m_task->rethrowIfCrashed();
    }

private:
    std::shared_ptr<Task> m_task;
    // The worker was given a plain pointer to this event, so the handle must live until the event
    // is set. Calling finish() before letting go of the handle ensures that.
    Owner<ManualResetEvent> m_done;
};

// Answers nothing for a null task or when the pool does not take the task, in which case there is
// nothing to wait for. Otherwise the caller gets a handle and must call finish() on it.
std::optional<TaskRunHandle> runTaskOnPoolWorker(ManageThreadPool& pool, std::shared_ptr<Task> task)
{
    if (!task)
        return std::nullopt;
    auto done = std::make_unique<ManualResetEvent>();
    // The task is passed without moving it, because the handle below needs it too. The event has
    // to exist before this call, since the worker may finish before the call returns.
    if (!pool.tryInhabitWorker(task, done.get()))
        return std::nullopt;
    // Moving the owner does not move the event itself, so the worker's pointer stays valid. The
    // handle is built inside the optional because it cannot be copied into it.
    return std::optional<TaskRunHandle>(std::in_place, std::move(task), std::move(done));
}

/// The exception is rethrown once the worker has finished, never from a destructor.
class TestCrashReportInThreadHandler final : public DebugCommand {
public:
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    Err execute(const ACommandContext&) const override
    {
        std::optional<TaskRunHandle> handle =
            runTaskOnPoolWorker(ManageThreadPool::instance(), std::make_shared<TaskTestCrashReport>());
        // If the pool took the task, finish() raises its exception out of execute(). Success is
        // reached when no worker was taken, or when the task ended without an exception.
        if (handle)
            handle->finish();
        return Err::Success;
    }
};

// Sends one report of each of four severities, from the mildest up. The fatal one comes last, so
// the other three have been made by then whatever it does.
class CheckAbnormalConditionReportingHandler final : public DebugCommand {
public:
    Err execute(const ACommandContext&) const override
    {
        dbgWarn("The INFO is invoked to test diagnostic reporting to KPX", DbgWarnSeverity::Info);
        dbgWarn("The warning is intentionally invoked to test diagnostic reporting to KPX", DbgWarnSeverity::Warn);
        dbgWarn("The error is intentionally invoked to test diagnostic reporting to KPX", DbgWarnSeverity::Error);
        dbgWarn("The fatal error is intentionally invoked to test diagnostic reporting to KPX", DbgWarnSeverity::Fatal);
        return Err::Success;
    }
};

class WhitelistStartHandler final : public DebugCommand {
public:
    Err execute(const ACommandContext&) const override
    {
        // The gathering is kept by LocalAnalytics and not by this handler, so the separate stop
        // handler below can end it.
        LocalAnalytics::startWhitelist();
        return Err::Success;
    }
};

class WhitelistStopHandler final : public DebugCommand {
public:
    Err execute(const ACommandContext&) const override
    {
        // An empty path stands for "nothing was being gathered", so using the stop command without
        // a start is harmless and gets its own message.
        if (const FilePath file = LocalAnalytics::stopWhitelist(); !file.empty())
            stdMessageBoxAsIs(AString::format("The event names were written to %s.", file.asAString()));
        else
            stdMessageBoxAsIs("No event names were being gathered.");
        return Err::Success;
    }
};

class CheckAnalyticsHandler final : public DebugCommand {
public:
    Rs request() const override { return R_UndoTransaction; }
    Err execute(const ACommandContext&) const override
    {
        stdMessageBoxAsIs("CheckAnalytics will call now.");
        Map<AString, AString> request;
        request.emplace("CheckAnalytics_SampleKey", "SampleValue");
        // Only a failed write gets a box here. The closing box follows in both cases, so it tells
        // that the call came back and not that it succeeded.
        if (!LocalAnalytics::logAnalyticsRequest(request))
            stdMessageBoxAsIs(AString::format("The analytics request could not be written to %s.",
                                              LocalAnalytics::requestsFile().asAString()));
        dbgOut().Flush();
        stdMessageBoxAsIs("CheckAnalytics call complete");
        return Err::Success;
    }
};

class CheckFeatureFlagsHandler final : public DebugCommand {
public:
    Rs request() const override { return R_UndoTransaction; }
    Err execute(const ACommandContext&) const override
    {
        stdMessageBoxAsIs("CheckMivraFeatureFlags will call now.");
        // The flag is only read and shown. Nothing in this handler depends on its state.
        const bool state = LocalAnalytics::isEnabled("urn:qbar:feature:sample");
        dbgOut().Flush();
        stdMessageBoxAsIs(AString::format("CheckMivraFeatureFlags call complete\n%s\nStatus: %s", AString(),
                                          state ? "Enabled" : "Disabled"));
        return Err::Success;
    }
};

// These constants are built while the program's static data is set up, and each ties one command
// id to one handler. A command without its line here would leave its handler class unused.
const RegisteredHandler<ProfilerPauseHandler> profilerPause{Cmd::ProfilerPause};
const RegisteredHandler<ProfilerResumeHandler> profilerResume{Cmd::ProfilerResume};
const RegisteredHandler<CrashHandler> crash{Cmd::DebugCrash};
const RegisteredHandler<TestCrashReportHandler> testCrashReport{Cmd::DebugTestCrashReport};
const RegisteredHandler<DumpUnitInfoHandler> dumpUnitInfo{Cmd::DebugDumpUnitInfo};
// The trailing underscore keeps this name apart from the fact autoClipElevations that the handler
// reads.
const RegisteredHandler<AutoClipElevHandler> autoClipElevations_{Cmd::DebugAutoClipElevations};
const RegisteredHandler<UpgradeVersionHandler> upgradeVersions{Cmd::DebugUpgradeVersions};
const RegisteredHandler<DumpAllElementsCommandHandler> dumpAllElements{Cmd::DebugDumpAllElements};
const RegisteredHandler<DumpAllAppInfosCommandHandler> dumpAllAppInfos{Cmd::DebugDumpAllAppinfos};
const RegisteredHandler<DumpAllDocContextsCommandHandler> dumpDocContexts{Cmd::DebugDumpDocContexts};
const RegisteredHandler<DumpAllElemCountHandler> dumpElemCount{Cmd::DebugDumpElemCount};
const RegisteredHandler<DumpAllCellCountHandler> dumpCellCount{Cmd::DebugDumpCellCount};
const RegisteredHandler<TestCrashReportInThreadHandler> testCrashReportInThread{Cmd::DebugTestCrashReportInThread};
const RegisteredHandler<ListAllThreadsHandler> listAllThreads{Cmd::DebugListAllThreads};
const RegisteredHandler<FlushUndoHandler> flushUndo{Cmd::DebugFlushUndo};
const RegisteredHandler<ThinPrehighlightingHandler> thinPrehighlighting{Cmd::DebugThinPrehighlight};
const RegisteredHandler<DebugDrawVerySmallObjectsHandler> drawVerySmallObjects{Cmd::DebugDrawVerySmallObjects};
const RegisteredHandler<DebugGraphicsUseHiddenLinePreprocessingHandler> occlusionCulling{Cmd::DebugOcclusionCulling};
const RegisteredHandler<CheckAnalyticsHandler> checkAnalytics{Cmd::DebugCheckAnalytics};
const RegisteredHandler<CheckFeatureFlagsHandler> checkFeatureFlags{Cmd::DebugCheckFeatureFlags};
const RegisteredHandler<WindowDumpHandler> windowDump{Cmd::DebugWindowDump};
const RegisteredHandler<DumpSimplifiedGRepsHandler> dumpSimplifiedGReps{Cmd::DebugDumpSimplifiedGreps};
// What follows the command id goes to the handler's constructor, so one class serves two commands
// that differ in their label alone.
const RegisteredHandler<JournalGRepsHandler> journalSimplifiedGReps{Cmd::DebugJournalSimplifiedGreps, "Simplified"};
const RegisteredHandler<JournalGRepsHandler> journalDeferredGReps{Cmd::DebugJournalDeferredGreps, "Deferred"};
const RegisteredHandler<WhitelistStartHandler> whitelistStart{Cmd::DebugWhitelistStart};
const RegisteredHandler<WhitelistStopHandler> whitelistStop{Cmd::DebugWhitelistStop};
const RegisteredHandler<CheckAbnormalConditionReportingHandler> abnormalConditions{Cmd::DebugCheckAbnormalConditions};
// The pair must keep opposite values: with the same value twice, both commands would be enabled or
// disabled together, and one state could not be reached.
const RegisteredHandler<ToggleAccelDiagnosticsHandler> diagnosticsOn{Cmd::DebugSceneDiagnosticsOn, true};
const RegisteredHandler<ToggleAccelDiagnosticsHandler> diagnosticsOff{Cmd::DebugSceneDiagnosticsOff, false};
const RegisteredHandler<EeRestartCheckingHandler> expansionRestart{Cmd::DebugExpansionRestart};
const RegisteredHandler<EeCheckNowHandler> expansionCheckNow{Cmd::DebugExpansionCheckNow};

// From here on the commands are tied to a handler that is given a sentence of explanation instead
// of work to do. Adjacent literals join into one string, so each piece but the last must keep its
// closing space.
const RegisteredHandler<RefusedDebugCommand> versionDifference{Cmd::DebugDocumentVersionDiff,
                                                               "This program keeps no record of the elements that "
                                                               "each version changed, so versions cannot be "
                                                               "compared."};
const RegisteredHandler<RefusedDebugCommand> stairsRunType{Cmd::DebugFixStairsRunType,
                                                           "This program has no stairs, so there is no run type to "
                                                           "correct."};
// Has its own registration beside the run type command, since each id carries its own explanation.
const RegisteredHandler<RefusedDebugCommand> stairsPathText{Cmd::DebugFixStairsPathTextType,
                                                            "This program has no stairs, so there is no path text "
                                                            "type to correct."};
const RegisteredHandler<RefusedDebugCommand> curtainWalls{Cmd::DebugRemoveCurtainWallCutouts,
                                                          "This program has no curtain walls, so there are no "
                                                          "cut-outs to remove."};
const RegisteredHandler<RefusedDebugCommand> rooms{Cmd::DebugPrototypeRooms,
                                                   "This program has no rooms, so there is nothing to prototype."};
const RegisteredHandler<RefusedDebugCommand> tiltedLevels{Cmd::DebugFixTiltedLevels,
                                                          "This program's levels are always level, so none can be "
                                                          "tilted."};
const RegisteredHandler<RefusedDebugCommand> sheetsInUi{Cmd::DebugFixSheetsInUi,
                                                        "This program lists every sheet in the browser, so none "
                                                        "is missing from it."};

} // namespace
} // namespace tlv
