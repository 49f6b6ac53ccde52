// Small developers' commands: regenerate the whole model, the command registry, simulated undo, watches, compaction,
// the family-type dependents and stray group members, and the export's extended-data switches.

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DebugDumpFile.h"
#include "DrawKernel/Nodes/GNode.h"
#include "RefusedCommand.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "StoreDB/RegenAll.h"
#include "TalvoDB/Analysis/WatchElem.h"
#include "TalvoDB/Debug/ElementDump.h"
#include "TalvoDB/Debug/ExpansionData.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementState.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Groups/ElementGroup.h"
#include "TalvoDB/GxpTalvoCore/ExchangeFormats.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Commands/ACommandRegistry.h"
#include "TalvoUI/Handlers/System/BatchTests/BatchTestFramework.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"
#include "TalvoUI/ModScope/SelectionUIController.h"

#include <algorithm>

namespace tlv {
namespace {

/// "1 step" or "N steps".
AString stepsText(int steps)
{
    // Exactly 1 takes the singular and every other count the plural, so 1 gives "1 step", while 0
    // gives "0 steps" and 3 gives "3 steps".
    return AString::format(steps == 1 ? "%d step" : "%d steps", steps);
}

// Base of the commands that work without a document: it leaves need() as ACommandHandler has it,
// and the handlers derived directly from it do not look at their context in execute.
class SmallDebugCommand : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }
};

// Base of the commands that work on the open document. Their execute dereferences
// context.getADocument() without testing it for null, so they depend on the N_Document need
// declared here; a handler that reads the document belongs under this class and not under
// SmallDebugCommand.
class SmallDocumentCommand : public SmallDebugCommand {
public:
    Ns need() const override { return N_Document; }
};

// Turns the command id into options for the regeneration. At most one option is set for a command,
// and Cmd::DebugRegenAll matches no branch, so it runs with the options as constructed.
RegenAllOptions regenAllOptionsFor(CoreId command)
{
    RegenAllOptions options;
    if (command == Cmd::DebugRegenAllLite)
        options.set(RegenAllOptions::Lite);
    else if (command == Cmd::DebugRegenAllRollBack)
        options.set(RegenAllOptions::RollBackAfter);
    else if (command == Cmd::DebugRegenAllExpectNoChange)
        options.set(RegenAllOptions::ExpectNoChange);
    return options;
}

// One class serves four command ids. It holds no state of its own and asks commandId() which of
// them is running, so a new variant needs both a branch in regenAllOptionsFor and an entry in the
// registration at the end.
class RegenAllHandler final : public SmallDocumentCommand {
public:
    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        TrustedRegenAllCommon::regenAllCommon(ProjectRef(&document), regenAllOptionsFor(commandId()));
        // The memory total is taken for the plain command alone, and only while the debug mode is
        // set, because it visits every element. It comes after the regeneration, so it measures
        // the elements as that has left them.
        if (commandId() == Cmd::DebugRegenAll && DebugModes::TestMemUseByHelpersOnLoad.isSet()) {
            std::size_t bytes = 0;
            for (const ElementId id : document.elements().all())
                bytes += memoryUse(*document.getElement(id));
            FYI::fyiComment(AString::format("Memory use of the elements after regen all: %I64u bytes", bytes));
        }
        return Err::Success;
    }
};

// Resets a counter that is reached through a static function, so no document has to be open.
class ResetRegenCounterHandler final : public SmallDebugCommand {
public:
    Err execute(const ACommandContext&) const override
    {
        RegenCounter::dbgResetRegenCounter();
        return Err::Success;
    }
};

class DumpACommandHandler final : public SmallDebugCommand {
public:
    Err execute(const ACommandContext&) const override
    {
        // An empty optional means that there is no path to show: the message box is then skipped,
        // and the command still ends with Success.
        if (const std::optional<FilePath> path = writeJournalDumpFile(
                "ACommandDump", "csv", [](ADumpContext& output) { ACommandRegistry::dump(output); }))
            stdMessageBox(ResourceId("String_Talvo_AcommandInfoDumped", 7978), path->asAString());
        return Err::Success;
    }
};

using ModelStates = HashMap<ElementId, ElementState>;

