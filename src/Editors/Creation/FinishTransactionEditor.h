#pragma once

#include "Bedrock/Objects/ProxyLink.h"
#include "ShellMFC/Editing/Editor.h"

namespace tlv {

class Transaction;

/// Commits or rolls back another's transaction when it is first loaded, and ends with a result that says how that went.
class FinishTransactionEditor final : public Editor {
public:
    /// The transaction ended neither way, as when it was not open.
    static constexpr EditorResult notFinalized{-5};

    FinishTransactionEditor(Transaction& transaction, bool commit, EditorResult resultOnCommit,
                            EditorResult resultOnRollBack);

    ResourceId statusPrompt() const override { return getNoStatusPrompt(); }
    EditorResult onLoadEditor() override;

private:
    friend class EditorFinishTransactionHandler;

    ProxyLink<Transaction> m_transaction;
    bool m_commit;
    bool m_finished = false;
    EditorResult m_resultOnCommit;
    EditorResult m_resultOnRollBack;
    EditorResult m_result = notFinalized;
};

} // namespace tlv
