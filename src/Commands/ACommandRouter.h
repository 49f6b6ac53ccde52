#pragma once

#include "ACommandHandler.h"
#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "KillEditorCheck.h"

namespace tlv {

class ActionUI;
class CanvasInterface;
class Transaction;

/// Takes a command to its handler: finds it, decides whether it is enabled, and runs it with the transaction,
/// regeneration and refresh that it requests.
class ACommandRouter {
public:
    struct TransactionArgs {
        ACommand command;
        /// An unstarted transaction of the caller's, started for an editor whose handler requests one.
        Transaction* transaction = nullptr;
        /// Names the transaction in place of the command's own id.
        const CoreId* transactionId = nullptr;
        /// Receives whether an editor handler ran that requests no transaction.
        bool* editorWithoutUndoTransaction = nullptr;
    };

    using VisitedElements = Set<const Element*>;

    /// Succeeds whenever the handler was reached, even if its `execute` failed; its transaction is then rolled back.
    static Err onCommand(const ACommandContext& context, const TransactionArgs& args, bool allowEditor,
                         std::shared_ptr<Editor>* editorOut);
    /// Enables, checks and captions the item of a command. On an error the item is untouched.
    static Err onUpdateCommand(ACommand command, const ACommandContext& context, ActionUI* ui, bool allowEditor);
    /// Executes a command on each element in one transaction, which the first failure rolls back.
    static Err onMultiElementCommand(ACommand command, const ACommandContext& context, const Arr<ElementId>& ids);
    /// Runs a command on the element under a pick, and answers whether it was handled.
    static bool onElementCommand(CanvasInterface* canvas, const Pick* pick, const TransactionArgs& args,
                                 const IKillEditorCheck& check, std::shared_ptr<Editor>* editorOut);

    /// Follows redirects, leaving the element they end at in `context`.
    static Err lookupHandler(ACommandContext& context, ACommand command, const ACommandHandler*& handler,
                             VisitedElements& visited);
    /// Checks that `context` has what the handler needs, and clears the rest.
    static Err checkContext(const ACommandHandler& handler, ACommandContext& context);
    /// `trimmed` is a copy of `context` that becomes the handler's own.
    static Err isEnabled(const ACommandHandler& handler, const ACommandContext& context, ACommandContext& trimmed,
                         bool allowEditor, bool transactionRequested);
    /// Gives the context the element of its pick, unless it has one.
    static Err lookupElement(ACommandContext& context);
    /// The canvas's document and views with the pick; either may be null.
    static ACommandContext contextOf(const CanvasInterface* canvas, const Pick* pick);

    /// Adds to `shown` the context-menu commands that apply to the context's element, with the markers of the groups
    /// and flyouts around them. `excluded` gets those that a class hides from its base classes.
    static void lookupContextMenuCommands(const ACommandContext& context, Set<ACommand>& shown,
                                          Set<ACommand>& excluded);

    /// A disabled or failed command counts as handled.
    static bool err2handled(Err result);

private:
    static void collectContextMenuCommands(const ACommandContext& context, Set<ACommand>& shown,
                                           Set<ACommand>& excluded, VisitedElements& collected);
    static const ACommandHandler* getActualCMHandler(ACommandContext& context, ACommand command,
                                                     const ACommandHandler* handler, VisitedElements& visited);
};

/// Whether the document is missing, or in a state in which no command may change it.
bool disallowedAction(ADocument* document);

} // namespace tlv
