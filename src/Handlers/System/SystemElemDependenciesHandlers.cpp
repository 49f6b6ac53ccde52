// The developer's commands on the element dependency graph of the active document.

#include "SystemElemDependenciesHandlers.h"

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/TextFile.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Application/MFCMainFrameAccess.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Dialogs/WaitCursorScope.h"
#include "TalvoDB/Debug/ElementRelations.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/DebugUI/DebugEditor.h"

namespace tlv {
namespace {

// Common ground of the four graph commands: they need a document, so the derived handlers
// dereference it without a null check.
class DependencyHandler : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
};

// Rebuilds the graph in the document itself, unlike the dump below, which writes a report.
class RebuildDependenciesHandler final : public DependencyHandler {
public:
    Err execute(const ACommandContext& context) const override
    {
        // Lives until the function returns, so the wait cursor covers the whole rebuild and goes
        // away even if an exception ends it.
        const WaitCursorScope wait;
        rebuildElemDependencies(*context.getADocument());
        return Err::Success;
    }
};

class DumpDependenciesHandler final : public DependencyHandler {
public:
    Err execute(const ACommandContext& context) const override
    {
        // The dump goes to a new text file in the journal directory, under a name built from the
        // given stem.
        const FilePath path = AutoName::newFile(AutoName::journalDirectory(), "elem_dep_dump", "txt");
        Owner<FileUtil::TextFile> file = openDumpFile(path);
        if (!file) {
            // The message names the path, so the user can see which place could not be written.
            // The command itself still ends as a success.
            stdMessageBoxAsIs(AString::format("The dump file %s cannot be written.", path.asAString()));
            return Err::Success;
        }
        // Takes the file over: from here on `file` is empty and the context owns the open file.
        const Owner<ADumpContext> output = makeDumpContext(file);
        if (!output) {
            dbgWarn("Cannot open dump file");
            return Err::Success;
        }
        dumpElementDependencies(*output, *context.getADocument());
        // Flushed after the complete dump; the context then closes the file when it leaves this
        // scope.
        output->Flush();
        return Err::Success;
    }
};

// Reports to the debug output instead of a file, so no path or file has to be prepared.
class RedoAndCompareDepsHandler final : public DependencyHandler {
public:
    Err execute(const ACommandContext& context) const override
    {
        redoAndCompareElemDeps(dbgOut(), *context.getADocument());
        dbgOut().Flush();
        return Err::Success;
    }
};

// Follows the same pattern as the comparison: write to the debug output, then flush it, so that
// the report is out when the command returns.
class DebugElementDependencyGraphHandler final : public DependencyHandler {
public:
    Err execute(const ACommandContext& context) const override
    {
        debugElementDependencyGraph(dbgOut(), *context.getADocument());
        dbgOut().Flush();
        return Err::Success;
    }
};

/// Writes the docks and bars of the main window to the debug output.
class DebugDockLayoutHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }

    Err execute(const ACommandContext&) const override
    {
        // Without a main window there is nothing to write, and the command still succeeds.
        if (MFCMainFrameAccess* frame = talvoGetMainFrmAccess())
            frame->dumpDockLayout(dbgOut());
        return Err::Success;
    }
};

const RegisteredHandler<RebuildDependenciesHandler> rebuildDependencies{Cmd::RebuildDependencies};
const RegisteredHandler<DumpDependenciesHandler> dumpDependencies{Cmd::DumpDependencies};
const RegisteredHandler<RedoAndCompareDepsHandler> redoAndCompareDependencies{Cmd::RedoAndCompareDependencies};
const RegisteredHandler<DebugElementDependencyGraphHandler> dependencyGraph{Cmd::DebugElementDependencyGraph};
const RegisteredHandler<DebugDockLayoutHandler> dockLayout{Cmd::DebugDockLayout};

} // namespace

// Defined outside the unnamed namespace because the header offers it to other sources; the handler
// above can call it thanks to that declaration.
Owner<ADumpContext> makeDumpContext(Owner<FileUtil::TextFile>& file)
{
    return std::make_unique<ADumpContext>(std::move(file));
}

} // namespace tlv
