/*
 * Makes room for an interruption inside a transaction by rolling it back and starting it again
 * afterwards. onInterruptionStarting() records in two flags what it did, and
 * onInterruptionCompleted() consumes them, so the calls must come in pairs.
 */
#include "TransactionBasedInterruptionHandler.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/UndoMgr.h"

#include <utility>

namespace tlv {

TransactionBasedInterruptionHandler::TransactionBasedInterruptionHandler(ADocument* document, Transaction* transaction)
    : TransactionPhaseInterruptionHandler(TransactionPhaseInterruptionHandlerType::Transaction),
      m_document(document),
      m_transaction(transaction)
{
}

bool TransactionBasedInterruptionHandler::mayInterrupt() const
{
    return m_document && m_document->getUndoMgr().isTransactionStateClean(true);
}

bool TransactionBasedInterruptionHandler::onInterruptionStarting()
{
    if (!mayInterrupt()) {
        dbgWarn("The transaction cannot be interrupted");
        return false;
    }
    m_interruptionStarted = true;
    // A transaction that is missing or not yet started needs no rollback: the interruption counts
    // as started and no restart is due. A failed rollback leaves both flags false.
    if (m_transaction && m_transaction->hasStarted())
        m_interruptionStarted = m_restartNeeded = m_transaction->rollBack() == TransactionStatus::RolledBack;
    return m_interruptionStarted;
}

bool TransactionBasedInterruptionHandler::onInterruptionCompleted()
{
    if (!std::exchange(m_interruptionStarted, false)) {
        dbgWarn("Interruption was not successfully started.");
        return false;
    }
    if (!std::exchange(m_restartNeeded, false) || !m_transaction)
        return true;
    return m_transaction->start(TransactionIdentity()) == TransactionStatus::Started;
}

} // namespace tlv
