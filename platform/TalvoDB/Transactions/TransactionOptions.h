#pragma once

#include "Bedrock/Resources/ResourceId.h"
#include "Bedrock/Text/AString.h"

#include <memory>
#include <source_location>

namespace tlv {

/// Registers the developer's name of a kind of transaction and answers it. A second registration is warned about.
AString registerTransaction(const AString& name);

/// Where a transaction comes from: the place in the source, and a registered name or none.
struct TransactionIdentity {
    explicit TransactionIdentity(AString name = {}, std::source_location where = std::source_location::current())
        : name(std::move(name)), where(where)
    {
    }

    AString name;
    std::source_location where;
};

/// What the undo history calls a transaction: a text, a text resource, or the name of a command.
class TransactionName {
public:
    TransactionName() = default;
    TransactionName(AString text) : m_text(std::move(text)) {}
    TransactionName(const char* text) : m_text(text) {}
    TransactionName(const ResourceId& text);
    TransactionName(CoreId command);

    const AString& getString() const { return m_text; }

private:
    AString m_text;
};

enum class TransactionStatus { Uninitialized = 0, Started = 1, RolledBack = 2, Committed = 3, Error = 5 };

/// Hears how a transaction ended.
class ITransactionFinalizer {
public:
    virtual ~ITransactionFinalizer() = default;
    virtual void onCommitted() = 0;
    virtual void onRolledBack() = 0;
};

struct EndUndoTransactionOptions {
    bool keepSelection = false; ///< a rollback does not clear the selection
    bool throwAway = false;     ///< a rollback goes unnoticed by the selection and the bars, and shows no failures
    bool showWarnings = true;
    std::shared_ptr<ITransactionFinalizer> finalizer;

    void setTransactionFinalizer(std::shared_ptr<ITransactionFinalizer> owned) { finalizer = std::move(owned); }
};

} // namespace tlv
