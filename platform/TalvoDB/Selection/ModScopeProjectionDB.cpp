/*
 * Brackets a stretch of work with a lock on the document's selection state, and ends the innermost
 * transaction group, clearing the selection first if asked. Both reach the selection through the
 * installed projection and leave that step out when there is none. The lock's destructor undoes
 * what its constructor set, so the document must outlive the lock.
 */
#include "ModScopeProjectionDB.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Transactions/UndoMgr.h"

namespace tlv {

ModifyEditorOrModScopeLock::ModifyEditorOrModScopeLock(ADocument& document, bool mayModify) : m_document(document)
{
    if (ModScopeProjectionDB* projection = ModScopeProjectionDB::getInstance())
        projection->lockAndSetModifyEditorOrModScope(&m_document, mayModify);
}

ModifyEditorOrModScopeLock::~ModifyEditorOrModScopeLock()
{
    if (ModScopeProjectionDB* projection = ModScopeProjectionDB::getInstance())
        projection->unLockAndRestoreModifyEditorOrModScope(&m_document);
}

TransactionStatus ModScopeDBUtil::deprecatedFinishUndoMgrTransactionGroupMSc(ADocument* document,
                                                                             const TransactionIdentity&, EoaType type,
                                                                             bool clearModScope)
{
    TransactionGroup* group = document ? document->getUndoMgr().innermostGroup() : nullptr;
    if (!group)
        return TransactionStatus::Error;
    // The selection is cleared while the group is still open, and stays untouched when there is no
    // group to end.
    if (ModScopeProjectionDB* projection = ModScopeProjectionDB::getInstance(); projection && clearModScope)
        projection->clearSelected(document);

    switch (type) {
    case EoaType::Commit:
        return group->commit();
    case EoaType::RollBack:
        return group->rollBack();
    case EoaType::Assimilate:
        return group->assimilate();
    }
    return TransactionStatus::Error;
}

} // namespace tlv
