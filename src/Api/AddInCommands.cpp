/*
 * Registers the commands of add-ins and runs them by raising events that the add-ins answer.
 * AddInCommands gives each command an id, a run-time name and a handler, and owns the handler.
 * When the handler is asked for its state, it raises a CanExecute event; when it runs, it raises
 * BeforeExecuted, which can cancel, and then Executed. Exceptions thrown while an event is raised
 * are caught in the handler and turned into a message to the user, so they do not pass on to the
 * command's caller.
 */
#include "AddInCommands.h"

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Resources/CommandIds.h"
#include "Bedrock/Resources/StringCatalogue.h"
#include "Bedrock/Text/AStringValidation.h"
#include "CommandEventArgs.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Elements/Element.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace tlv {

/// Serves one command of an add-in by asking the add-in, through the command events.
class AddInCommandHandler final : public ACommandHandler {
public:
    AddInCommandHandler(CoreId id, AddInIdentity addIn) : m_id(id), m_addIn(std::move(addIn)) {}

    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute | W_ReturnChecked; }
    Rs request() const override { return R_UndoTransaction | R_UpdateAllViews; }

    // This and isChecked each ask anew, so reading both raises the event twice. Nothing is cached.
    Expected<bool> isEnabled(const ACommandContext& context) const override { return ask(context).enabled; }
    bool isChecked(const ACommandContext& context) const override { return ask(context).checked; }
    Err execute(const ACommandContext& context) const override;

private:
    // The defaults are the answer for a failed event: neither enabled nor checked.
    struct Answer {
        bool enabled = false;
        bool checked = false;
    };

    Answer ask(const ACommandContext& context) const;
    bool raiseOrReport(TalvoEventArgs& event) const;

    CoreId m_id;
    AddInIdentity m_addIn;
    /// An add-in that fails to answer whether its command can run is told about once, not at every update.
    mutable bool m_toldEnablingFailure = false;
};

namespace {

bool selectionHoldsOneOf(ADocument* document, const Set<ElementId>& categories)
{
    const ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
    if (!scope)
        return false;
    Set<ElementId> selected;
    scope->getSelectedElements(selected);
    // One match is enough: with walls and doors selected and only doors wanted, the result is
    // true. Ids without an element are passed over, and an empty selection gives false.
    return std::any_of(selected.begin(), selected.end(), [&](ElementId id) {
        const Element* element = document->getElement(id);
        return element && categories.contains(element->getCategoryId());
    });
}

} // namespace

AddInCommandHandler::Answer AddInCommandHandler::ask(const ACommandContext& context) const
{
    ADocument* document = context.getADocument();
    const bool inEditMode = EditModeMgr::inEditMode(document);
    // Nobody to ask: the command runs wherever a command may, and nothing is raised.
    if (!CanExecuteEventArgs::getDispatcherStatic().hasObservers())
        return {!inEditMode, false};

    CanExecuteEventArgs question(document, m_id, m_addIn.id);
    try {
        question.raise();
    } catch (...) {
        // std::exchange returns the old value: false at the first failure, which is reported, and
        // true from then on, which keeps later ones quiet. The flag belongs to one handler, so
        // each command gets its own first report.
        if (!std::exchange(m_toldEnablingFailure, true))
            reportAddInFailure(m_addIn.name, describeCurrentException());
        return {};
    }
    // In an edit mode the add-in has to allow both: can-execute true with edit mode not allowed
    // gives a disabled command.
    bool enabled = question.getCanExecute() && (!inEditMode || question.getIsAllowedInEditMode());
    // An empty category set means no restriction. Otherwise the selection must hold an element of
    // one of the categories.
    if (enabled && !question.getSelectedCategoryIds().empty())
        enabled = selectionHoldsOneOf(document, question.getSelectedCategoryIds());
    return {enabled, question.getIsChecked()};
}

bool AddInCommandHandler::raiseOrReport(TalvoEventArgs& event) const
{
    try {
        event.raise();
        return true;
    } catch (...) {
        reportAddInFailure(m_addIn.name, describeCurrentException());
        return false;
    }
}