/// The states of what undo keeps: transient elements such as grips stay out of it, and may come and go.
ModelStates captureModel(const ADocument& document)
{
    // Keyed by element id, so that a capture from before the undo can be matched with one from
    // after the redo, whatever order the elements are visited in.
    ModelStates states;
    for (const ElementId id : document.elements().all()) {
        const Element& element = *document.getElement(id);
        if (!element.isTransient())
            states.emplace(id, captureState(element));
    }
    return states;
}

/// The ids of the elements that differ between the two, at most a few.
Arr<ElementId> modelDifferences(const ModelStates& before, const ModelStates& after)
{
    // Caps the list for the journal line. An empty result still means that nothing differs, but a
    // result of ten ids can stand for ten differences or for many more.
    constexpr std::size_t mostNamed = 10;
    Arr<ElementId> differing;
    const auto note = [&](ElementId id) {
        if (differing.size() < mostNamed)
            differing.push_back(id);
    };
    // This pass finds elements that are gone or changed, and the next one only those that are new,
    // so no id is noted twice. With before holding 1 and 2, and after holding a changed 2 and a
    // new 3, this pass notes 1 and 2 and the next notes 3.
    for (const auto& [id, state] : before) {
        if (const auto found = after.find(id); found == after.end() || found->second != state)
            note(id);
    }
    for (const auto& [id, state] : after) {
        if (!before.contains(id))
            note(id);
    }
    // The sort puts the noted ids in order for the message. It runs after the cap, so with more
    // than ten differences these are the first ten that were met, not the ten lowest.
    std::ranges::sort(differing);
    return differing;
}

/// Undoes steps and redoes them, and tells the journal whether the model came back as it was. Undo is not run
/// inside a transaction, so the command asks for none.
class SimulatedMultiUndoHandler final : public SmallDocumentCommand {
public:
    // With everyStep the whole undo list is run back and forth, otherwise just the latest step.
    explicit SimulatedMultiUndoHandler(bool everyStep) : m_everyStep(everyStep) {}

    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        UndoMgr& undo = document.getUndoMgr();
        // With 5 steps on the undo list this gives 5 or 1, depending on m_everyStep. With an empty
        // list both forms give 0, which the next test turns away before anything is captured.
        const int steps = m_everyStep ? undo.undoCount() : std::min(undo.undoCount(), 1);
        if (steps == 0) {
            FYI::fyiComment("Undo simulation: there is nothing to undo");
            return Err::Success;
        }
        // A drag or a mode that is still open holds changes or a group that undo may not reach past.
        if (!undo.isTransactionStateClean(true) || undo.innermostGroup()) {
            FYI::fyiComment("Undo simulation: an edit is still open, so nothing is undone");
            return Err::Success;
        }
        // Has to be taken before the undo, as it is what the model is compared with after the
        // redo. It comes after the cheap tests because it copies the state of every element that
        // is not transient.
        const ModelStates before = captureModel(document);
        // Undo may be refused outright, as for what a shared model has given back; then nothing has changed.
        if (!undo.undo(steps)) {
            // A refusal leaves the model as it was, so it is a comment in the journal and the
            // command still succeeds.
            FYI::fyiComment("Undo simulation: the last " + stepsText(steps) + " cannot be undone now");
            return Err::Success;
        }
        // Redoes exactly as many steps as were undone; with any other number the comparison below
        // would find differences that are no error of undo.
        if (!undo.redo(steps)) {
            // Unlike a refused undo, this comes when steps have already been undone, so it is
            // reported as an error and the command fails. The verb follows the count: "1 step
            // was", "3 steps were".
            FYI::reportError("Undo simulation: " + stepsText(steps) + (steps == 1 ? " was" : " were") +
                             " undone and could not be redone");
            return Err::Failure;
        }
        // The second capture skips transient elements just as the first did, so grips that came or
        // went meanwhile do not count as differences.
        const Arr<ElementId> differing = modelDifferences(before, captureModel(document));
        if (differing.empty()) {
            FYI::fyiComment("Undo simulation: " + stepsText(steps) + " undone and redone, the model is the same");
            return Err::Success;
        }
        AString ids;
        // Each id brings its own leading space, so the text after the colon reads like "differ: 12
        // 40".
        for (const ElementId id : differing)
            ids += AString::format(" %d", id.value());
        FYI::reportError("Undo simulation: after " + stepsText(steps) + " these elements differ:" + ids);
        return Err::Failure;
    }

