/*
 * Ends a transaction as a step of the editor stack and turns the outcome into an editor result.
 * onLoadEditor hangs a finalizer on the transaction before ending it, and the finalizer writes the
 * result back through a weak pointer. The result therefore follows how the transaction really
 * ended, not which of the two ends was asked for.
 */
#include "FinishTransactionEditor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "TalvoDB/Transactions/Transaction.h"

#include <utility>

namespace tlv {

/// Tells the editor how its transaction ended, if it is still there to hear.
class EditorFinishTransactionHandler final : public ITransactionFinalizer {
public:
    explicit EditorFinishTransactionHandler(std::weak_ptr<FinishTransactionEditor> editor) : m_editor(std::move(editor))
    {
    }

    void onCommitted() override
    {
        if (const auto editor = m_editor.lock())
            editor->m_result = editor->m_resultOnCommit;
    }

    void onRolledBack() override
    {
        if (const auto editor = m_editor.lock())
            editor->m_result = editor->m_resultOnRollBack;
    }

private:
    std::weak_ptr<FinishTransactionEditor> m_editor;
};

FinishTransactionEditor::FinishTransactionEditor(Transaction& transaction, bool commit, EditorResult resultOnCommit,
                                                 EditorResult resultOnRollBack)
    : m_transaction(&transaction),
      m_commit(commit),
      m_resultOnCommit(resultOnCommit),
      m_resultOnRollBack(resultOnRollBack)
{
}

EditorResult FinishTransactionEditor::onLoadEditor()
{
    // A later load must not end the transaction again; it repeats the recorded result.
    if (m_finished)
        return m_result;
    Transaction* transaction = m_transaction.get();
    if (!transaction) {
        dbgWarn("Unexpectedly, CommitTransactionEditor::onLoadEditor is invoked without transaction");
        return EditorResult::Cancelled;
    }

    // The options are read, extended and set back, so that the other end options are kept.
    EndUndoTransactionOptions options = transaction->getEndOptions();
    options.setTransactionFinalizer(std::make_shared<EditorFinishTransactionHandler>(
        std::static_pointer_cast<FinishTransactionEditor>(validateShared())));
    transaction->setEndOptions(std::move(options));

    // The end of a transaction may end the editors.
    const std::weak_ptr<Editor> self = weak_from_this();
    // Set before the end, so that a load arriving while the transaction ends takes the early
    // return above.
    m_finished = true;
    m_commit ? transaction->commit() : transaction->rollBack();
    // Members may be read only if this object outlived the end of the transaction. If neither
    // callback ran, m_result is still notFinalized.
    return self.expired() ? EditorResult::Killed : m_result;
}

} // namespace tlv
