// The developers' worksharing diagnostics: the users of the central model, the worksharing information of each
// element selected alone, the editing requests that wait, and the elements whose workset has gone.

#include "Bedrock/Api/StorageExceptions.h"
#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Events/SelfRegisteringEventObserver.h"
#include "Bedrock/Files/TextFile.h"
#include "Bedrock/Options/Options.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "StoreDB/Worksharing/WorksharingUtils.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Naming/NamingHelper.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ModScope/SelectionChangedEventArgs.h"
#include "TalvoUI/UIUtil/MakeDumpContext.h"

#include <algorithm>

namespace tlv {
namespace {

/// What each instance of the worksharing dump command does.
enum class WorksharingDumpMode : int {
    // Handled before the dump file is opened, as it only starts a new file.
    NewFile = 0,
    Users = 1,
    // Works in two stages: the command merely switches the selection observer on or off, and the
    // observer then calls the dump function with this mode and an element.
    TooltipInfo = 2,
    PendingRequests = 3,
    // Flips a setting in WorksharingUtils and writes nothing to the file itself.
    RequestNotifications = 4,
};

// Takes its list by value, sorts that copy and returns it, so the caller's list is untouched. Case
// is ignored: "anna", "Bob", "carl" stay in that order, where a plain comparison would put "Bob"
// first. Names that differ only in case may come out in either order.
Arr<AString> sortedNoCase(Arr<AString> names)
{
    std::ranges::sort(names, [](const AString& a, const AString& b) { return a.compareNoCase(b) < 0; });
    return names;
}

/// This model keeps no display settings per user, so every user is told so.
void dumpWorksharingUsers(ADumpContext& output, const ADocument& document)
{
    output.write("Dumping user info:\n");
    output.write("\tAll users listed in the user table:\n");
    for (const AString& name : sortedNoCase(WorksharingUtils::getAllUsernames(document)))
        output.printf("\t\t%s\n", name);
    output.write("\tThe current user has no worksharing display settings yet.\n");
    output.write("\n");
}

void dumpTooltipInfo(ADumpContext& output, const ADocument& document, ElementId id)
{
    // An id without an element writes nothing, not even the heading, so the file never holds an
    // empty block.
    const Element* element = document.getElement(id);
    if (!element)
        return;
    output.printf("Worksharing tooltip info for %s\n", getStatusPromptName(*element, GTarget::Element));
    const WorksharingTooltipInfo info = WorksharingUtils::getWorksharingTooltipInfo(document, id);
    output.printf("\n  Current Owner:             %s\n", info.getOwner());
    output.printf("  Created by:                %s\n", info.getCreator());
    output.printf("  Last Update in Central by: %s\n", info.getLastChangedBy());
    output.printf("  Requested by:              %s\n\n", info.requestedBy);
}

/// Appends to the worksharing dump file. An unwritable file throws, and nothing is written.
void dumpWorksharingTooltipInfo(const ADocument& document, WorksharingDumpMode mode, const ElementId* element)
{
    // This mode and the next return early, before the file is opened, so neither can fail with the
    // exception thrown below.
    if (mode == WorksharingDumpMode::NewFile) {
        WorksharingUtils::startNewWorksharingDumpFile_(false);
        return;
    }
    if (mode == WorksharingDumpMode::RequestNotifications) {
        WorksharingUtils::toggleDumpEditingRequestNotifications_();
        return;
    }
    const FilePath path = WorksharingUtils::getWorksharingDumpFileName();
    auto file = std::make_unique<FileUtil::TextFile>();
    if (!file->open(path, FileUtil::TextFile::Access::Append))
        throw FileAccessException(FunctionId(),
                                  AString::format("The worksharing dump file %s cannot be written.", path.asAString()));
    // Locked once the open has succeeded and before the first line is written, so that no other
    // writer gets in between the lines of one dump.
    file->lockAgainstWriters();
    const Owner<ADumpContext> output = makeDumpContext(file);
    if (mode == WorksharingDumpMode::Users) {
        dumpWorksharingUsers(*output, document);
    } else if (mode == WorksharingDumpMode::TooltipInfo) {
        // The command passes null and the observer passes an element. The command never arrives
        // here in this mode, because it toggles the observer instead, so the test matters only for
        // a new caller.
        if (element)
            dumpTooltipInfo(*output, document, *element);
    } else if (mode == WorksharingDumpMode::PendingRequests) {
        // The same name is used for the text and for the count, so the number printed belongs to
        // the user named beside it.
        const AString user = getOptions()->getUsernameAsAString();
        output->write("Pending Editing Request Count:\n");
        output->printf("\tCurrent user %s had %d\n\n", user,
                       WorksharingUtils::pendingEditingRequestCount(document, user));
    }
    // Flushes while the context and its file are still in scope, after whichever branch has
    // written.
    output->Flush();
}

/// While it lives, each selection of one element appends that element's worksharing information.
class DebugTestWorksharingTooltipInfo final : SelfRegisteringEventObserver<const SelectionChangedEventArgs> {
public:
    static const char* name() { return "DebugTestWorksharingTooltipInfo"; }

private:
    void handleEvent(const SelectionChangedEventArgs& event) override
    {
        const Set<ElementId>& selected = event.getSelectedElements();
        // An empty selection, one of several elements and an event without a document are all
        // passed over, so the file grows only when exactly one element is selected.
        if (selected.size() != 1 || !event.getDocument())
            return;
        // The size test above makes begin() valid. The id is copied to a local, whose address
        // stays good for the whole call.
        const ElementId only = *selected.begin();
        try {
            dumpWorksharingTooltipInfo(*event.getDocument(), WorksharingDumpMode::TooltipInfo, &only);
        } catch (const ApplicationException& failure) {
            // Caught here so that a file that cannot be written does not throw into the code that
            // raised the event. The observer stays on, so the next single selection tries again.
            stdMessageBoxAsIs(failure.getMessage());
        }
    }
};

/// Each thread has its own switch; a thread that ends takes its observer with it.
Owner<DebugTestWorksharingTooltipInfo>& tooltipInfoObserverSlot()
{
    // Starts empty, so the observer is off in each thread until the command is run there.
    thread_local Owner<DebugTestWorksharingTooltipInfo> slot;
    return slot;
}

void toggleTooltipInfoObserver()
{
    // Has to be a reference, as the toggle replaces what the slot itself holds. The first run
    // creates the observer, the second destroys it, the third creates a new one.
    Owner<DebugTestWorksharingTooltipInfo>& slot = tooltipInfoObserverSlot();
    if (slot)
        slot.reset();
    else
        slot = std::make_unique<DebugTestWorksharingTooltipInfo>();
}

// Base of both handlers in this file. Its N_Document need is what lets them dereference
// context.getADocument() without a null test.
class WorksharingDebugCommand : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
};

// One class for five commands; the mode given at registration is fixed for the life of the handler
// and decides what execute does.
class DumpWorksharingUserListHandler final : public WorksharingDebugCommand {
public:
    explicit DumpWorksharingUserListHandler(WorksharingDumpMode mode) : m_mode(mode)
    {
        // Runs whenever one of these handlers is constructed, whatever its mode. It passes true,
        // while the command that starts a new file on request passes false.
        WorksharingUtils::startNewWorksharingDumpFile_(true);
    }

    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Err execute(const ACommandContext& context) const override
    {
        // Returns before any dump: running this command writes nothing, and the text appears
        // later, as elements are selected. That is also why it has no file error to catch.
        if (m_mode == WorksharingDumpMode::TooltipInfo) {
            toggleTooltipInfoObserver();
            return Err::Success;
        }
        try {
            // Null because a command has no single element to report on; only the observer
            // supplies one.
            dumpWorksharingTooltipInfo(*context.getADocument(), m_mode, nullptr);
        } catch (const ApplicationException& failure) {
            stdMessageBoxAsIs(failure.getMessage());
            // The message has been shown by now, and Failure tells the caller that the dump was
            // not completed.
            return Err::Failure;
        }
        return Err::Success;
    }

private:
    WorksharingDumpMode m_mode;
};

class DumpElementsWithInvalidWorksetHandler final : public WorksharingDebugCommand {
public:
    Err execute(const ACommandContext& context) const override
    {
        // Declared outside the try block because the message after it needs the count. A failure
        // returns from the catch, so the 0 set here is never reported as a result.
        int count = 0;
        try {
            count = WorksharingUtils::dumpElementsWithInvalidWorkset(*context.getADocument(), false);
        } catch (const ApplicationException& failure) {
            stdMessageBoxAsIs(failure.getMessage());
            return Err::Failure;
        }
        // A count of 3 reads "3 element(s) with invalid workset dumped." and a count of 0 reads
        // "No element with invalid workset dumped."
        const AString part = count != 0 ? AString::format("%d element(s)", count) : AString("No element");
        stdMessageBoxAsIs(AString::format("%s with invalid workset dumped.", part));
        return Err::Success;
    }
};

// This registration and the four after it differ only in command id and mode. A new mode needs a
// registration like these and a branch in dumpWorksharingTooltipInfo.
const RegisteredHandler<DumpWorksharingUserListHandler> worksharingUsers{Cmd::DebugDumpWorksharingUsers,
                                                                         WorksharingDumpMode::Users};
const RegisteredHandler<DumpWorksharingUserListHandler> newWorksharingDump{Cmd::DebugNewWorksharingDumpFile,
                                                                           WorksharingDumpMode::NewFile};
const RegisteredHandler<DumpWorksharingUserListHandler> worksharingTooltips{Cmd::DebugWorksharingTooltipInfo,
                                                                            WorksharingDumpMode::TooltipInfo};
const RegisteredHandler<DumpWorksharingUserListHandler> pendingRequests{Cmd::DebugPendingEditingRequests,
                                                                        WorksharingDumpMode::PendingRequests};
const RegisteredHandler<DumpWorksharingUserListHandler> requestNotifications{Cmd::DebugEditingRequestNotifications,
                                                                             WorksharingDumpMode::RequestNotifications};
const RegisteredHandler<DumpElementsWithInvalidWorksetHandler> invalidWorksets{Cmd::DebugDumpInvalidWorksets};

} // namespace
} // namespace tlv