private:
    bool m_everyStep;
};

/// Only picks of whole elements lose their watches.
class RemoveWatchHandler final : public SmallDocumentCommand {
public:
    // Removing watches is asked to run in an undo transaction, unlike the undo simulation above,
    // which must run outside one.
    Rs request() const override { return R_UndoTransaction; }
    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        ModScope* scope = ModScopeUtil::getModScope(&document);
        // Without a selection scope there is nothing to take watches from, which counts as success
        // and leaves no journal line.
        if (!scope)
            return Err::Success;
        // A set, so an element that is picked more than once is passed on once.
        Set<ElementId> whole;
        for (int index = 0; index < scope->size(); ++index) {
            const Pick* pick = scope->getPick(index);
            // A pick stands for a whole element only if it has a single level and ends on no
            // tagged node. Picks that go deeper, or that end on a tag, are passed over and their
            // elements keep their watches.
            if (pick->levelCount() == 1 && pick->getLastTag() == GNode::noTag)
                whole.insert(pick->getElementId());
        }
        const int removed = WatchElem::removeWatchesForElements(document, whole);
        FYI::fyiComment(AString::format("Watches removed: %d", removed));
        // The scope may have no controller. The bars are updated last, when the watches are
        // already gone.
        if (SelectionUIController* controller = scope->getController())
            controller->updateDialogBars();
        return Err::Success;
    }
};

/// Stores every element's fields afresh, which drops the room that its containers kept for growth.
class ReclaimMemoryHandler final : public SmallDocumentCommand {
public:
    // Transient elements are included here, unlike in captureModel, since the aim is memory and
    // not a comparison of undo states.
    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        std::size_t before = 0;
        std::size_t after = 0;
        for (const ElementId id : document.elements().all()) {
            Element& element = *document.getElement(id);
            before += memoryUse(element);
            // The argument is evaluated first, so the state is captured in full before
            // restoreState starts to write to the same element. The sizes are read on either side
            // of this line, and the difference between the two totals is what the rewrite changed.
            restoreState(element, captureState(element));
            after += memoryUse(element);
        }
        FYI::fyiComment(AString::format("Element records compacted: %I64u bytes before, %I64u after", before, after));
        return Err::Success;
    }
};

/// The instances of every type are regenerated, so that what follows from the types is made again.
class RebuildFamSymDepObjsHandler final : public SmallDocumentCommand {
public:
    // The regeneration changes elements, so it is asked to run in an undo transaction.
    Rs request() const override { return R_UndoTransaction; }
    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        int dependents = 0;
        for (const ElementId type : document.idsOf<ElementType>()) {
            for (const ElementId instance : document.elements().ofType(type)) {
                // This only queues the instance; the work is done by the single regenerate call
                // after both loops. Two types with 3 and 2 instances queue 5 entries, report 5
                // dependents and cost one regeneration.
                document.getRegenStepRepository()->add(instance);
                ++dependents;
            }
        }
        document.regenerate(RegenerateOptions("RebuildFamSymDepObjsHandler::execute"));
        FYI::fyiComment(AString::format("Dependents of types rebuilt: %d", dependents));
        return Err::Success;
    }
};

/// Members whose group is gone, or is no group, leave it.
class RecaptureStrayMembersAndRemoveMembershipHandler final : public SmallDocumentCommand {
public:
    Rs request() const override { return R_UndoTransaction; }
    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        int strays = 0;
        for (const ElementId id : document.elements().all()) {
            Element& element = *document.getElement(id);
            // Membership is tested first, so elements in no group are neither looked up nor
            // counted. The typed lookup then covers both cases at once: an id without an element,
            // and an id whose element is of another kind.
            if (element.isElementGroupMember() && !document.getElement<ElementGroup>(element.getGroupId())) {
                // A default-constructed id takes the place of the group's id, so the element no
                // longer points at a group that cannot be found.
                element.setGroupId(ElementId());
                ++strays;
            }
        }
        FYI::fyiComment(AString::format("Stray group members released: %d", strays));
        return Err::Success;
    }
};