Err AddInCommandHandler::execute(const ACommandContext& context) const
{
    ADocument* document = context.getADocument();
    BeforeExecutedEventArgs before(document, m_id, m_addIn.id);
    {
        // The document is locked against changes just while this event is raised. The block ends
        // the lock before Executed, where the add-in does its work.
        const ForbidDocumentChangeSetter locked(document, "Raising BeforeExecuted event");
        if (!raiseOrReport(before))
            return Err::Failure;
    }
    // A cancelled run also returns Failure, but without a message, since the add-in did not fail.
    if (before.isCancelled())
        return Err::Failure;

    // The journaling of the run ends with the event, before a failure is told, so that the report is journaled.
    std::optional<AString> failure;
    {
        ExecutedEventArgs executed(document, m_id, m_addIn.id, before.getUsingCommandData());
        try {
            executed.raise();
        } catch (...) {
            // The text has to be taken inside the handler, while the exception is still current;
            // it is shown after the block.
            failure = describeCurrentException();
        }
    }
    if (!failure)
        return Err::Success;
    reportAddInFailure(m_addIn.name, *failure);
    return Err::Failure;
}

AddInCommands::AddInCommands() : m_nextId(Cmd::FirstAddInCommand.value()) {}

// Defined here because destroying the entries needs the complete AddInCommandHandler, which the
// header only declares.
AddInCommands::~AddInCommands() = default;

AddInCommands& AddInCommands::instance()
{
    static AddInCommands commands;
    return commands;
}

AString AddInCommands::journalName(const AString& addInName, const AString& commandName)
{
    // Both add and removeAll build the catalogue name here, so a change of format keeps
    // registering and unregistering in agreement.
    return addInName + "." + commandName;
}

CoreId AddInCommands::add(const AddInIdentity& addIn, const AString& name, const AString& caption)
{
    // The arguments and the id range are checked before anything is registered, so a refused call
    // leaves no trace.
    if (!AStringValidation::isWord_(name)) {
        throw ArgumentException(FunctionId(), "name",
                                AString::format("The command name \"%s\" may hold only letters, digits and "
                                                "underscores.",
                                                name));
    }
    if (caption.trimmed().empty())
        throw ArgumentException(FunctionId(), "caption", "caption is an empty string or contains only whitespace.");
    // The last id is itself usable: with a range of 10 to 12, three commands fit and the fourth
    // call throws.
    if (m_nextId > Cmd::LastAddInCommand.value())
        throw InvalidOperationException(FunctionId(), "No more add-in commands can be registered.");

    const CoreId id(m_nextId);
    // A name already taken throws before the counter moves on, so the next command gets this same
    // id.
    if (!StringCatalogue::registerRunTimeCommand(journalName(addIn.name, name), id, caption.trimmed())) {
        throw ArgumentException(
            FunctionId(), "name",
            AString::format("The command %s is registered already.", journalName(addIn.name, name)));
    }
    ++m_nextId;
    m_entries.push_back({{id, addIn, name, caption.trimmed()}, std::make_unique<AddInCommandHandler>(id, addIn)});
    // The registrar gets a raw pointer. The handler is held through an Owner, so its address stays
    // the same when m_entries grows.
    registerHandler(nullptr, ACommand::fromResourceId(id), m_entries.back().handler.get());
    return id;
}

void AddInCommands::removeAll(const GUIDvalue& addIn)
{
    // The name is unregistered while the entry still exists, as it is built from the entry's own
    // strings. m_nextId is left alone.
    std::erase_if(m_entries, [&](const Entry& entry) {
        if (entry.command.addIn.id != addIn)
            return false;
        StringCatalogue::unregisterRunTimeCommand(journalName(entry.command.addIn.name, entry.command.name));
        return true;
    });
}

// The pointers lead into m_entries, so do not hold them across a call of add or removeAll. The
// same goes for the result of find.
Arr<const AddInCommands::Command*> AddInCommands::commands() const
{
    Arr<const Command*> all;
    for (const Entry& entry : m_entries)
        all.push_back(&entry.command);
    return all;
}

const AddInCommands::Command* AddInCommands::find(CoreId id) const
{
    for (const Entry& entry : m_entries) {
        if (entry.command.id == id)
            return &entry.command;
    }
    return nullptr;
}

void reportAddInFailure(const AString& addInName, const AString& message)
{
    ATaskDialog::show("TaskDialog_AddIn_Failed", {{"addInName", addInName}, {"message", message}});
}

AString describeCurrentException()
{
    // Rethrows the current exception to sort it by type, so call this only from within a catch
    // block; with no exception being handled, the bare throw ends the program.
    // ApplicationException is tried first so that its own message is used.
    try {
        throw;
    } catch (const ApplicationException& exception) {
        return exception.getMessage();
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "It failed in a way that it did not describe.";
    }
}

} // namespace tlv
