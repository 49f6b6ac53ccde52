// The system commands of the worksharing menu and their developer entries. The worksharing itself is the store's and
// the model's: these decide when a command is available, ask where they must, and call those layers in order.

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Options/Options.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/NameDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "ShellMFC/Worksharing/WorksetTray.h"
#include "StoreDB/Worksharing/LocalCopy.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Picking/InPlaceFamily.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"
#include "TalvoDB/Worksharing/PermissionsServices.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TalvoUI/Commands/ACommandHandler.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <algorithm>
#include <chrono>

namespace tlv {
namespace {

// Turns the worksharing menu and developer commands into handler objects, which the
// RegisteredHandler constants at the end tie to their command ids. Where a handler overrides
// isEnabled(), isVisible() or isChecked(), it answers from the current state of the document;
// execute() then works through the Worksets service, the history, the local copy state or the
// WorksharingSession. A document can be without a session, so the pointer is tested before use.
// Commands that ask the user return Err::Success when the answer is no, having changed nothing.
// The dump commands write to dbgOut() and flush it before they return.
DebugModes::DebugMode shrinkHistory{"ShrinkHistory", DebugModes::Category::Testing, ""};

// Null when the context has no document or the document has no session, so callers test the result
// before using it.
WorksharingSession* sessionFor(const ACommandContext& context)
{
    return context.getADocument() ? WorksharingSession::of(*context.getADocument()) : nullptr;
}

/// As the last look at the central found it: a menu must not read the whole central.
bool isCentralModelCorrupt(const ADocument& document)
{
    // Without a session the answer is false, which means that no damage is known of, not that the
    // central has been checked.
    const WorksharingSession* session = WorksharingSession::of(document);
    return session && session->isKnownCorrupt();
}

/// Every command of the menu needs a document and executes.
class WorksetsHandler : public ACommandHandler {
public:
    // The defaults are R_Nothing and assembly views allowed; a handler without a constructor of
    // its own, such as GrayInactiveWorksetGraphicsHandler, gets both.
    explicit WorksetsHandler(Rs request = R_Nothing, bool forAssemblyViews = true)
        : m_request(request), m_forAssemblyViews(forAssemblyViews)
    {
    }

    // The execute() bodies dereference the context's document without a test and depend on this;
    // the isVisible() overrides test it themselves.
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return m_request; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return m_forAssemblyViews; }

private:
    Rs m_request;
    bool m_forAssemblyViews;
};

class DebugPartitionsHandler final : public WorksetsHandler {
public:
    DebugPartitionsHandler() : WorksetsHandler(R_UndoTransaction) {}

    Err execute(const ACommandContext& context) const override
    {
        const Worksets& worksets = context.getADocument()->service<Worksets>();
        ADumpContext& out = dbgOut();
        out.printf("all partitions current? %d\n", int(worksets.allOpenPartitionsCurrentWithEachOther()));
        // Walks the table of names, so a partition without an entry there is not dumped.
        for (const auto& [workset, name] : worksets.names())
            out.write(worksets.dumpWorksetPartition(workset));
        out.Flush();
        return Err::Success;
    }
};

/// An increment's last episode that every copy has in common: the latest one at or below its greatest.
EpisodeId lastCommonEpisode(const DocumentHistory& history, EpisodeId low, EpisodeId high)
{
    // Counts down from the greatest id and takes the first episode that is both present and valid:
    // for 5 to 9 with 8 and 9 invalid, the result is 7. When high lies below low, as 9 below 10,
    // the loop does not run.
    for (EpisodeId id = high; id >= low && high >= low; --id) {
        if (history.getEpisode(id) && history.isValid(id))
            return id;
    }
    // -1 stands for no valid episode in the range and is printed as such in the Last_Common
    // column.
    return -1;
}

class DumpEpisodeStatsHandler final : public WorksetsHandler {
public:
    DumpEpisodeStatsHandler() : WorksetsHandler(R_UndoTransaction) {}

