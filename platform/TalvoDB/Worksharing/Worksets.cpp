/*
 * Keeps the names, owners and closed state of a document's worksets, while the active workset and
 * the workset of each element are facts on the document and its elements. A checkout passes from
 * the owner check through the optional gate to setOwner(), and isLockedByPartition() reads the
 * owners back. Names and owners are separate maps, so an id may have one without the other.
 */
#include "Worksets.h"

#include "Bedrock/Options/Options.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Failures/FailureMessage.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr FailureDefinitionId worksetOwnedByOther{"Failure_WorksetOwnedByOther", FailureSeverity::Error};

} // namespace

AString Worksets::ownerOf(PartitionId workset) const
{
    const AString* owner = findValue(m_owners, workset);
    return owner ? *owner : AString();
}

AString Worksets::user() const
{
    return m_userSource ? m_userSource() : getOptions()->getUsernameAsAString();
}

bool Worksets::isOwnedByUser(PartitionId workset) const
{
    const AString owner = ownerOf(workset);
    // The empty test keeps an unowned workset from matching a user whose name is empty. Case is
    // ignored, so "mason" holds what "MASON" checked out.
    return !owner.empty() && owner.compareNoCase(user()) == 0;
}

bool Worksets::doCheckoutWorksets(const Set<PartitionId>& worksets)
{
    // All owners are checked before any is noted, so a refusal leaves the table as it was. The
    // first workset that someone else holds ends the search, with one failure posted.
    for (const PartitionId workset : worksets) {
        if (ownerOf(workset).empty() || isOwnedByUser(workset))
            continue;
        FailureMessage failure(worksetOwnedByOther);
        failure.setMessageString(AString::formatRes(ResourceId("IDS_WORKSET_OWNED_BY"), ownerOf(workset)));
        m_document.postFailure(failure);
        return false;
    }
    // The gate is given the whole set, including worksets the user already holds, and it must run
    // before the first setOwner() so that its refusal changes no owner either.
    if (m_gate && !m_gate(worksets))
        return false;
    for (const PartitionId workset : worksets)
        setOwner(workset, user());
    return true;
}

AString Worksets::nameOf(PartitionId workset) const
{
    const AString* name = findValue(m_names, workset);
    return name ? *name : AString();
}

void Worksets::open(PartitionId workset)
{
    // Adds 1 when the workset was closed and 0 when it was open already, so the revision moves
    // only on a real change.
    m_closingRevision += m_closed.erase(workset);
}

void Worksets::close(PartitionId workset)
{
    m_closingRevision += m_closed.insert(workset).second;
}

void Worksets::setClosedWorksets(Set<PartitionId> closed)
{
    if (closed != m_closed)
        ++m_closingRevision;
    m_closed = std::move(closed);
}

PartitionId Worksets::getActive() const
{
    const PartitionId active = m_document.fact(activeWorksetId);
    // The stored id may outlive its workset: after 3 is removed while active, this answers 0
    // although the fact still holds 3.
    return m_names.contains(active) ? active : defaultWorkset;
}

void Worksets::setActive(PartitionId workset)
{
    m_document.setFact(activeWorksetId, workset);
}

bool Worksets::isNameTaken(const AString& name) const
{
    return std::ranges::any_of(m_names, [&](const auto& entry) { return entry.second.compareNoCase(name) == 0; });
}

PartitionId Worksets::create(const AString& name)
{
    // One above the highest id, not the first gap: with 0, 2 and 5 in the table the proposal is 6.
    const PartitionId next = m_names.empty() ? defaultWorkset : m_names.rbegin()->first + 1;
    const std::optional<PartitionId> id = m_idSource ? m_idSource(next) : next;
    if (!id)
        return noWorkset;
    m_names[*id] = name;
    return *id;
}

bool Worksets::rename(PartitionId workset, const AString& name)
{
    const AString trimmed = name.trimmed();
    // A workset's own name counts as taken too, so the last test lets "Walls" become "WALLS" while
    // the name of another workset is refused.
    if (trimmed.empty() || !m_names.contains(workset) ||
        (isNameTaken(trimmed) && nameOf(workset).compareNoCase(trimmed) != 0))
        return false;
    m_names[workset] = trimmed;
    return true;
}

bool Worksets::remove(PartitionId workset)
{
    if (workset == defaultWorkset || !m_names.contains(workset))
        return false;
    m_names.erase(workset);
    m_closed.erase(workset);
    return true;
}

PartitionId Worksets::getPartitionIdOf(const Element& element) const
{
    return element.fact(worksetId);
}

Arr<ElementId> Worksets::getPartitionElementIds(PartitionId workset) const
{
    Arr<ElementId> ids;
    for (const ElementId id : m_document.elements().all()) {
        const Element* element = m_document.getElement(id);
        if (id.value() < ElemTable::firstTransientId && element->fact(worksetId) == workset)
            ids.push_back(id);
    }
    return ids;
}

void Worksets::moveElementsOutOfPartition(PartitionId workset, const Arr<ElementId>& elements)
{
    // With 4 active, elements leaving 2 go to 4, and elements leaving 4 go to 0.
    const PartitionId target = getActive() == workset ? defaultWorkset : getActive();
    for (const ElementId id : elements) {
        if (Element* element = m_document.getElement(id); element && element->fact(worksetId) == workset)
            element->setFact(worksetId, target);
    }
}

int Worksets::moveViewOwnedElementsIntoTheirViews()
{
    int moved = 0;
    for (const ElementId id : m_document.elements().all()) {
        Element* element = m_document.getElement(id);
        const Element* view = m_document.getElement(element->getOwnerDBViewId());
        if (!view || id.value() >= ElemTable::firstTransientId)
            continue;
        const PartitionId wanted = view->fact(viewDetailWorksetId);
        if (element->fact(worksetId) != wanted) {
            element->setFact(worksetId, wanted);
            ++moved;
        }
    }
    return moved;
}

AString Worksets::dumpWorksetPartition(PartitionId workset) const
{
    return AString::format("workset %d \"%s\" owner \"%s\" open %d active %d\n", workset, nameOf(workset),
                           ownerOf(workset), int(isOpen(workset)), int(getActive() == workset));
}

bool isLockedByPartition(const Element& element)
{
    const ADocument& document = *element.getDocument();
    // A workset that nobody owns counts as locked too, until the user checks it out. Without
    // worksharing nothing is locked.
    return document.isWorksharingEnabled() && !document.service<Worksets>().isOwnedByUser(element.fact(worksetId));
}

} // namespace tlv
