#pragma once

#include "ShellMFC/Dialogs/IProcessInterruptionHandler.h"

namespace tlv {

enum class TransactionPhaseInterruptionHandlerType : int {
    Invalid = 0,
    Standalone = 1, ///< Nothing nests in it.
    TransactionGroup = 2,
    Transaction = 3,
    SubTransaction = 4,
};

/// Guards one phase of an operation against interruption.
class TransactionPhaseInterruptionHandler : public IProcessInterruptionHandler {
public:
    TransactionPhaseInterruptionHandlerType getPhaseType() const { return m_phaseType; }

protected:
    explicit TransactionPhaseInterruptionHandler(TransactionPhaseInterruptionHandlerType type) : m_phaseType(type) {}

private:
    TransactionPhaseInterruptionHandlerType m_phaseType;
};

} // namespace tlv
