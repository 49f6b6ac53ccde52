/*
 * Runs the editing of one selection filter through a manager element that lives in the document
 * for as long as the mode does. Starting adds the manager with a copy of the filter's ids;
 * finishing and cancelling both go through leave, which deletes it and joins the undo steps. In
 * between, the manager decides which elements belong to the mode by asking the filter afresh, so
 * edits to the filter take effect at once.
 */
#include "SFilterEditModeMgr.h"

#include "SelectionFilterElement.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Transactions/UndoMgr.h"

#include <algorithm>
#include <iterator>

namespace tlv {
namespace {

const ElementFactory<SFilterEditModeMgr> sFilterEditModeMgrFactory;

} // namespace

SFilterEditModeMgr* sFilterEditModeMgr(const ADocument* document)
{
    return document ? const_cast<ADocument*>(document)->findFirst<SFilterEditModeMgr>() : nullptr;
}

bool SFilterEditModeMgr::canStartEditing(const ADocument& document)
{
    return !inEditMode(&document) && document.getPasteModeState() == PasteModeState::None;
}

Err SFilterEditModeMgr::startEditing(ADocument* document, const Arr<ElementId>& ids, CoreId firstCommand)
{
    // A null document, any number of ids but one, or an id that names no filter ends as BadInput
    // before anything is changed.
    const auto* filter = document && ids.size() == 1 ? document->getElement<SelectionFilterElement>(ids[0]) : nullptr;
    if (!filter)
        return Err::BadInput;
    if (!document->isModifiable() || !canStartEditing(*document))
        return Err::Failure;

    auto& manager = document->add<SFilterEditModeMgr>();
    manager.modify(manager.m_idsAtStart, filter->getElementIds());
    // The base class must be named, since the static startEditing of this class hides the
    // inherited one.
    manager.EditModeMgr::startEditing(filter->getId(), -firstCommand.value());
    return Err::Success;
}

Err SFilterEditModeMgr::onFinishSFilterEditMode(ADocument* document)
{
    return leave(document, EndOrCancelEditMode::End);
}

Err SFilterEditModeMgr::cancelEditing(ADocument* document)
{
    return leave(document, EndOrCancelEditMode::Cancel);
}

Err SFilterEditModeMgr::leave(ADocument* document, EndOrCancelEditMode mode)
{
    SFilterEditModeMgr* manager = sFilterEditModeMgr(document);
    if (!manager)
        return Err::NotApplicable;
    // Kept apart because the manager is deleted before the undo steps are merged, and the merge
    // still needs its id.
    const ElementId managerId = manager->getId();

    Transaction transaction(TransactionIdentity(), document, ResourceId("String_Talvo_SfilterEdit", 9717));
    if (!transaction.hasStarted())
        return Err::Failure;
    // The filter may have been deleted during the mode. There is then nothing to restore, but the
    // mode still ends.
    auto* filter = document->getElement<SelectionFilterElement>(manager->getEditedElemId());
    // This has to come before the deletion below, as the manager holds the only copy of the old
    // ids.
    if (filter && mode == EndOrCancelEditMode::Cancel)
        filter->setElementIds(manager->m_idsAtStart);
    manager->endEditing(mode);
    document->deleteElementAndChildren(managerId);
    if (transaction.commit() != TransactionStatus::Committed)
        return Err::Failure;
    // Merging waits for the commit so that the step that closes the mode is included; after a
    // failed commit nothing is merged.
    document->getUndoMgr().mergeStepsSinceAdding(managerId);
    return Err::Success;
}

const SelectionFilterElement* SFilterEditModeMgr::getEditedFilter() const
{
    return linked<SelectionFilterElement>(getEditedElemId());
}

bool SFilterEditModeMgr::isOutOfModeElement(const Element* element) const
{
    const SelectionFilterElement* filter = getEditedFilter();
    if (!filter || !element || element->isTransient())
        return false;
    // A group is drawn by its members.
    return (filter->contains(element->getId()) || filter->contains(element->getGroupId())) == m_inverted;
}

// Follows the same rule as isOutOfModeElement, so the two must change together. No value means
// that the filter is gone, while an empty filter gives an empty list. An id appears twice if the
// filter holds both a group and its member.
std::optional<EditModeMgr::ModeMembers> SFilterEditModeMgr::getModeMembers() const
{
    const SelectionFilterElement* filter = getEditedFilter();
    if (!filter)
        return std::nullopt;
    ModeMembers members{{}, m_inverted};
    const ElemTable& elements = getDocument()->elements();
    for (const ElementId id : filter->getElementIds()) {
        members.ids.push_back(id);
        std::ranges::copy(elements.membersOf(id), std::back_inserter(members.ids));
    }
    return members;
}

void SFilterEditModeMgr::visitFields(FieldVisitor& visit)
{
    EditModeMgr::visitFields(visit);
    visit("elementsAtStart", m_idsAtStart);
    m_idsAtStart.erase(ElementId()); // What the link to a deleted element has become.
}

} // namespace tlv
