// How a document adds, changes and deletes elements: it checks, records for undo, indexes, and then announces.

#include "ADocument.h"

#include "TalvoDB/Worksharing/Worksets.h"

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "Bedrock/Resources/ResourceId.h"
#include "DocumentEvents.h"
#include "DocumentScopes.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"
#include "TalvoDB/Transactions/ChangeSet.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Worksharing/ElementHistory.h"

#include <algorithm>

namespace tlv {

bool ADocument::isRecorded(const Element& element) const
{
    return !element.isTransient() && !m_changesUnrecorded;
}

void ADocument::checkMayChange(const Element& element) const
{
    if (!isRecorded(element))
        return;
    ForbidDocumentChangeSetter::check(*this);
    if (!ElementEvaluator::mayWrite())
        throw InvalidOperationException(FunctionId(), "The document cannot be changed by code that only reads it.");
    if (!isModifiable())
        throw InvalidOperationException(FunctionId(), "The document can only be changed inside a transaction.");
}

ElementId ADocument::addElement(Owner<Element> owned)
{
    if (owned && !owned->isTransient() && isWorksharingEnabled())
        owned->setFact(worksetId, service<Worksets>().getActive());
    return addElementUnder(std::move(owned), {});
}

void ADocument::addNewElementAs(Owner<Element> owned, ElementId id)
{
    if (owned && isWorksharingEnabled())
        owned->setFact(worksetId, service<Worksets>().getActive());
    addElementAs(std::move(owned), id);
}

void ADocument::addElementAs(Owner<Element> owned, ElementId id)
{
    if (!id.isValid() || id.value() >= ElemTable::firstTransientId || isElementValid(id))
        throw InvalidOperationException(FunctionId(), "The element id is not free.");
    addElementUnder(std::move(owned), id);
}

ElementId ADocument::addElementUnder(Owner<Element> owned, ElementId requested)
{
    if (!owned)
        throw InvalidOperationException(FunctionId(), "There is no element to add.");
    checkMayChange(*owned);
    const Element& element = m_elements.insert(std::move(owned), requested);
    const ElementId id = element.getId();
    if (isRecorded(element))
        m_undoMgr->currentChanges().noteAdded(id);
    m_regenSteps.add(id);
    announce({.added = {id}});
    return id;
}

void ADocument::willModify(Element& element)
{
    checkMayChange(element);
    if (isRecorded(element))
        m_undoMgr->currentChanges().noteWillChange(element);
}

void ADocument::didModify(Element& element, ElementId oldCategory, const Arr<ElementLink>& oldLinks)
{
    m_elements.reindex(element, oldCategory, oldLinks);

    // A host that the element has just left can no longer be reached from it.
    Arr<ElementId> modified = ElemTable::affectedTargets(element, oldLinks);
    if (!modified.empty()) {
        const Arr<ElementId> current = ElemTable::affectedTargets(element, element.links());
        std::erase_if(modified, [&](ElementId target) { return std::ranges::binary_search(current, target); });
    }
    modified.push_back(element.getId());
    for (ElementId id : modified)
        m_regenSteps.add(id);
    announce({.modified = std::move(modified)});
}

void ADocument::computeDeletionClosure(const Arr<ElementId>& ids, Set<ElementId>* closure) const
{
    const IdSet given(ids);
    for (ElementId id : m_elements.deletionClosure(ids)) {
        if (!given.contains(id) && !getElement(id)->isTransient())
            closure->insert(closure->end(), id);
    }
}

/// `doomed` is sorted.
Arr<ElementId> ADocument::survivingDependents(const Arr<ElementId>& doomed) const
{
    Set<ElementId> survivors;
    for (ElementId id : doomed) {
        for (const auto& [holder, link] : m_elements.dependentsOf(id)) {
            if (!std::ranges::binary_search(doomed, holder))
                survivors.insert(holder);
        }
    }
    return {survivors.begin(), survivors.end()};
}

void ADocument::tallyDeletion(const Arr<ElementId>& deleted)
{
    m_deletionTally.deleted += static_cast<int>(deleted.size());
    if (ModScopeProjectionDB* scope = ModScopeProjectionDB::getInstance()) {
        m_deletionTally.selectedDeleted +=
            static_cast<int>(std::ranges::count_if(deleted, [&](ElementId id) { return scope->contains(this, id); }));
    }
}

void ADocument::dropLinksToMissing(ElementId id)
{
    Element* element = getElement(id);
    if (!element)
        return;
    willModify(*element);
    m_elements.dropDeadLinks(*element);
    m_regenSteps.add(id);
    announce({.modified = {id}});
}

void ADocument::deleteElementsAndChildren(const Arr<ElementId>& ids)
{
    ChangedIds changed{.deleted = m_elements.deletionClosure(ids)};
    if (changed.deleted.empty())
        return;
    const Arr<ElementId> survivors = survivingDependents(changed.deleted);
    for (ElementId id : changed.deleted)
        checkMayChange(*getElement(id));
    tallyDeletion(changed.deleted);
    for (ElementId id : survivors)
        willModify(*getElement(id));

    OwnerArr<Element> discarded;
    changed.modified = survivors;
    ProgressScope progress(AString::loadString(ResourceId("IDS_DELETING")), changed.deleted.size());
    for (ElementId id : changed.deleted) {
        progress.step();
        Owner<Element> element = m_elements.remove(id);
        for (ElementId target : ElemTable::affectedTargets(*element, element->links()))
            changed.modified.push_back(target);
        m_regenSteps.remove(id);
        if (isRecorded(*element)) {
            elementHistoryOf(*this).noteLeaving(*element);
            m_undoMgr->currentChanges().noteDeleted(std::move(element));
        } else
            discarded.push_back(std::move(element));
    }
    for (ElementId id : survivors)
        m_elements.dropDeadLinks(*getElement(id));
    for (ElementId id : changed.modified) {
        if (isElementValid(id))
            m_regenSteps.add(id);
    }
    announce(std::move(changed));
}

/// `ids.added` is sorted. `ids.modified` may repeat itself and name elements that are gone.
void ADocument::announce(ChangedIds ids)
{
    ids.modified.insert(ids.modified.end(), ids.added.begin(), ids.added.end());
    ids.modified = m_elements.affectedBy(ids.modified);
    std::erase_if(ids.modified, [&](ElementId id) { return std::ranges::binary_search(ids.added, id); });

    ElementsChangedEvent event(this, std::move(ids));
    event.raise();
    if (!event.ids.added.empty())
        DocumentElementsAddedEvent(this, event.ids.added).raise();
    if (!event.ids.deleted.empty())
        DocumentElementsDeletedEvent(this, event.ids.deleted).raise();
}

} // namespace tlv
