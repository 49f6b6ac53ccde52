/*
 * Records which episodes created, changed or deleted an element, and works out from that what
 * differs since a given episode. Changes first gather as marks in m_open and as graveyard records
 * with episode 0; endEpisode turns them into usage bits under a real episode id. m_byEpisode is
 * the reverse index of m_episodes, and the two must change together. Whether an element exists now
 * is not stored but asked of the document, so answers about the episode under way depend on the
 * moment of asking. The functions at the end find episodes by GUID and end those of unshared
 * documents.
 */
#include "ElementHistory.h"

#include "Bedrock/Options/Options.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Document/ElemTable.h"
#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Worksharing/Worksets.h"

#include <algorithm>
#include <ranges>

namespace tlv {
namespace {

// DocumentHistory numbers its episodes from 1, which leaves 0 free for this.
constexpr EpisodeId episodeUnderWay = 0;

bool isKept(ElementId id)
{
    return id.isValid() && id.value() < ElemTable::firstTransientId;
}

} // namespace

void ElementEpisode::visitFields(FieldVisitor& visit)
{
    visit("episode", episode);
    visit("usage", usage);
    // The three bits together make 7, so 1 to 7 pass, while an empty usage or an unknown bit is
    // refused.
    visit.require(usage != 0 && usage <= (EpisodeUsage::Created | EpisodeUsage::Changed | EpisodeUsage::Deleted),
                  "usage");
}

void GraveyardRec::visitFields(FieldVisitor& visit)
{
    visit("id", id);
    visit("class", className);
    visit("name", name);
    visit("category", category);
    visit("partition", partition);
    visit("deletedIn", deletedIn);
}

void ElementHistory::OpenMark::visitFields(FieldVisitor& visit)
{
    visit("existedBefore", existedBefore);
}

void ElementHistory::noteChange(const DocumentChangedEventArgs& event)
{
    // A rollback takes back what its transaction did inside, which never became part of an episode. What it takes
    // back of the inner transactions that committed stays marked.
    if (event.operation == UndoOperation::TransactionRolledBack ||
        event.operation == UndoOperation::TransactionGroupRolledBack)
        return;
    // For a change and its undo alike, an element that the change adds was not there just before it.
    for (const ElementId id : event.ids.added)
        mark(id, false);
    for (const ElementId id : event.ids.modified)
        mark(id, true);
    for (const ElementId id : event.ids.deleted)
        mark(id, true);
}

void ElementHistory::mark(ElementId id, bool existedBefore)
{
    // The first mark wins, because it tells how things stood when the episode began. An element
    // that is added and then modified keeps false, and so counts as created rather than changed.
    if (isKept(id))
        m_open.try_emplace(id, OpenMark{existedBefore});
}

void ElementHistory::noteLeaving(const Element& element)
{
    const ElementId id = element.getId();
    if (!isKept(id))
        return;
    // A newer deletion overwrites the record of an earlier one. The episode stays 0 until append
    // stamps it.
    m_graveyard[id] = {
        .id = id.value(),
        .className = AString(std::string(element.getClassName())),
        .name = element.getName(),
        .category = element.getCategoryId().value(),
        .partition = m_document.isWorksharingEnabled() ? std::int64_t(element.fact(worksetId)) : -1,
        .deletedIn = episodeUnderWay,
    };
    // An id can get in here twice when its deletion is undone and made again; endEpisode copes, as
    // it looks the record up each time.
    m_pendingRecs.push_back(id);
}

void ElementHistory::append(ElementId id, EpisodeId episode, EpisodeUsage::Bits usage)
{
    if (usage & EpisodeUsage::Deleted) {
        // A deletion that noteLeaving never saw, such as one from another user's version, gets a
        // new record here with only its id and episode filled in.
        GraveyardRec& rec = m_graveyard[id];
        rec.id = id.value();
        rec.deletedIn = episode;
    }
    Arr<ElementEpisode>& episodes = m_episodes[id];
    // Episodes must arrive in ascending order: changedSince searches this list by halves, and
    // loading refuses one that does not ascend.
    if (!episodes.empty() && episodes.back().episode == episode)
        episodes.back().usage |= usage;
    else
        episodes.push_back({episode, usage});
    Arr<ElementId>& ids = m_byEpisode[episode];
    // Comparing with the last id is enough only because both callers pass their ids sorted, which
    // also keeps this list ascending.
    if (ids.empty() || ids.back() != id)
        ids.push_back(id);
}

void ElementHistory::noteVersion(EpisodeId episode, const Arr<std::pair<ElementId, EpisodeUsage::Bits>>& changes)
{
    Arr<std::pair<ElementId, EpisodeUsage::Bits>> sorted = changes;
    // Sorting brings entries for the same element together. If one is listed as changed (2) and
    // again as deleted (4), append merges them into a single entry with usage 6.
    std::ranges::sort(sorted);
    for (const auto& [id, usage] : sorted) {
        if (!isKept(id) || usage == 0)
            continue;
        append(id, episode, usage);
    }
}

EpisodeUsage::Bits ElementHistory::openUsage(ElementId id, const OpenMark& mark) const
{
    // The mark tells how the element stood at the start, the document how it stands now. An
    // element that was there, was changed and is now gone therefore counts as deleted only.
    if (m_document.isElementValid(id))
        return mark.existedBefore ? EpisodeUsage::Changed : EpisodeUsage::Created;
    if (mark.existedBefore)
        return EpisodeUsage::Deleted;
    // Made and deleted within the episode; an element that only an undo or a redo brought and took away has a record
    // of an earlier episode, or none.
    const GraveyardRec* rec = findValue(m_graveyard, id);
    return rec && rec->deletedIn == episodeUnderWay ? EpisodeUsage::Created | EpisodeUsage::Deleted : 0;
}

void ElementHistory::endEpisode(EpisodeId episode)
{
    Arr<std::pair<ElementId, OpenMark>> marks(m_open.begin(), m_open.end());
    // The hash map has no useful order, and append needs ascending ids.
    std::ranges::sort(marks, {}, &std::pair<ElementId, OpenMark>::first);
    for (const auto& [id, mark] : marks) {
        // The usage has to be worked out before append, which replaces the episode 0 that
        // openUsage looks for in the record.
        const EpisodeUsage::Bits usage = openUsage(id, mark);
        if (usage == 0)
            continue;
        append(id, episode, usage);
    }
    // What is left of the records under way belongs to deletions that were rolled back.
    for (const ElementId id : m_pendingRecs) {
        const GraveyardRec* rec = findValue(m_graveyard, id);
        if (rec && rec->deletedIn == episodeUnderWay)
            m_graveyard.erase(id);
    }
    m_open.clear();
    m_pendingRecs.clear();
}

void ElementHistory::forgetEndedEpisodes()
{
    m_episodes.clear();
    m_byEpisode.clear();
    // Records at 0 stay, since the marks and m_pendingRecs of the episode under way still rely on
    // them.
    std::erase_if(m_graveyard, [](const auto& entry) { return entry.second.deletedIn != episodeUnderWay; });
}

Arr<ElementEpisode> ElementHistory::episodesOf(ElementId id) const
{
    Arr<ElementEpisode> episodes;
    if (const Arr<ElementEpisode>* closed = findValue(m_episodes, id))
        episodes = *closed;
    if (const OpenMark* mark = findValue(m_open, id)) {
        // The entry under way goes last although its id 0 is the lowest, so the answer is ordered
        // by time and not by id.
        if (const EpisodeUsage::Bits usage = openUsage(id, *mark))
            episodes.push_back({episodeUnderWay, usage});
    }
    return episodes;
}

Arr<ElementId> ElementHistory::elementsOfEpisode(EpisodeId episode) const
{
    const Arr<ElementId>* ids = findValue(m_byEpisode, episode);
    return ids ? *ids : Arr<ElementId>();
}

const GraveyardRec* ElementHistory::graveyardRec(ElementId id) const
{
    const GraveyardRec* rec = findValue(m_graveyard, id);
    return rec && !m_document.isElementValid(id) ? rec : nullptr;
}

void ElementHistory::visitGraveyardRecsWithEpisode(EpisodeId episode,
                                                   const std::function<void(const GraveyardRec&)>& visit) const
{
    for (const ElementId id : elementsOfEpisode(episode)) {
        if (const GraveyardRec* rec = graveyardRec(id))
            visit(*rec);
    }
}

void ElementHistory::visitGraveyardRecsWithPartition(std::int64_t partition,
                                                     const std::function<void(const GraveyardRec&)>& visit) const
{
    // The visitor runs in the middle of this iteration, so it must leave the graveyard unchanged.
    for (const auto& [id, rec] : m_graveyard) {
        if (rec.partition == partition && !m_document.isElementValid(id))
            visit(rec);
    }
}

DocumentDifference ElementHistory::changedSince(EpisodeId episode) const
{
    // The first usage after the episode says whether the element was there at its end.
    Map<ElementId, bool> existedThen;
    const auto consider = [&](ElementId id, EpisodeUsage::Bits firstUsage) {
        existedThen.try_emplace(id, (firstUsage & EpisodeUsage::Created) == 0);
    };
    // The search starts behind the given episode, whose own changes are part of the state to
    // compare with.
    for (auto later = m_byEpisode.upper_bound(episode); later != m_byEpisode.end(); ++later) {
        for (const ElementId id : later->second) {
            if (existedThen.contains(id))
                continue;
            const Arr<ElementEpisode>& episodes = m_episodes.at(id);
            // This always finds an entry, because the index lists the element under a later
            // episode. For episode 5 and an element created in 6 and changed in 8, it finds the
            // entry of 6, which says that the element was not there at the end of 5.
            const auto first = std::ranges::upper_bound(episodes, episode, {}, &ElementEpisode::episode);
            consider(id, first->usage);
        }
    }
    // Open marks come after the ended episodes, so they decide only for elements that no later
    // episode has touched.
    for (const auto& [id, mark] : m_open) {
        if (const EpisodeUsage::Bits usage = openUsage(id, mark))
            consider(id, usage);
    }
    DocumentDifference difference;
    for (const auto& [id, existed] : existedThen) {
        const bool exists = m_document.isElementValid(id);
        // Only the two ends count: there then and now is modified, there then and gone now is
        // deleted. The ordered map makes the lists ascending.
        if (existed)
            (exists ? difference.modified : difference.deleted).push_back(id);
        else if (exists)
            difference.created.push_back(id);
    }
    return difference;
}

void ElementHistory::visitFields(FieldVisitor& visit)
{
    Arr<std::pair<std::int64_t, Arr<ElementEpisode>>> episodes;
    Arr<std::pair<std::int64_t, OpenMark>> open;
    Arr<GraveyardRec> graveyard;
    if (!visit.isLoading()) {
        for (const auto& [id, list] : m_episodes)
            episodes.emplace_back(id.value(), list);
        for (const auto& [id, mark] : m_open)
            open.emplace_back(id.value(), mark);
        // Sorting makes what is written independent of the order in the hash maps.
        std::ranges::sort(episodes, {}, &std::pair<std::int64_t, Arr<ElementEpisode>>::first);
        std::ranges::sort(open, {}, &std::pair<std::int64_t, OpenMark>::first);
        for (const auto& [id, rec] : m_graveyard)
            graveyard.push_back(rec);
    }
    visit("elements", episodes);
    visit("open", open);
    visit("graveyard", graveyard);
    if (!visit.isLoading())
        return;

    m_episodes.clear();
    m_byEpisode.clear();
    m_open.clear();
    m_graveyard.clear();
    m_pendingRecs.clear();
    for (auto& [value, list] : episodes) {
        const ElementId id(value);
        visit.require(isKept(id) && !list.empty(), "elements");
        for (const ElementEpisode& entry : list) {
            visit.require(entry.episode > episodeUnderWay, "episode");
            // The reverse index is not saved but rebuilt here, in the order of the loaded
            // elements; the sort further down restores its ascending ids.
            m_byEpisode[entry.episode].push_back(id);
        }
        // The search looks for a neighbour that is not greater than the one before it: 3, 5, 9
        // passes, and 3, 5, 5 is refused.
        visit.require(std::ranges::adjacent_find(list, std::ranges::greater_equal{}, &ElementEpisode::episode) ==
                          list.end(),
                      "episodes");
        m_episodes[id] = std::move(list);
    }
    for (Arr<ElementId>& ids : m_byEpisode | std::views::values)
        std::ranges::sort(ids);
    for (const auto& [value, mark] : open) {
        visit.require(isKept(ElementId(value)), "open");
        m_open[ElementId(value)] = mark;
    }
    for (GraveyardRec& rec : graveyard) {
        const ElementId id(rec.id);
        visit.require(isKept(id) && rec.deletedIn >= episodeUnderWay, "graveyard");
        // The pending list is not saved either. It is refilled from the records at 0, so that
        // endEpisode can still drop those left over after a reload.
        if (rec.deletedIn == episodeUnderWay)
            m_pendingRecs.push_back(id);
        m_graveyard[id] = std::move(rec);
    }
}

ElementHistory& elementHistoryOf(const ADocument& document)
{
    return document.service<ElementHistory>();
}

namespace {

/// Null when the GUID names no episode of the document.
const Episode* episodeOfGuid(const ADocument& document, const GUIDvalue& guid)
{
    // An invalid GUID is turned away before the search, so it cannot match an episode that carries
    // the same value.
    if (!guid.isValid())
        return nullptr;
    const DocumentHistory& history = *DocumentHistoryAccess(document).ptr();
    // Obsoleted episodes are searched too. The ids come from the history itself, so getEpisode
    // finds each of them.
    for (const EpisodeId id : history.getAllEpisodeIds(nullptr, true)) {
        const Episode* episode = history.getEpisode(id);
        if (episode->guid == guid)
            return episode;
    }
    return nullptr;
}

} // namespace

bool isValidVersionGUID(const ADocument& document, const GUIDvalue& guid)
{
    return episodeOfGuid(document, guid) != nullptr;
}

DocumentDifference getChangedElements(const ADocument& document, const GUIDvalue& guid)
{
    const Episode* episode = episodeOfGuid(document, guid);
    return episode ? elementHistoryOf(document).changedSince(episode->id) : DocumentDifference();
}

EpisodeId endLocalEpisode(ADocument& document)
{
    DocumentHistory& history = *DocumentHistoryAccess(document).ptr();
    // The episode must be in the history first, as its id is what the marks are stamped with. An
    // episode is added even when nothing was marked.
    const EpisodeId id = history.addEpisode(GUIDvalue::generate(), getOptions()->getUsernameAsAString());
    elementHistoryOf(document).endEpisode(id);
    return id;
}

} // namespace tlv
