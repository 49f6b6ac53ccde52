#pragma once

#include "ShellMFC/Dialogs/IProcessInterruptionHandler.h"
#include "TalvoDB/Transactions/TransactionOptions.h"

#include <optional>

namespace tlv {

enum class DocChangeType { InCallersTransaction, OwnTransaction };

/// In what transaction a provider makes its changes, and whom it asks to step aside meanwhile.
class DocumentChangeOptions {
public:
    /// In a transaction of its own, which the undo history calls `name`.
    DocumentChangeOptions(TransactionIdentity identity, TransactionName name,
                          IProcessInterruptionHandler* handler = nullptr)
        : m_type(DocChangeType::OwnTransaction),
          m_identity(std::move(identity)),
          m_name(std::move(name)),
          m_handler(handler)
    {
    }
    explicit DocumentChangeOptions(DocChangeType type, IProcessInterruptionHandler* handler = nullptr)
        : m_type(type), m_handler(handler)
    {
    }

    DocChangeType getDocChangeType() const { return m_type; }
    const std::optional<TransactionIdentity>& getTransactionIdentity() const { return m_identity; }
    const std::optional<TransactionName>& getTransactionName() const { return m_name; }
    /// Null once the handler is gone.
    IProcessInterruptionHandler* getInterruptionHandler() const { return m_handler.get(); }

private:
    DocChangeType m_type;
    std::optional<TransactionIdentity> m_identity;
    std::optional<TransactionName> m_name;
    ProxyLink<IProcessInterruptionHandler> m_handler;
};

} // namespace tlv