    Err execute(const ACommandContext& context) const override
    {
        const DocumentHistory& history = *DocumentHistoryAccess(*context.getADocument()).ptr();
        ADumpContext& out = dbgOut();
        out.write("EPISODE STATISTICS DEPENDENCY DUMP\n");
        // The flag true counts the invalid episodes in, so the difference is their number: 12 in
        // all and 9 valid give 3. The valid ones are a subset, which keeps the unsigned
        // subtraction from wrapping.
        const auto all = static_cast<unsigned>(history.getAllEpisodeIds(nullptr, true).size());
        const auto valid = static_cast<unsigned>(history.getAllEpisodeIds(nullptr, false).size());
        out.printf("# of Episodes = %u\n", all);
        out.printf("# of valid Episodes = %u\n", valid);
        out.printf("# of invalid Episodes = %u\n", all - valid);
        out.Flush();
        out.write("Increment\tIncrement_Range\tLast_Common\n");
        EpisodeId previousHigh = -1;
        unsigned number = 0;
        for (const DocumentIncrement& increment :
             history.getIncrementTable().increments(DocumentIncrementTable::ownTable)) {
            const EpisodeId high = increment.greatestEpisodeId();
            // The range begins one past the greatest episode of the increment before, and at 0 for
            // the first: greatest ids 4 and 9 print as 0->4 and 5->9. This needs the increments in
            // ascending order.
            const EpisodeId low = previousHigh + 1;
            out.printf("%u\t%d->%d\t%d\n", number++, low, high, lastCommonEpisode(history, low, high));
            previousHigh = high;
        }
        out.Flush();
        out.write("\nThe same DocumentIncrementTable in its own format:\n");
        for (const DocumentIncrement& increment :
             history.getIncrementTable().increments(DocumentIncrementTable::ownTable)) {
            out.printf("version %u.%u episode %d streams %d\n", increment.versions.first, increment.versions.second,
                       increment.greatestEpisode, int(increment.streamTotals.size()));
        }
        out.write("\n");
        out.Flush();
        return Err::Success;
    }
};

class DisableWorksetsHandler final : public WorksetsHandler {
public:
    DisableWorksetsHandler() : WorksetsHandler(R_UpdateAllViews) {}

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return context.getADocument()->isWorksharingEnabled();
    }

    Err execute(const ACommandContext& context) const override
    {
        // Any answer but Yes counts as a cancel, not as an error.
        if (stdMessageBox("TaskDialog_Operation_Cannot_Be_Undone") != ButtonId::Yes)
            return Err::Success;
        ADocument& document = *context.getADocument();
        // Borrowings left behind would block everyone else: give them back first, or change nothing.
        if (WorksharingSession* session = sessionFor(context); session && !session->stopSharing())
            return Err::Success;
        // The flag is cleared last, once stopSharing() has succeeded or there was no session, so a
        // refused stop leaves the document workshared.
        document.setFact(worksharingEnabled, false);
        return Err::Success;
    }
};

class ListBorrowingsHandler final : public WorksetsHandler {
public:
    ListBorrowingsHandler() : WorksetsHandler(R_UndoTransaction) {}

    Err execute(const ACommandContext& context) const override
    {
        ADumpContext& out = dbgOut();
        // The store is used only on a connected session; otherwise the command lists nothing.
        if (WorksharingSession* session = sessionFor(context); session && session->isConnected()) {
            for (const auto& [element, owner] : session->store()->elementOwners())
                out.printf("element %d borrowed by %s\n", element.value(), owner);
            for (const auto& [workset, owner] : session->store()->worksetOwners())
                out.printf("workset %d owned by %s\n", workset, owner);
        }
        out.Flush();
        return Err::Success;
    }
};

class ListEditedElementsHandler final : public WorksetsHandler {
public:
    ListEditedElementsHandler() : WorksetsHandler(R_UndoTransaction) {}

    Err execute(const ACommandContext& context) const override
    {
        ADumpContext& out = dbgOut();
        // Without local copy state there is no record of unsent changes, and the list stays empty.
        if (const LocalCopyState* state = findLocalCopy(*context.getADocument())) {
            // unsentAdded only marks which of the unsent ids are new; an id found in that set
            // alone would not be listed.
            for (const ElementId id : state->unsent)
                out.printf("element %d changed%s\n", id.value(), state->unsentAdded.contains(id) ? " (new)" : "");
        }
        out.Flush();
        return Err::Success;
    }
};

class OptimizeViewsHandler final : public WorksetsHandler {
public:
    OptimizeViewsHandler() : WorksetsHandler(R_UndoTransaction) {}

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // The command moves elements, so a read-only document rules it out even when it is
        // workshared.
        return context.getADocument()->isWorksharingEnabled() && !context.getADocument()->isReadOnly();
    }

    Err execute(const ACommandContext& context) const override
    {
        context.getADocument()->service<Worksets>().moveViewOwnedElementsIntoTheirViews();
        return Err::Success;
    }
};

