/*
 * Handles requests between users for elements that someone else holds: placing, listing, granting
 * and denying them, and telling the user how their own requests ended. The requests live in the
 * central store, so commands that change them run through withRetries, while the two listings
 * return nothing when there is no connection. The session keeps its own list of requests placed,
 * and standing() compares it with the central at intervals to find those that have gone. An
 * outcome is worked out from who holds the element now.
 */
#include "WorksharingSession.h"

#include "LocalCopy.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"
#include "WorksharingUtils.h"

#include <algorithm>

namespace tlv {

bool WorksharingSession::placeEditingRequests(const Arr<ElementId>& elements)
{
    if (!withRetries([&] { m_store->placeEditingRequests(localCopy().user, elements); }))
        return false;
    // Noted at once and not at the next look, so a request that is answered before standing()
    // looks again still produces news. A request placed twice is kept once.
    for (const ElementId id : elements) {
        const EditingRequest placed{id, localCopy().user};
        if (std::ranges::find(m_ownRequestsSeen, placed) == m_ownRequestsSeen.end())
            m_ownRequestsSeen.push_back(placed);
    }
    return true;
}

// Lists the requests this user can decide, which are those by others for elements this user holds.
// User names are compared without regard to case.
Arr<EditingRequest> WorksharingSession::requestsToAnswer()
{
    Arr<EditingRequest> mine;
    if (!connect())
        return mine;
    const AString& me = localCopy().user;
    const Worksets& worksets = m_document.service<Worksets>();
    Map<ElementId, AString> holders;
    for (auto& [id, owner] : m_store->elementOwners())
        holders.emplace(id, std::move(owner));
    for (EditingRequest& request : m_store->editingRequests()) {
        if (request.requester.compareNoCase(me) == 0)
            continue;
        const AString* holder = findValue(holders, request.element);
        const Element* element = m_document.getElement(request.element);
        // A holder of the single element outranks the owner of its workset. If ann owns the
        // workset but bob has borrowed element 70, the request goes to bob and not to ann. The
        // workset decides only when nobody holds the element itself, and then the element must
        // exist in this document.
        if (holder ? holder->compareNoCase(me) == 0 : element && worksets.isOwnedByUser(element->fact(worksetId)))
            mine.push_back(std::move(request));
    }
    return mine;
}

Arr<EditingRequest> WorksharingSession::ownRequests()
{
    Arr<EditingRequest> own;
    if (!connect())
        return own;
    for (EditingRequest& request : m_store->editingRequests()) {
        if (request.requester.compareNoCase(localCopy().user) == 0)
            own.push_back(std::move(request));
    }
    return own;
}

// Hands the element to the requester in the central first and changes the local state only when
// that worked. False means that nothing was granted, and the local state is as before.
bool WorksharingSession::grantEditingRequest(const EditingRequest& request)
{
    LocalCopyState& state = localCopy();
    // An element with unsent changes cannot be given away: the requester would work on a state
    // without them, and one of the two changes would later overwrite the other. The user has to
    // synchronise first.
    if (state.unsent.contains(request.element)) {
        UIHook::reportStdMessageOrLog(AString::formatRes(ResourceId("Worksharing_GrantAfterSynchronise"),
                                                         WorksharingUtils::elementLabel(m_document, request.element)));
        return false;
    }
    bool granted = false;
    if (!withRetries([&] { granted = m_store->grantEditingRequest(state.user, request); }))
        return false;
    // The call reached the central, but the request was no longer there to grant, for example
    // because it had been answered or withdrawn meanwhile.
    if (!granted) {
        UIHook::reportStdMessageOrLog(AString::loadString(ResourceId("Worksharing_RequestGone")));
        return false;
    }
    state.borrowed.erase(request.element);
    const Element* element = m_document.getElement(request.element);
    // Owning the workset would normally count as holding this element. The entry records the
    // exception, as the requester now holds it.
    if (element && m_document.service<Worksets>().isOwnedByUser(element->fact(worksetId)))
        m_othersInMyWorksets.insert(request.element);
    WorksharingUtils::noteEditingRequestNotification(
        AString::formatRes(ResourceId("Worksharing_YouGranted"), request.requester,
                           WorksharingUtils::elementLabel(m_document, request.element)));
    return true;
}

// Changes only the central: the element stays with its holder, so no local state needs adjusting.
bool WorksharingSession::denyEditingRequest(const EditingRequest& request)
{
    bool denied = false;
    if (!withRetries([&] { denied = m_store->denyEditingRequest(request); }))
        return false;
    if (!denied) {
        UIHook::reportStdMessageOrLog(AString::loadString(ResourceId("Worksharing_RequestGone")));
        return false;
    }
    WorksharingUtils::noteEditingRequestNotification(
        AString::formatRes(ResourceId("Worksharing_YouDenied"), request.requester,
                           WorksharingUtils::elementLabel(m_document, request.element)));
    return true;
}

// Answers from what was last known and looks at the central at most once per interval. With an
// interval of 10 seconds, calls at 0, 4 and 11 seconds look at 0 and 11. Without a store the last
// known values are returned.
WorksharingSession::Standing WorksharingSession::standing(std::chrono::milliseconds interval)
{
    const auto now = std::chrono::steady_clock::now();
    if (m_store && (!m_lookedAt || now - *m_lookedAt >= interval)) {
        // Set before the reads, so a look that fails also waits out the interval instead of being
        // repeated on every call.
        m_lookedAt = now;
        // A central held whole by another writer is looked at again later: the status bar never holds up the user.
        const ImpatientReads impatient(m_store->connection());
        try {
            const CentralVersion latest = m_store->latest();
            const FileVersionNumbers seen = versionTakenIn();
            // Counts compare only within one generation. Having taken in count 5 when the central
            // is at 7 means behind; a different generation does not set the flag.
            m_standing.behind = latest.generation == seen.first && latest.count > seen.second;
            m_standing.requestsToAnswer = static_cast<int>(requestsToAnswer().size());
            const Arr<EditingRequest> own = ownRequests();
            // A request that was seen earlier and is now missing from the central has been
            // settled, and the current holder tells how.
            for (const EditingRequest& earlier : m_ownRequestsSeen) {
                if (std::ranges::find(own, earlier) != own.end())
                    continue;
                AString holder = m_store->elementOwner(earlier.element);
                if (const Element* element = m_document.getElement(earlier.element); holder.empty() && element) {
                    const Map<PartitionId, AString> worksetOwners = m_store->worksetOwners();
                    if (const AString* owner = findValue(worksetOwners, element->fact(worksetId)))
                        holder = *owner;
                }
                // If this user now holds the element, the request was granted; if nobody does, the
                // element is free; if someone else does, it was denied.
                const char* news = holder.compareNoCase(localCopy().user) == 0 ? "Worksharing_RequestGranted"
                                   : holder.empty()                            ? "Worksharing_RequestFreed"
                                                                               : "Worksharing_RequestDenied";
                m_standing.news.push_back(
                    AString::formatRes(ResourceId(news), WorksharingUtils::elementLabel(m_document, earlier.element)));
            }
            // Settled requests drop out here, so the next look does not report them again.
            m_ownRequestsSeen = own;
        } catch (const ModelServerException&) {
            // The status bar keeps what it last knew; the next command that needs the central says what is wrong.
        }
        for (const AString& news : m_standing.news)
            WorksharingUtils::noteEditingRequestNotification(news);
    }
    // Copied before the news is cleared: the caller gets each item once, while the other values
    // stay for calls within the interval.
    Standing result = m_standing;
    m_standing.news.clear();
    return result;
}

} // namespace tlv
