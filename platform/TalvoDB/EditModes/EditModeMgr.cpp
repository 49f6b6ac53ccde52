/*
 * Carries an edit mode from start to end through a manager element, whose valid edited id is what
 * marks the mode as running. Starting adds the manager and sets the id in one transaction; leaving
 * clears the id, deletes the manager, commits, and then merges or rolls back the undo steps made
 * since the manager was added. startEditing, endEditing and abandonEditing open no transaction
 * themselves, so their caller must have one open.
 */
#include "EditModeMgr.h"

#include "EditModeEvents.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Transactions/UndoMgr.h"

namespace tlv {
namespace {

const ElementFactory<EditModeMgr> editModeMgrFactory;

} // namespace

void EditModeCmds::removeLastCommand()
{
    if (!m_commands.empty())
        m_commands.pop_back();
}

Arr<EditModeMgr*> EditModeMgr::collectAll(ADocument* document)
{
    Arr<EditModeMgr*> managers;
    if (document) {
        for (const ElementId id : document->idsOf<EditModeMgr>())
            managers.push_back(document->getElement<EditModeMgr>(id));
    }
    return managers;
}

bool EditModeMgr::inEditMode(const ADocument* document, const EditModeMgr** manager)
{
    const EditModeMgr* running = nullptr;
    // The loop does not stop at the first hit, so the last running manager in the order of the ids
    // is the one answered.
    for (const EditModeMgr* candidate : collectAll(const_cast<ADocument*>(document))) {
        if (candidate->isEditing())
            running = candidate;
    }
    if (manager)
        *manager = running;
    return running != nullptr;
}

Arr<ElementId> EditModeMgr::getAllEditedElements(const ADocument* document)
{
    Arr<ElementId> edited;
    for (const EditModeMgr* manager : collectAll(const_cast<ADocument*>(document))) {
        if (manager->isEditing() && !manager->editedElementIsSelectable())
            edited.push_back(manager->getEditedElemId());
    }
    return edited;
}

const Element* EditModeMgr::getEditedElem() const
{
    return getDocument() ? getDocument()->getElement(m_editedElemId) : nullptr;
}

void EditModeMgr::startEditing(ElementId element, int restartAction)
{
    // The id is set before the event is raised, so handlers already find the mode running.
    modify(m_editedElemId, element);
    OnStartEditingEvent(*this, restartAction).raise();
}

void EditModeMgr::endEditing(EndOrCancelEditMode mode)
{
    // The old id is kept for the event, because handlers run after the member is cleared and could
    // not read it from the manager.
    const ElementId edited = m_editedElemId;
    modify(m_editedElemId, ElementId());
    OnEndOrCancelEditingEvent(*this, edited, mode).raise();
}

void EditModeMgr::abandonEditing()
{
    // Both are read first, since this object must not be used once its element is deleted.
    ADocument* document = getDocument();
    const ElementId managerId = getId();
    endEditing(EndOrCancelEditMode::Cancel);
    document->deleteElementAndChildren(managerId);
}

Err EditModeMgr::beginAsOneStep(ADocument* document, const ResourceId& stepName,
                                const std::function<EditModeMgr&()>& add, ElementId element)
{
    Transaction transaction(TransactionIdentity(), document, stepName);
    if (!transaction.hasStarted() || !document->isModifiable())
        return Err::Failure;
    add().startEditing(element);
    return transaction.commit() == TransactionStatus::Committed ? Err::Success : Err::Failure;
}

Err EditModeMgr::leaveAsOneStep(EndOrCancelEditMode mode, const ResourceId& stepName,
                                const std::function<void()>& lastChange)
{
    ADocument* document = getDocument();
    const ElementId managerId = getId();
    Transaction transaction(TransactionIdentity(), document, stepName);
    if (!transaction.hasStarted())
        return Err::Failure;
    // A cancel skips the last change, which the rollback would only take back again.
    if (mode == EndOrCancelEditMode::End && lastChange)
        lastChange();
    endEditing(mode);
    document->deleteElementAndChildren(managerId);
    // A cancel commits too: the undo manager works on finished steps, so the leaving must be one
    // before the steps since the manager's adding are rolled back or merged.
    if (transaction.commit() != TransactionStatus::Committed)
        return Err::Failure;
    UndoMgr& undo = document->getUndoMgr();
    if (mode == EndOrCancelEditMode::Cancel)
        return undo.rollBackStepsSinceAdding(managerId) ? Err::Success : Err::Failure;
    undo.mergeStepsSinceAdding(managerId);
    return Err::Success;
}

bool EditModeMgr::isOutOfModeElement(const Element* element) const
{
    if (!element || !isEditing() || element->isTransient())
        return false;
    // An element is in the mode if it is the edited one or if its group is.
    return element->getId() != m_editedElemId && element->getGroupId() != m_editedElemId;
}

std::optional<EditModeMgr::ModeMembers> EditModeMgr::getModeMembers() const
{
    if (!isEditing())
        return std::nullopt;
    ModeMembers members{getDocument()->elements().membersOf(m_editedElemId)};
    // The edited element is not among its own members, yet isOutOfModeElement counts it as in the
    // mode, so it is added here.
    members.ids.push_back(m_editedElemId);
    return members;
}

void EditModeMgr::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("editedElement", m_editedElemId, Link::DiesWith);
}

bool ADocument::enableCreateModelElemByEditModeCheck(bool check) const
{
    // Without the check creation is always allowed; with it, a running mode of whatever class
    // forbids it.
    return !check || !EditModeMgr::inEditMode(this);
}

} // namespace tlv
