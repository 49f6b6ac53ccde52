#pragma once

#include "Bedrock/Core/Containers.h"
#include "TransactionPhaseInterruptionHandler.h"

namespace tlv {

/// Interrupts nested phases innermost first and restarts them outermost first. It does not own their handlers.
/// Every refusal is a debug warning.
class TransactionPhaseInterruptionManager : public IProcessInterruptionHandler {
public:
    TransactionPhaseInterruptionManager() = default;
    TransactionPhaseInterruptionManager(const TransactionPhaseInterruptionManager&) = default;
    ~TransactionPhaseInterruptionManager() override;

    /// Adds the handler of a phase that opens inside the others.
    bool appendTransactionPhaseInterruptionHandler(TransactionPhaseInterruptionHandler* handler);
    /// Only the innermost can be removed.
    bool removeTransactionPhaseInterruptionHandler(TransactionPhaseInterruptionHandler* handler);

    bool mayInterrupt() const override;
    /// If one phase refuses, those already interrupted are restarted.
    bool onInterruptionStarting() override;
    bool onInterruptionCompleted() override;

private:
    bool isInterrupting() const { return m_interrupting || m_interruptedCount != 0; }
    bool validateHandlerArray();
    bool dbgWarnAndCleanup();

    Arr<ProxyLink<TransactionPhaseInterruptionHandler>> m_handlers; ///< Outermost first.
    int m_interruptedCount = 0;                                     ///< Counted from the innermost.
    bool m_interrupting = false;
};

} // namespace tlv
