/*
 * Creates an editor for finishing a transaction that the caller has open. Nothing is committed or
 * rolled back in this function itself.
 */
#include "DLLAccess_TalvoUIImpl.h"

#include "TalvoUI/Editors/Creation/FinishTransactionEditor.h"

namespace tlv {

std::shared_ptr<Editor> DLLAccess_TalvoUIImpl::makeFinishTransactionEditor(Transaction& transaction, bool commit,
                                                                           EditorResult resultOnCommit,
                                                                           EditorResult resultOnRollBack)
{
    // Both results have the same type, so swapping them would still compile; the one for the
    // commit goes first.
    return std::make_shared<FinishTransactionEditor>(transaction, commit, resultOnCommit, resultOnRollBack);
}

} // namespace tlv
