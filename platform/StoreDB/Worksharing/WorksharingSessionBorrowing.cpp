#include "WorksharingSession.h"

#include "LocalCopy.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Failures/FailureMessage.h"
#include "TalvoDB/Failures/FailureResolution.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Links/TlxLinkSymbolLocallyUnloadData.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr FailureDefinitionId elementOwnedByOther{"Failure_ElementOwnedByOther", FailureSeverity::Error};

/// What stays with the user who made it: the links that they unloaded for themselves, and the edit mode they run,
/// which in another copy would run with no tool.
bool isEachUsersOwn(const Element* element)
{
    return kindCast<TlxLinkSymbolLocallyUnloadData>(element) || kindCast<EditModeMgr>(element) ||
           DesignOptionMgr::marksTheActiveOption(element);
}

/// Turns a refused borrow into a request to whoever holds what was refused.
class PlaceEditingRequest final : public FailureResolution {
    TLV_RUNTIME_CLASS(PlaceEditingRequest, FailureResolution);

public:
    explicit PlaceEditingRequest(Arr<ElementId> elements) : m_elements(std::move(elements)) {}

    AString getCaption() const override { return AString::loadString(ResourceId("Worksharing_PlaceRequest")); }
    bool leavesDocumentAlone() const override { return true; }
    Err resolve(ADocument& document) override
    {
        WorksharingSession* session = WorksharingSession::of(document);
        return session && session->placeEditingRequests(m_elements) ? Err::Success : Err::Failure;
    }

private:
    Arr<ElementId> m_elements;
};

} // namespace

void WorksharingSession::refreshOwners()
{
    m_exchangedSinceOwnersChanged.clear();
    Worksets& worksets = m_document.service<Worksets>();
    worksets.setOwners(m_store->worksetOwners());
    m_othersInMyWorksets.clear();
    for (const auto& [id, owner] : m_store->elementOwners()) {
        const Element* element = m_document.getElement(id);
        if (element && owner.compareNoCase(localCopy().user) != 0 && worksets.isOwnedByUser(element->fact(worksetId)))
            m_othersInMyWorksets.insert(id);
    }
}

void WorksharingSession::noteChanges(const ChangedIds& changes, bool undoOrRedo)
{
    LocalCopyState& state = localCopy();
    for (ElementId id : changes.added)
        if (isEachUsersOwn(m_document.getElement(id)))
            state.localOnly.insert(id);
    const auto note = [&](const Arr<ElementId>& ids) {
        for (ElementId id : ids) {
            if (id.value() < ElemTable::firstTransientId && !state.localOnly.contains(id))
                state.unsent.insert(id);
        }
    };
    note(changes.added);
    note(changes.modified);
    note(changes.deleted);
    // What the user changed of an element that waits for its links is theirs to send as it is.
    for (const Arr<ElementId>* ids : {&changes.modified, &changes.deleted})
        for (ElementId id : *ids)
            state.onHold.forget(id);
    // What an undo or redo brings back is new to the central only while its making is unsent, and then it is noted as
    // new already: else it came from the central or went to it, and whoever changes it must hold it.
    if (undoOrRedo) {
        holdWhatTheExchangeDeleted(changes.deleted);
        return;
    }
    for (ElementId id : changes.added)
        if (!state.localOnly.contains(id))
            state.unsentAdded.insert(id);
}

bool WorksharingSession::borrowFor(const ChangedIds& changes, const CommitGuard::ElementBefore& before)
{
    LocalCopyState& state = localCopy();
    const Worksets& worksets = m_document.service<Worksets>();
    Arr<ElementId> needed;
    Set<PartitionId> worksetsOfNeeded;
    Arr<ElementId> inHeldWorksets;
    const auto consider = [&](const Arr<ElementId>& ids, bool deleting) {
        for (ElementId id : ids) {
            if (id.value() >= ElemTable::firstTransientId || state.borrowed.contains(id) ||
                state.unsentAdded.contains(id) || state.localOnly.contains(id) ||
                kindCast<TlxLinkSymbolLocallyUnloadData>(m_document.getElement(id)))
                continue;
            // An element that leaves its workset changes that workset too, and whoever holds it has the say.
            Set<PartitionId> touched;
            if (const Element* element = m_document.getElement(id))
                touched.insert(element->fact(worksetId));
            if (const Owner<Element> earlier = before ? before(id) : nullptr)
                touched.insert(earlier->fact(worksetId));
            const bool heldByOther = m_othersInMyWorksets.contains(id);
            // A deleted element no longer tells its workset: the copy holds it by itself until the deletion is sent,
            // so that giving back the workset keeps it.
            if (!deleting && !touched.empty() && !heldByOther &&
                std::ranges::all_of(touched, [&](PartitionId workset) { return worksets.isOwnedByUser(workset); })) {
                inHeldWorksets.push_back(id);
                continue;
            }
            needed.push_back(id);
            worksetsOfNeeded.insert(touched.begin(), touched.end());
        }
    };
    consider(changes.modified, false);
    consider(changes.deleted, true);
    const std::int64_t seen = versionTakenIn().second;
    // Holding a workset lets the copy change its elements without asking, but not over a version that it has not
    // seen: another may have changed one under a borrow of its own before the workset was taken, or at a request.
    if (!inHeldWorksets.empty()) {
        std::optional<ElementId> newer;
        if (!withRetries([&] { newer = m_store->changedSince(inHeldWorksets, seen); }))
            return false;
        if (newer) {
            UIHook::reportBorrowAtRisk();
            return false;
        }
    }
    if (needed.empty())
        return true;

    std::optional<BorrowRefusal> refusal;
    if (!withRetries([&] { refusal = m_store->borrow(state.user, needed, worksetsOfNeeded, seen); }))
        return false;
    if (refusal && refusal->owner.empty()) {
        UIHook::reportBorrowAtRisk();
        return false;
    }
    if (refusal) {
        postRefusal(*refusal, needed);
        return false;
    }
    state.borrowed.insert(needed.begin(), needed.end());
    return true;
}