class MeasureAllViewPerformanceHandler final : public WorksetsHandler {
public:
    MeasureAllViewPerformanceHandler() : WorksetsHandler(R_UndoTransaction) {}

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        ADumpContext& out = dbgOut();
        // Each view is tested against every element, so the cost is the product: 20 views and
        // 50,000 elements make a million calls of admits().
        for (const ElementId id : document.getAllDBViews()) {
            const DBView* view = document.getElement<DBView>(id);
            // A steady clock never runs backwards, so a change of the system time cannot distort
            // the figure.
            const auto start = std::chrono::steady_clock::now();
            std::size_t drawn = 0;
            // The time covers looking the elements up and filtering them, not painting them; drawn
            // counts those the view admits.
            for (const ElementId shown : document.elements().all())
                drawn += view->admits(*document.getElement(shown)) ? 1 : 0;
            const auto spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
            out.printf("view %d \"%s\": %d elements in %.3f ms\n", id.value(), view->getName(), int(drawn),
                       spent.count());
        }
        out.Flush();
        return Err::Success;
    }
};

class OpenViewsShowWorksetsHandler final : public WorksetsHandler {
public:
    OpenViewsShowWorksetsHandler() : WorksetsHandler(R_UndoTransaction) {}

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        Worksets& worksets = document.service<Worksets>();
        // Works on a copy, because open() may change the set of closed worksets while the loop
        // walks it.
        for (const PartitionId closed : Set<PartitionId>(worksets.closedWorksets()))
            worksets.open(closed);
        // The closed worksets have been asked to open by now, so the views opened here can show
        // their elements. Views of other than model types are skipped.
        for (const ElementId id : document.getAllDBViews()) {
            if (DBView* view = document.getElement<DBView>(id); view && isModelViewType(view->getViewType()))
                ManageViewWindows::instance().openView(*view);
        }
        document.updateAllViews(ViewUpdate::Everything);
        return Err::Success;
    }
};

class PurgeDeletedWorksetsHandler final : public WorksetsHandler {
public:
    PurgeDeletedWorksetsHandler() : WorksetsHandler(R_UndoTransaction) {}

    Err execute(const ACommandContext& context) const override
    {
        // Without the ShrinkHistory debug mode the command changes nothing and still succeeds.
        if (shrinkHistory.isSet())
            DocumentHistoryAccess(*context.getADocument()).ptr()->shrinkToLatest();
        return Err::Success;
    }
};

class MoveElementsOutOfWorksetHandler final : public WorksetsHandler {
public:
    MoveElementsOutOfWorksetHandler() : WorksetsHandler(R_UndoTransaction) {}

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        // This handler does not override isEnabled(), so the command itself has to test for
        // worksharing.
        if (!document.isWorksharingEnabled()) {
            dbgWarn("Worksharing is not enabled in this file");
            return Err::Success;
        }
        Worksets& worksets = document.service<Worksets>();
        const PartitionId workset = chooseWorkset(worksets);
        if (workset == -1)
            return Err::Success;
        worksets.moveElementsOutOfPartition(workset, worksets.getPartitionElementIds(workset));
        return Err::Success;
    }

private:
    /// -1 when the user chose none.
    static PartitionId chooseWorkset(const Worksets& worksets)
    {
        Arr<AString> names;
        for (const auto& [id, name] : worksets.names())
            names.push_back(name);
        NameDialog dialog(ResourceId("Worksharing_ChooseWorksetToEmpty"), names.empty() ? AString() : names.front());
        dialog.setChoices(names);
        // The entry has to match an existing name, so no character is held back.
        dialog.setCharFilter([](char16_t) { return true; });
        if (dialog.doModal() != ButtonId::Ok)
            return -1;
        // Turns the name back into its id without regard to case, so "walls" finds "Walls"; the
        // first match wins. A name that matches none ends like a cancel, with -1.
        for (const auto& [id, name] : worksets.names()) {
            if (name.compareNoCase(dialog.name()) == 0)
                return id;
        }
        return -1;
    }
};

class GrayInactiveWorksetGraphicsHandler final : public WorksetsHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return context.getADocument()->isWorksharingEnabled() && !EditModeMgr::inEditMode(context.getADocument());
    }

    bool isChecked(const ACommandContext& context) const override
    {
        // Reads the same setting that execute() flips, so the check mark follows the toggle.
        return context.getADocument()->service<Worksets>().getGrayInactiveWorksetGraphics();
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        Worksets& worksets = document.service<Worksets>();
        worksets.setGrayInactiveWorksetGraphics(!worksets.getGrayInactiveWorksetGraphics());
        // This handler's request is R_Nothing, so the views are refreshed here to show the new
        // setting at once.
        document.updateAllViews(ViewUpdate::Everything);
        return Err::Success;
    }
};

