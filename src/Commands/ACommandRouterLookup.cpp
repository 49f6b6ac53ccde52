// Finding the handler of a command, and deciding whether it may run.

#include "ACommandRouter.h"

#include "ACommandRegistrar.h"
#include "ACommandRegistry.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Siblings/DLLAccess_KitDB.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {
namespace {

// A context without an element looks under the null class, the one for handlers tied to no element
// class.
const ACommandHandler* registeredHandlerFor(const Element* element, ACommand command)
{
    return ACommandRegistry::lookupHandler(element ? element->getRuntimeClass() : nullptr, command);
}

bool isBarredByAssemblyView(const ACommandContext& context)
{
    const ADocument* document = context.getADocument();
    const DBView* view = context.getDBView();
    return document && view && view->isAssemblyView() && !DLLAccess_KitDB::allowsAllCommandsInAssemblyViews(*document);
}

enum class Redirection { HandledHere, PassedOn, Refused, Looped };

/// Asks a redirecting handler for its target. If that is a new element, `context` moves on to it.
Redirection followRedirect(const ACommandHandler& handler, const ACommandContext& trimmed, ACommandContext& context,
                           ACommandRouter::VisitedElements& visited)
{
    Element* target = handler.redirect(trimmed);
    visited.insert(context.getElement());

    // This test must precede the one on `visited`, which already holds the current element and
    // would report a loop. A null target for a context without an element also counts as the
    // handler serving the command itself.
    if (target == context.getElement())
        return ACommandRegistrar::checkHandler(&handler, true) ? Redirection::HandledHere : Redirection::Refused;
    if (!target)
        return Redirection::Refused;
    // If A passes to B and B back to A, `visited` holds both by the second call, so target A ends
    // the walk here with the context still at B.
    if (visited.contains(target)) {
        dbgWarn(AString::format("Infinite redirection in ACommand routing. Element class %hs visited twice",
                                target->getClassName()));
        return Redirection::Looped;
    }
    context.setElement(target);
    return Redirection::PassedOn;
}

// A command in a group, inside a flyout, inside a group adds up to seven entries: itself, and the
// beginning and end of three containers.
void showWithEnclosingMarkers(ACommand command, Set<ACommand>& shown)
{
    for (ACommand entry = command; entry.valid(); entry = entry.getParent()) {
        shown.insert(entry);
        if (const ACommand end = entry.getTerminator(); end.valid())
            shown.insert(end);
    }
}

} // namespace

bool disallowedAction(ADocument* document)
{
    // The comparison relies on the order of the states: `Editing` and those after it all count as
    // disallowed.
    return !document || document->isInFailureMode() || document->getPasteModeState() >= PasteModeState::Editing;
}

// The chain stops at the first missing member, so a context that fails is only partly trimmed and
// must not be used further. If a handler needs a document and an element but gets no element, both
// views are cleared and the pick is left alone.
Err ACommandRouter::checkContext(const ACommandHandler& handler, ACommandContext& context)
{
    using H = ACommandHandler;
    const H::Ns need = handler.need();
    const auto settle = [need](H::Ns member, bool present, auto clear) {
        if (need & member)
            return present;
        clear();
        return true;
    };
    const bool fits = settle(H::N_Document, context.getADocument(), [&] { context.setADocument(nullptr); }) &&
                      settle(H::N_DBView, context.getDBView(), [&] { context.setDBView(nullptr); }) &&
                      settle(H::N_GView, context.getGView(), [&] { context.setGView(nullptr); }) &&
                      settle(H::N_Element, context.getElement(), [&] { context.setElement(nullptr); }) &&
                      settle(H::N_Pick, !context.getPick().isEmpty(), [&] { context.getPick() = {}; });
    return fits ? Err::Success : Err::ContextMismatch;
}

// The document and view tests read the full `context`, because trimming may have removed a member
// that the handler does not declare but the call still depends on. The handler's own enable test
// gets `trimmed`.
Err ACommandRouter::isEnabled(const ACommandHandler& handler, const ACommandContext& context, ACommandContext& trimmed,
                              bool allowEditor, bool transactionRequested)
{
    if (transactionRequested && !context.getADocument()) {
        dbgWarn("Transaction requested but ADocument not passed in.");
        return Err::Disabled;
    }
    if (failed(checkContext(handler, trimmed)))
        return Err::ContextMismatch;
    if ((handler.request() & ACommandHandler::R_Regenerate) && !context.getADocument())
        return Err::Disabled;
    if (!isViewAllowedByRules(context.getDBView(), handler.getRejectedViewRules(context)))
        return Err::Disabled;
    if (!allowEditor && handler.returnsEditor())
        return Err::Disabled;
    if (!handler.isEnabledForAssemblyViews(trimmed) && isBarredByAssemblyView(context))
        return Err::Disabled;

    // Only a mismatch passes through as itself; any other error ends as `Disabled`, just like a
    // plain false.
    const Expected<bool> enabled = handler.isEnabled(trimmed);
    if (!enabled.has_value() && enabled.error() == Err::ContextMismatch)
        return Err::ContextMismatch;
    return enabled.value_or(false) ? Err::Success : Err::Disabled;
}

