/*
 * Works on an unfinished paste, whose elements are held together by their group id. Finishing some
 * of them just clears that id, while quitting deletes the group with what is still in it. The
 * static functions that need the manager look it up in the document, and take its absence to mean
 * that no paste is open. While the mode runs, membership of the same group, direct or nested,
 * decides which elements are active.
 */
#include "PasteEditModeMgr.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Picking/PickRules.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"
#include "TalvoDB/Transactions/UndoMgr.h"

#include <algorithm>

namespace tlv {
namespace {

const ElementFactory<PasteEditModeMgr> pasteEditModeMgrFactory;

// Direct membership only; `isWithinGroup` also follows nested groups. The validity test matters
// because an ungrouped element has an invalid group id, which would otherwise equal the invalid
// group of a document without a paste.
bool isPastedItself(const ADocument& document, ElementId id, ElementId group)
{
    const Element* element = document.getElement(id);
    return element && group.isValid() && element->getGroupId() == group;
}

/// The pasted elements among `pending`, and those that cannot be parted from them: a wall without its door would be
/// left with an opening, and a door would be deleted with its wall.
HashSet<ElementId> withInseparables(const ADocument& document, Arr<ElementId> pending)
{
    const ElementId group = document.getPasteModeGroupId();
    HashSet<ElementId> found;
    while (!pending.empty()) {
        const ElementId id = pending.back();
        pending.pop_back();
        // Elements outside the paste end the walk: for a pasted door in an existing wall, neither
        // the wall nor its other doors are added. The insertion test stops a carrier and what it
        // hosts from queueing each other forever.
        if (!isPastedItself(document, id, group) || !found.insert(id).second)
            continue;
        pending.push_back(document.getElement(id)->getCarrierId());
        for (const ElementId hosted : document.elements().hostedBy(id))
            pending.push_back(hosted);
    }
    return found;
}

} // namespace

PasteEditModeMgr* getPasteEditModeMgr(const ADocument* document)
{
    return document ? const_cast<ADocument*>(document)->findFirst<PasteEditModeMgr>() : nullptr;
}

Set<ElementId> withPastedGroupOpened(const ADocument& document, Set<ElementId> ids)
{
    // `erase` tells whether the group was among the ids, so a set without it comes back unchanged.
    // With group 10 holding 11 and 12, {5, 10} becomes {5, 11, 12}.
    if (const ElementId group = document.getPasteModeGroupId(); ids.erase(group) && group.isValid()) {
        for (const ElementId member : document.elements().membersOf(group))
            ids.insert(member);
    }
    return ids;
}

bool PasteEditModeMgr::isPasteEditModeValidOrNotPresent(const ADocument* document)
{
    const PasteEditModeMgr* manager = getPasteEditModeMgr(document);
    if (!manager || !manager->isEditing())
        return true;
    // An element can depend on the group without being in it, as the manager does through
    // `m_groupId`, so each dependent is tested for membership.
    return std::ranges::any_of(document->elements().dependentsOf(manager->m_groupId), [&](const auto& dependent) {
        return isPastedItself(*document, dependent.first, manager->m_groupId);
    });
}

bool PasteEditModeMgr::didSomething(const ADocument* document)
{
    // Opening the paste is the only step that changes the manager.
    const PasteEditModeMgr* manager = getPasteEditModeMgr(document);
    return manager && !document->getUndoMgr().lastStepChanged(manager->getId());
}

bool PasteEditModeMgr::containsRealElts(const ADocument* document, const Arr<ElementId>& ids)
{
    const PasteEditModeMgr* manager = getPasteEditModeMgr(document);
    return manager &&
           std::ranges::any_of(ids, [&](ElementId id) { return isPastedItself(*document, id, manager->m_groupId); });
}

Err PasteEditModeMgr::selectAllPasted(ADocument* document)
{
    const PasteEditModeMgr* manager = getPasteEditModeMgr(document);
    ModScopeProjectionDB* selection = ModScopeProjectionDB::getInstance();
    if (!manager || !selection)
        return Err::NotApplicable;
    const ElementId group = manager->m_groupId;
    selection->setSelectedElements(document, manager->isEditing() ? document->elements().membersOf(group)
                                                                  : Arr<ElementId>{group});
    document->updateAllViews();
    return Err::Success;
}

Err PasteEditModeMgr::finalizeSelected(ADocument* document)
{
    ModScopeProjectionDB* selection = ModScopeProjectionDB::getInstance();
    if (!getPasteEditModeMgr(document) || !selection)
        return Err::NotApplicable;
    if (!document->isModifiable())
        return Err::Failure;

    // The picks are read before the selection is cleared, and the whole set is worked out before
    // the first group id changes, since the walk recognises pasted elements by that id. An empty
    // selection succeeds and changes nothing.
    Set<ElementId> picked;
    selection->getAllPickedElements(document, &picked);
    selection->clearSelected(document);
    for (const ElementId id : withInseparables(*document, {picked.begin(), picked.end()}))
        document->getElement(id)->setGroupId({});
    return Err::Success;
}

void PasteEditModeMgr::testPEMOnFinishPaste(ADocument* document)
{
    const Element* group = document->getElement(document->getPasteModeGroupId());
    // Checked before the transaction is opened, so that a paste which can be finished as it stands
    // adds no step.
    if (!group || !group->fact(pasteNeedsEditing))
        return;
    Transaction transaction(TransactionIdentity(), document, ResourceId("IDR_PASTE_EDIT_MODE", 1967));
    if (succeeded(document->setPasteMode(PasteModeState::Editing)))
        transaction.commit();
}

void PasteEditModeMgr::endPasteEditMode(ADocument* document)
{
    if (PasteEditModeMgr* manager = getPasteEditModeMgr(document); manager && manager->isEditing())
        manager->endEditing(EndOrCancelEditMode::End);
}

Err PasteEditModeMgr::abortPasteAndPasteEditModeIfApplicable(ADocument* document)
{
    if (!getPasteEditModeMgr(document))
        return Err::Success;
    // Kept in a local because the manager goes with its group, and the id is still needed
    // afterwards to merge the undo steps. For the same reason editing is ended before the group is
    // deleted.
    const ElementId group = document->getPasteModeGroupId();

    Transaction transaction(TransactionIdentity(), document, ResourceId("IDS_QUIT_PASTE"));
    if (!transaction.hasStarted())
        return Err::Failure;
    endPasteEditMode(document);
    document->deleteElementAndChildren(group);
    if (transaction.commit() != TransactionStatus::Committed)
        return Err::Failure;
    document->getUndoMgr().mergeStepsSinceAdding(group);
    return Err::Success;
}

bool PasteEditModeMgr::isActiveElem(ElementId id, bool withTransients) const
{
    const Element* element = linked(id);
    // For a transient element the group is not consulted: `withTransients` alone decides.
    // `isOutOfModeElement` passes true, so grips are never out of the mode.
    return element && (element->isTransient() ? withTransients : isWithinGroup(*getDocument(), id, m_groupId));
}

bool PasteEditModeMgr::isOutOfModeElement(const Element* element) const
{
    return element && isEditing() && !isActiveElem(element->getId(), true);
}

/// The members of the pasted group, and theirs in turn, as `isWithinGroup` follows them upwards.
std::optional<EditModeMgr::ModeMembers> PasteEditModeMgr::getModeMembers() const
{
    if (!isEditing())
        return std::nullopt;
    const ADocument& document = *getDocument();
    ModeMembers members;
    // Starting with the group itself keeps it out of the result and ends the walk if groups
    // contain each other. If group 10 holds 11 and 12, and 12 holds 13, the ids are 11, 12, 13. An
    // empty list means that the mode runs without members, unlike `nullopt`, which means that it
    // does not run.
    HashSet<ElementId> seen{m_groupId};
    for (Arr<ElementId> groups{m_groupId}; !groups.empty();) {
        const ElementId group = groups.back();
        groups.pop_back();
        for (const ElementId member : document.elements().membersOf(group)) {
            const Element* element = document.getElement(member);
            if (!element->isElementGroupMember() || !seen.insert(member).second)
                continue;
            members.ids.push_back(member);
            groups.push_back(member);
        }
    }
    return members;
}

void PasteEditModeMgr::visitFields(FieldVisitor& visit)
{
    EditModeMgr::visitFields(visit);
    visit("pastedGroup", m_groupId, Link::DiesWith);
}

} // namespace tlv