/// True as soon as one selected element's workset has another owner than the current user.
bool canMakeWorksetsEditable(ADocument& document)
{
    Set<ElementId> selected;
    ModScopeUtil::getSelectedElements(&document, selected, true);
    if (EditModeMgr::inEditMode(&document) || !document.isWorksharingEnabled() || selected.empty())
        return false;
    const Worksets& worksets = document.service<Worksets>();
    // A set, so that 200 elements in two worksets lead to two owner checks at most.
    Set<PartitionId> ids;
    for (const ElementId id : selected) {
        if (const Element* element = document.getElement(id))
            ids.insert(worksets.getPartitionIdOf(*element));
    }
    const AString user = getOptions()->getUsernameAsAString();
    // Case is ignored, so "USER1" and "user1" are one owner. The result is false when the user
    // already owns each workset found.
    return std::ranges::any_of(ids, [&](PartitionId id) { return worksets.ownerOf(id).compareNoCase(user) != 0; });
}

class MakeWorksetsEditableHandler final : public WorksetsHandler {
public:
    MakeWorksetsEditableHandler() : WorksetsHandler(R_UndoTransaction) {}

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // The corruption test uses the remembered state; execute() probes through the session
        // itself, since that state may be out of date by then.
        return canMakeWorksetsEditable(*context.getADocument()) && !isCentralModelCorrupt(*context.getADocument());
    }

    bool isVisible(const ACommandContext& context) const override
    {
        return context.getADocument() && context.getADocument()->isWorksharingEnabled();
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        // A refusal is told before the command fails, so that the user knows why nothing happened.
        if (WorksharingSession* session = sessionFor(context);
            session && session->probe(false) != ModelServerStates::Valid)
            return Err::Failure;
        // The selection is read again here, since isEnabled() passes nothing on.
        Set<ElementId> selected;
        ModScopeUtil::getSelectedElements(&document, selected, true);
        PermissionsServices::MakeWorksetsEditable(document, Arr<ElementId>(selected.begin(), selected.end()));
        // New owners change what canMakeWorksetsEditable() answers, so the menu is brought up to
        // date.
        document.updateToolbarAndMenu();
        return Err::Success;
    }
};

class RepairCentralModelHandler final : public WorksetsHandler {
public:
    RepairCentralModelHandler() : WorksetsHandler(R_Nothing, false) {}

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        return !InPlaceFamily::isEditing(document) && document.isWorksharingEnabled() &&
               !EditModeMgr::inEditMode(&document) && isCentralModelCorrupt(document);
    }

    bool isVisible(const ACommandContext& context) const override
    {
        return context.getADocument() && context.getADocument()->isWorksharingEnabled();
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        WorksharingSession* session = sessionFor(context);
        if (!session)
            return Err::Success;
        const FilePath path(session->address().path);
        NamedArguments arguments{{"modelname", path.asAString()}};
        if (ATaskDialog::show("TaskDialog_Warn_To_Repair_Corrupt_Central_Model", arguments) != ButtonId::Ok)
            return Err::Success;
        // A central that cannot be reached is not repaired: the user has been told why it could not be looked at.
        const std::optional<bool> corrupt = session->checkCentral();
        if (!corrupt)
            return Err::Success;
        // The damage the menu knew of may be gone by now: a fresh check that finds none ends here
        // with the success message and leaves the file alone.
        if (!*corrupt) {
            ATaskDialog::show("TaskDialog_Repair_Corrupt_Model_Successfully", arguments);
            return Err::Success;
        }
        // Pending edits are completed first, so that the document is settled before it is saved as
        // the new central.
        ManageEditing::instance().completeDocEditing(&document);
        if (repair(*session, path)) {
            ATaskDialog::show("TaskDialog_Repair_Corrupt_Model_Successfully", arguments);
        } else {
            arguments["filename"] = path.asAString();
            ATaskDialog::show("TaskDialog_Talvo_File_Corrupted", arguments);
        }
        return Err::Success;
    }