// Rely on `handler` only on success: after a failure it may still point to a do-nothing or
// redirecting handler, and `context` may have moved to another element.
Err ACommandRouter::lookupHandler(ACommandContext& context, ACommand command, const ACommandHandler*& handler,
                                  VisitedElements& visited)
{
    handler = registeredHandlerFor(context.getElement(), command);
    if (!handler || (handler->will() & ACommandHandler::W_DoNothing))
        return Err::NoHandler;
    if (!(handler->will() & ACommandHandler::W_Redirect))
        return Err::Success;

    // A disabled handler is not asked to redirect; the caller's own enable test will refuse it.
    ACommandContext trimmed = context;
    // Editors are allowed and no transaction is claimed, so that neither concern of the caller
    // stops the redirect here.
    if (failed(isEnabled(*handler, context, trimmed, true, false)))
        return Err::Success;

    const Redirection redirection = followRedirect(*handler, trimmed, context, visited);
    if (redirection != Redirection::PassedOn)
        return redirection == Redirection::HandledHere ? Err::Success : Err::Failure;

    // The search starts again from the new element's class, with the same `visited` so that a loop
    // over several elements is noticed. If A passes to B and B serves the command, the inner call
    // yields B's handler, which replaces A's only once `checkRedirect` accepts the pair.
    const ACommandHandler* target = nullptr;
    if (const Err result = lookupHandler(context, command, target, visited); failed(result))
        return result;
    if (!ACommandRegistrar::checkRedirect(handler, target))
        return Err::Failure;
    handler = target;
    return Err::Success;
}

Err ACommandRouter::lookupElement(ACommandContext& context)
{
    if (!context.getElement() && context.getADocument())
        context.setElement(context.getADocument()->getElement(context.getPick().getElementId()));
    return context.getElement() ? Err::Success : Err::NoHandler;
}

ACommandContext ACommandRouter::contextOf(const CanvasInterface* canvas, const Pick* pick)
{
    ACommandContext context;
    if (canvas)
        context = ACommandContext(canvas->getADocument(), canvas->getWorkingDBView(), canvas->getWorkingGView());
    if (pick)
        context.getPick() = *pick;
    return context;
}

// Follows redirects as `lookupHandler` does, but asks `isVisible` in place of `isEnabled`, so a
// disabled command can still be shown. `context` moves with the redirects, so pass a copy.
const ACommandHandler* ACommandRouter::getActualCMHandler(ACommandContext& context, ACommand command,
                                                          const ACommandHandler* handler, VisitedElements& visited)
{
    ACommandContext trimmed = context;
    if (!handler || failed(checkContext(*handler, trimmed)) || !handler->isVisible(trimmed))
        return nullptr;
    if (!(handler->will() & ACommandHandler::W_Redirect))
        return handler;

    const Redirection redirection = followRedirect(*handler, trimmed, context, visited);
    // The wildcard's caller goes on with this context whatever is returned; a null element makes
    // its collection end at once.
    if (redirection == Redirection::Looped)
        context.setElement(nullptr);
    if (redirection != Redirection::PassedOn)
        return redirection == Redirection::HandledHere ? handler : nullptr;

    const ACommandHandler* target =
        getActualCMHandler(context, command, registeredHandlerFor(context.getElement(), command), visited);
    return target && ACommandRegistrar::checkRedirect(handler, target) ? target : nullptr;
}

void ACommandRouter::lookupContextMenuCommands(const ACommandContext& context, Set<ACommand>& shown,
                                               Set<ACommand>& excluded)
{
    VisitedElements collected;
    collectContextMenuCommands(context, shown, excluded, collected);
}

// Climbs from the element's own class up to, but not including, `AObject`. A command refused at
// one level enters `excluded`, so a visible handler in a base class cannot bring it back.
void ACommandRouter::collectContextMenuCommands(const ACommandContext& context, Set<ACommand>& shown,
                                                Set<ACommand>& excluded, VisitedElements& collected)
{
    const Element* element = context.getElement();
    if (!element || !collected.insert(element).second)
        return;

    for (const auto* level = element->getRuntimeClass(); level != AObject::s_GetARunTimeClass();
         level = level->getBaseClass()) {
        const ACommandRegistry::CommandMap* commands = ACommandRegistry::lookupHandlers(level);
        if (!commands)
            continue;

        // The wildcard goes last: it is the class's own handlers that decide on the commands they serve.
        for (const auto& [command, handler] : *commands) {
            if (command.getType() != ACommandType::COMMAND || excluded.contains(command))
                continue;
            // Redirects move the context, so each command needs a new copy that starts at the
            // original element.
            ACommandContext walked = context;
            VisitedElements visited;
            if (getActualCMHandler(walked, command, handler, visited))
                showWithEnclosingMarkers(command, shown);
            else
                excluded.insert(command);
        }
        if (const auto* wildcardHandler = findValue(*commands, ACommand::wildcard())) {
            ACommandContext walked = context;
            VisitedElements visited;
            // Only the element that `walked` ends at matters here, so the returned handler is
            // ignored. If the element has not changed, `collected` already holds it and the next
            // call returns at once. Otherwise the target's commands join before the base classes
            // are visited, and its exclusions bind those too.
            getActualCMHandler(walked, ACommand::wildcard(), *wildcardHandler, visited);
            collectContextMenuCommands(walked, shown, excluded, collected);
        }
    }
}

} // namespace tlv