void WorksharingSession::postRefusal(const BorrowRefusal& refusal, const Arr<ElementId>& wanted)
{
    FailureMessage failure(elementOwnedByOther);
    const char* text = refusal.element.isValid() ? "Worksharing_ElementOwnedBy" : "IDS_WORKSET_OWNED_BY";
    failure.setMessageString(AString::formatRes(ResourceId(text), refusal.owner));
    failure.setFailingElements(Set<ElementId>(wanted.begin(), wanted.end()));
    failure.setDefaultResolution(std::make_shared<PlaceEditingRequest>(wanted));
    m_document.postFailure(failure);
}

void WorksharingSession::forgetWhatItNoLongerHolds()
{
    LocalCopyState& state = localCopy();
    Set<ElementId> held;
    for (const auto& [element, owner] : m_store->elementOwners()) {
        if (owner == state.user)
            held.insert(element);
    }
    std::erase_if(state.borrowed, [&](ElementId id) { return !held.contains(id); });
}

void WorksharingSession::takeNoIdTheCentralHasHad()
{
    // A file left behind what its copy sent, by an end before the copy was saved or its record written, names ids
    // that the copy gave since: an element deleted since then would else lend its id to a new one.
    LocalCopyState& state = localCopy();
    const std::int64_t next = m_document.elements().idRange().first;
    const std::int64_t highest = m_store->highestElementIdIn(next, state.idEnd);
    if (highest < next)
        return;
    state.idNext = highest + 1;
    m_document.allocateIdsFrom(state.idNext, state.idEnd);
}

FileVersionNumbers WorksharingSession::versionTakenIn() const
{
    return DocumentHistoryAccess(m_document).ptr()->getIncrementTable().latestVersion(DocumentIncrementTable::ownTable);
}

Arr<ElementId> WorksharingSession::changedWithoutHolding() const
{
    const LocalCopyState& state = localCopy();
    const Worksets& worksets = m_document.service<Worksets>();
    Arr<ElementId> unheld;
    for (const ElementId id : state.unsent) {
        const Element* element = m_document.getElement(id);
        if (!state.unsentAdded.contains(id) && !state.borrowed.contains(id) &&
            !(element && worksets.isOwnedByUser(element->fact(worksetId))))
            unheld.push_back(id);
    }
    return unheld;
}

bool WorksharingSession::mayExchange(const Arr<ElementId>& touched)
{
    const LocalCopyState& state = localCopy();
    const Worksets& worksets = m_document.service<Worksets>();
    const bool permitted = std::ranges::all_of(touched, [&](ElementId id) {
        if (id.value() >= ElemTable::firstTransientId || state.borrowed.contains(id) ||
            state.unsentAdded.contains(id) || state.localOnly.contains(id))
            return true;
        const Element* element = m_document.getElement(id);
        if (!element)
            return m_exchangedSinceOwnersChanged.contains(id);
        return worksets.isOwnedByUser(element->fact(worksetId)) && !m_othersInMyWorksets.contains(id);
    });
    if (!permitted) {
        UIHook::reportUndoRedoLacksPermissions();
        return false;
    }
    m_exchangedSinceOwnersChanged.insert(touched.begin(), touched.end());
    m_heldByWorksetBeforeExchange.clear();
    for (const ElementId id : touched) {
        const Element* element = m_document.getElement(id);
        if (element && id.value() < ElemTable::firstTransientId && !state.borrowed.contains(id) &&
            !state.unsentAdded.contains(id) && !state.localOnly.contains(id))
            m_heldByWorksetBeforeExchange[id] = element->fact(worksetId);
    }
    return true;
}

void WorksharingSession::holdWhatTheExchangeDeleted(const Arr<ElementId>& deleted)
{
    Arr<ElementId> gone;
    Set<PartitionId> worksetsOfGone;
    for (const ElementId id : deleted) {
        if (const PartitionId* workset = findValue(m_heldByWorksetBeforeExchange, id)) {
            gone.push_back(id);
            worksetsOfGone.insert(*workset);
        }
    }
    if (gone.empty())
        return;
    LocalCopyState& state = localCopy();
    const std::int64_t seen = versionTakenIn().second;
    std::optional<BorrowRefusal> refusal;
    if (withRetries([&] { refusal = m_store->borrow(state.user, gone, worksetsOfGone, seen); }) && !refusal)
        state.borrowed.insert(gone.begin(), gone.end());
}

bool WorksharingSession::makeWorksetsEditable(const Set<PartitionId>& worksets)
{
    std::optional<BorrowRefusal> refusal;
    const bool answered = withRetries([&] {
        refusal = m_store->borrowWorksets(localCopy().user, worksets);
        // Elements that others took while the worksets were free stay theirs: the copy is to ask for them.
        if (!refusal)
            refreshOwners();
    });
    if (!answered)
        return false;
    if (refusal) {
        FailureMessage failure(elementOwnedByOther);
        failure.setMessageString(AString::formatRes(ResourceId("IDS_WORKSET_OWNED_BY"), refusal->owner));
        m_document.postFailure(failure);
        return false;
    }
    return true;
}

} // namespace tlv