private:
    /// The damaged central is kept as "<model>_original" beside the new one; a rename never replaces a file, and
    /// a failure after the new central was written removes it before the original gets its name back.
    static bool repair(WorksharingSession& session, const FilePath& path)
    {
        // Moving the damaged file frees its path for the new central: the stem Tower becomes
        // Tower_original. If the rename fails, for instance because that name is taken, nothing
        // has been changed yet.
        const std::optional<FilePath> moved = renameExistingInSession(path, path.stem() + "_original");
        if (!moved)
            return false;
        // checkCentral() returns an optional, and an empty one does not equal false, so a new
        // central that cannot be looked at counts as a failure too.
        if (session.saveAsNewCentral() && session.checkCentral() == false)
            return true;
        FileUtil::remove(path);
        renameExistingInSession(*moved, path.stem());
        // Keeps the damage known to isCentralModelCorrupt(), on which isEnabled() depends, so that
        // the command stays available for another try.
        session.setCentralCorrupt(true);
        return false;
    }
};

/// Each central model shows its own activity, which alternates with each call.
class DebugCloudModelActivityIndicatorHandler final : public WorksetsHandler {
public:
    DebugCloudModelActivityIndicatorHandler() : WorksetsHandler(R_Nothing, false) {}

    Expected<bool> isEnabled(const ACommandContext& context) const override { return isVisible(context); }

    bool isVisible(const ACommandContext& context) const override
    {
        const ADocument* document = context.getADocument();
        return document && document->isWorksharingEnabled() && isModelInCloud(*document);
    }

    Err execute(const ACommandContext& context) const override
    {
        const LocalCopyState* state = findLocalCopy(*context.getADocument());
        if (!state)
            return Err::Success;
        const GUIDvalue guid = GUIDvalue::parse(state->centralGuid.utf8()).value_or(GUIDvalue());
        Map<GUIDvalue, bool>& statuses = shownStatuses();
        // Looked up before the map is written: a model not seen yet starts with true, and later
        // calls give false, true, false.
        const bool* shown = findValue(statuses, guid);
        const bool status = shown ? !*shown : true;
        statuses[guid] = status;
        if (WorksetTray* tray = getWorksetTray())
            tray->updateModelStatus(status);
        return Err::Success;
    }

private:
    static Map<GUIDvalue, bool>& shownStatuses()
    {
        // execute() is const and the handlers are held in constants, so the statuses live in a
        // static that lasts as long as the program and is shared by all documents.
        static Map<GUIDvalue, bool> statuses;
        return statuses;
    }
};

// In the order in which they are registered.
const RegisteredHandler<DebugPartitionsHandler> debugPartitions{Cmd::DebugPartitions};
// Objects at namespace scope in one source file are initialised from top to bottom, so moving a
// line changes the order of registration. A new handler class here needs a line of its own to be
// tied to a command.
const RegisteredHandler<DumpEpisodeStatsHandler> dumpEpisodeStats{Cmd::DumpEpisodeStats};
const RegisteredHandler<DisableWorksetsHandler> disableWorksets{Cmd::DisableWorksets};
const RegisteredHandler<ListBorrowingsHandler> listBorrowings{Cmd::ListBorrowings};
const RegisteredHandler<ListEditedElementsHandler> listEditedElements{Cmd::ListEditedElements};
const RegisteredHandler<OptimizeViewsHandler> optimizeViews{Cmd::OptimizeViews};
const RegisteredHandler<MeasureAllViewPerformanceHandler> measureAllViews{Cmd::MeasureAllViewPerformance};
const RegisteredHandler<OpenViewsShowWorksetsHandler> openViewsShowWorksets{Cmd::OpenViewsShowWorksets};
const RegisteredHandler<PurgeDeletedWorksetsHandler> purgeDeletedWorksets{Cmd::PurgeDeletedWorksets};
const RegisteredHandler<MoveElementsOutOfWorksetHandler> moveElementsOutOfWorkset{Cmd::MoveElementsOutOfWorkset};
const RegisteredHandler<GrayInactiveWorksetGraphicsHandler> grayInactiveWorksets{Cmd::GrayInactiveWorksets};
const RegisteredHandler<MakeWorksetsEditableHandler> makeWorksetsEditable{Cmd::MakeWorksetsEditable};
const RegisteredHandler<RepairCentralModelHandler> repairCentralModel{Cmd::RepairCentralModel};
const RegisteredHandler<DebugCloudModelActivityIndicatorHandler> cloudIndicator{Cmd::DebugCloudModelActivityIndicator};

} // namespace
} // namespace tlv
