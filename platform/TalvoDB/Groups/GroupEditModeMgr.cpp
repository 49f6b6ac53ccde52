#include "GroupEditModeMgr.h"

#include "ElementGroup.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Transactions/UndoMgr.h"

namespace tlv {
namespace {

const ElementFactory<GroupEditModeMgr> groupEditModeMgrFactory;

const ResourceId editGroupStepName("ID_EDIT_GROUP", 35184);

} // namespace

GroupEditModeMgr* groupEditModeMgr(const ADocument* document)
{
    return document ? const_cast<ADocument*>(document)->findFirst<GroupEditModeMgr>() : nullptr;
}

bool GroupEditModeMgr::canStartEditing(const ADocument& document)
{
    return !inEditMode(&document) && document.getPasteModeState() == PasteModeState::None;
}

Err GroupEditModeMgr::startEditing(ADocument* document, ElementId group)
{
    if (!document || !document->getElement<ElementGroup>(group))
        return Err::BadInput;
    if (!canStartEditing(*document))
        return Err::Failure;
    Transaction transaction(TransactionIdentity(), document, editGroupStepName);
    if (!transaction.hasStarted() || !document->isModifiable())
        return Err::Failure;
    document->add<GroupEditModeMgr>().EditModeMgr::startEditing(group);
    return transaction.commit() == TransactionStatus::Committed ? Err::Success : Err::Failure;
}

Err GroupEditModeMgr::finishEditing(ADocument* document)
{
    return leave(document, EndOrCancelEditMode::End);
}

Err GroupEditModeMgr::cancelEditing(ADocument* document)
{
    return leave(document, EndOrCancelEditMode::Cancel);
}

Err GroupEditModeMgr::leave(ADocument* document, EndOrCancelEditMode mode)
{
    GroupEditModeMgr* manager = groupEditModeMgr(document);
    if (!manager)
        return Err::NotApplicable;
    const ElementId managerId = manager->getId();

    Transaction transaction(TransactionIdentity(), document, editGroupStepName);
    if (!transaction.hasStarted())
        return Err::Failure;
    manager->endEditing(mode);
    document->deleteElementAndChildren(managerId);
    if (transaction.commit() != TransactionStatus::Committed)
        return Err::Failure;
    UndoMgr& undo = document->getUndoMgr();
    if (mode == EndOrCancelEditMode::Cancel)
        return undo.rollBackStepsSinceAdding(managerId) ? Err::Success : Err::Failure;
    undo.mergeStepsSinceAdding(managerId);
    return Err::Success;
}

const ElementGroup* GroupEditModeMgr::getEditedGroup() const
{
    return linked<ElementGroup>(getEditedElemId());
}

} // namespace tlv