// Flips a flag that lives elsewhere. The handler keeps only its address and does not own it, so
// the flag must outlive the handler; the two flags registered below are static variables.
class ExportXDataToggleHandler final : public SmallDebugCommand {
public:
    explicit ExportXDataToggleHandler(bool* option) : m_option(option) {}

    // Adds W_ReturnChecked to the base's W_Execute, which goes with the isChecked override below.
    Ws will() const override { return W_Execute | W_ReturnChecked; }
    // Reads the flag itself and keeps no copy, so a change made by other code shows here as well.
    bool isChecked(const ACommandContext&) const override { return *m_option; }
    Err execute(const ACommandContext&) const override
    {
        *m_option = !*m_option;
        return Err::Success;
    }

private:
    bool* m_option;
};

/// Never enabled: this program keeps no memory scopes.
class MemScopeHandler final : public SmallDebugCommand {
public:
    // Allowed in assembly views too, but isEnabled below still answers false everywhere, and
    // execute does nothing in any case.
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    Expected<bool> isEnabled(const ACommandContext&) const override { return false; }
    Err execute(const ACommandContext&) const override { return Err::Success; }
};

// All four ids share the one handler class. An id left out of this list would never reach
// regenAllOptionsFor.
const RegisteredHandler<RegenAllHandler> regenAll{
    {Cmd::DebugRegenAll, Cmd::DebugRegenAllLite, Cmd::DebugRegenAllRollBack, Cmd::DebugRegenAllExpectNoChange}};
const RegisteredHandler<MemScopeHandler> memScopes{
    {Cmd::DebugMemscopeHtml, Cmd::DebugMemscopeHtmlDetailed, Cmd::DebugMemscopeJournal}};
// The arguments after the id go to the handler's constructor. This switch and the next differ only
// in the flag whose address they pass.
const RegisteredHandler<ExportXDataToggleHandler> exportElementIds{Cmd::DebugExportElementIdXdata,
                                                                   &ExportXDataUtil::s_DebugExportElementIdXData};
const RegisteredHandler<ExportXDataToggleHandler> exportAdditionalInfo{
    Cmd::DebugExportAdditionalInfoXdata, &ExportXDataUtil::s_DebugExportAdditionalInfoXData};
const RegisteredHandler<ReclaimMemoryHandler> reclaimMemory{Cmd::DebugCompactElements};
const RegisteredHandler<RebuildFamSymDepObjsHandler> rebuildTypeDependents{Cmd::DebugRebuildFamilyTypeDependents};
const RegisteredHandler<RecaptureStrayMembersAndRemoveMembershipHandler> strayMembers{Cmd::DebugRecaptureStrayMembers};
const RegisteredHandler<ResetRegenCounterHandler> resetRegenCounter{Cmd::DebugResetRegenCounter};
const RegisteredHandler<DumpACommandHandler> dumpCommands{Cmd::DebugDumpCommands};
// The flag is everyStep: true here runs the whole undo list, false in the next registration only
// the latest step.
const RegisteredHandler<SimulatedMultiUndoHandler> simulateUndoAll{Cmd::DebugSimulateUndoAll, true};
const RegisteredHandler<SimulatedMultiUndoHandler> simulateUndoLast{Cmd::DebugSimulateUndoLast, false};
const RegisteredHandler<RemoveWatchHandler> removeWatches{Cmd::DebugRemoveWatches};
// RefusedDebugCommand stores the bare pointer and copies nothing, so the reason has to be a string
// literal or other text that lasts as long as the handler.
const RegisteredHandler<RefusedDebugCommand> clearRecentTypes{Cmd::DebugClearRecentTypes,
                                                              "This program keeps no list of recently used types."};
const RegisteredHandler<RefusedDebugCommand> rebuildCellTracking{Cmd::DebugRebuildCellTracking,
                                                                 "Cells are kept within their elements, and no index "
                                                                 "of them needs rebuilding."};

} // namespace
} // namespace tlv
