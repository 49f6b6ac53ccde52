#pragma once

#include "TransactionPhaseInterruptionHandler.h"

namespace tlv {

class ADocument;
class Transaction;

/// Rolls a transaction back for an interruption and starts it again afterwards. It allows that only while the
/// transaction has changed nothing.
class TransactionBasedInterruptionHandler : public TransactionPhaseInterruptionHandler {
public:
    TransactionBasedInterruptionHandler(ADocument* document, Transaction* transaction);

    bool mayInterrupt() const override;
    bool onInterruptionStarting() override;
    bool onInterruptionCompleted() override;

private:
    ProxyLink<ADocument> m_document;
    ProxyLink<Transaction> m_transaction;
    bool m_restartNeeded = false;
    bool m_interruptionStarted = false;
};

} // namespace tlv
