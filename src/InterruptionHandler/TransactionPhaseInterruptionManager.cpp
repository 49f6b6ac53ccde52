/*
 * Keeps a stack of nested transaction phases, outermost first, and takes them through an
 * interruption together. Handlers are added and removed at the back, and not while an interruption
 * runs. onInterruptionStarting() winds the phases down from the innermost outwards and counts
 * them; onInterruptionCompleted() uses that count to bring back just those, from the outermost of
 * them inwards. validateHandlerArray() checks the nesting before the stack is changed or
 * interrupted.
 */
#include "TransactionPhaseInterruptionManager.h"

#include "Bedrock/Diagnostics/DbgWarn.h"

#include <algorithm>

namespace tlv {
namespace {

// A group may hold groups and transactions, a transaction or subtransaction only subtransactions,
// and the remaining types nothing. Group, Transaction, SubTransaction is accepted; Group,
// SubTransaction is not.
bool mayNest(const TransactionPhaseInterruptionHandler& outer, const TransactionPhaseInterruptionHandler& inner)
{
    using enum TransactionPhaseInterruptionHandlerType;
    switch (outer.getPhaseType()) {
    case TransactionGroup:
        return inner.getPhaseType() == TransactionGroup || inner.getPhaseType() == Transaction;
    case Transaction:
    case SubTransaction:
        return inner.getPhaseType() == SubTransaction;
    default:
        return false;
    }
}

// The default argument is evaluated at the call, so the warning names the place that refused, not
// this helper.
bool refuseInterruptionRequest(const char* reason, std::source_location where = std::source_location::current())
{
    dbgWarn(reason, DbgWarnSeverity::Warn, where);
    return false;
}

} // namespace

TransactionPhaseInterruptionManager::~TransactionPhaseInterruptionManager()
{
    if (!m_handlers.empty())
        dbgWarn("handler array is not empty");
}

bool TransactionPhaseInterruptionManager::appendTransactionPhaseInterruptionHandler(
    TransactionPhaseInterruptionHandler* handler)
{
    if (!handler)
        return refuseInterruptionRequest("NULL handler input to function");
    if (isInterrupting())
        return refuseInterruptionRequest("Can't append when we are already interrupting");
    if (!validateHandlerArray())
        return refuseInterruptionRequest("Handler Array is already currupt. Can't add new handler");
    if (!m_handlers.empty() && !mayNest(*m_handlers.back(), *handler))
        return refuseInterruptionRequest("Incompatiple handler type is being requested for add");
    m_handlers.emplace_back(handler);
    return true;
}

bool TransactionPhaseInterruptionManager::removeTransactionPhaseInterruptionHandler(
    TransactionPhaseInterruptionHandler* handler)
{
    if (!handler)
        return refuseInterruptionRequest("NULL handler input to function");
    if (isInterrupting())
        return refuseInterruptionRequest("Can't remove when we are already interrupting");
    if (!validateHandlerArray())
        return refuseInterruptionRequest("Handler Array is already currupt. Can't remove handler");
    if (m_handlers.empty())
        return refuseInterruptionRequest("Handler Array is already empty. Can't remove handler");
    if (m_handlers.back() != handler)
        return refuseInterruptionRequest("Handler being asked to remove is not the last in the array. Can't pop.");
    m_handlers.pop_back();
    return true;
}

bool TransactionPhaseInterruptionManager::mayInterrupt() const
{
    // Asks from the innermost phase outwards and stops at the first refusal; a dead link counts as
    // one, and an empty stack gives true.
    return std::all_of(m_handlers.rbegin(), m_handlers.rend(),
                       [](const auto& handler) { return handler && handler->mayInterrupt(); });
}

bool TransactionPhaseInterruptionManager::onInterruptionStarting()
{
    if (!validateHandlerArray())
        return refuseInterruptionRequest("Could not start interruption");
    if (m_interruptedCount != 0)
        return refuseInterruptionRequest("Already interrupting?");

    m_interrupting = true;
    for (auto handler = m_handlers.rbegin(); handler != m_handlers.rend(); ++handler) {
        if (!*handler || !(*handler)->mayInterrupt() || !(*handler)->onInterruptionStarting()) {
            dbgWarn("Error in interruption");
            // Undoes a partial start: with three handlers and the middle one refusing, the count
            // is 1, so only the innermost is told to resume.
            onInterruptionCompleted();
            return false;
        }
        ++m_interruptedCount;
    }
    return true;
}

bool TransactionPhaseInterruptionManager::onInterruptionCompleted()
{
    // The interrupted handlers are the last m_interruptedCount ones: with 3 handlers and a count
    // of 2, the restart begins at index 1.
    int first = static_cast<int>(m_handlers.size()) - m_interruptedCount;
    if (first < 0) {
        dbgWarn("How could you rollback more than the total size? I can only restart what I have.");
        first = 0;
    }

    for (auto handler = m_handlers.begin() + first; handler != m_handlers.end(); ++handler) {
        if (!*handler || !(*handler)->onInterruptionCompleted()) {
            // Resetting both lets a later interruption start. The phases further in are not
            // resumed, as the one around them did not come back.
            m_interruptedCount = 0;
            m_interrupting = false;
            return refuseInterruptionRequest("Error in interruption");
        }
        --m_interruptedCount;
    }
    m_interrupting = false;
    if (m_interruptedCount != 0)
        return refuseInterruptionRequest("Not done interrupting?");
    return validateHandlerArray() || refuseInterruptionRequest("Error while completing interruption");
}

bool TransactionPhaseInterruptionManager::validateHandlerArray()
{
    // Dead links go first, because mayNest() below dereferences both neighbours.
    for (auto dead = std::erase_if(m_handlers, [](const auto& handler) { return !handler; }); dead > 0; --dead)
        dbgWarn("Removing a null weak pointer from the array");
    const auto breach = std::ranges::adjacent_find(
        m_handlers, [](const auto& outer, const auto& inner) { return !mayNest(*outer, *inner); });
    return breach == m_handlers.end() || dbgWarnAndCleanup();
}

bool TransactionPhaseInterruptionManager::dbgWarnAndCleanup()
{
    // A stack with a broken order is dropped whole, so a later append begins with an empty one.
    m_handlers.clear();
    return refuseInterruptionRequest("An error has occured. Cleanup and Exit");
}

} // namespace tlv
