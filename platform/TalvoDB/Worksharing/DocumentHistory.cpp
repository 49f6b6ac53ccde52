/*
 * Holds the versions that a document has taken in and the episodes of work behind them. New
 * entries go to the back of both arrays, so the latest is read from the back and the oldest from
 * the front. The oldest version left sets the bound below which episodes count as obsoleted, and
 * shrinkToLatest raises that bound and drops the episodes under it.
 */
#include "DocumentHistory.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/FieldVisitor.h"

#include <algorithm>

namespace tlv {

FileVersionNumbers DocumentIncrementTable::latestVersion(int /*whichFile*/) const
{
    return m_increments.empty() ? FileVersionNumbers() : m_increments.back().versions;
}

EpisodeId DocumentIncrementTable::lastGreatestEpisodeId(int /*whichFile*/) const
{
    return m_increments.empty() ? 0 : m_increments.back().greatestEpisode;
}

std::uint32_t DocumentIncrementTable::nIncrements(int /*whichFile*/) const
{
    return static_cast<std::uint32_t>(m_increments.size());
}

std::uint32_t DocumentIncrementTable::latestUnobsoletedIncrementVersionTotalElements(std::int64_t stream,
                                                                                     int /*whichFile*/) const
{
    const std::string name = std::to_string(stream);
    // The search runs from the newest version back and stops at the first that names the stream.
    // If an older version wrote 40 and the latest does not mention the stream, the answer is 40; a
    // recorded zero also stops the search.
    for (auto increment = m_increments.rbegin(); increment != m_increments.rend(); ++increment) {
        if (const std::uint32_t* total = findValue(increment->streamTotals, name))
            return *total;
    }
    return 0;
}

void DocumentIncrementTable::dropAllButLatest()
{
    if (m_increments.size() > 1)
        m_increments.erase(m_increments.begin(), m_increments.end() - 1);
}

const Episode* DocumentHistory::getEpisode(EpisodeId id) const
{
    const auto found = std::ranges::find(m_episodes, id, &Episode::id);
    // The pointer leads into m_episodes, so adding or erasing episodes can invalidate it.
    return found == m_episodes.end() ? nullptr : &*found;
}

// A document that was never shared has no versions that could obsolete its episodes.
bool DocumentHistory::isValid(EpisodeId id) const
{
    // The bound itself is valid: with 12 as the oldest version's greatest episode, 11 is obsolete
    // and 12 is not.
    return m_table.m_increments.empty() || id >= m_table.m_increments.front().greatestEpisode;
}

Arr<EpisodeId> DocumentHistory::getAllEpisodeIds(const void* /*filter*/, bool withInvalid) const
{
    Arr<EpisodeId> ids;
    for (const Episode& episode : m_episodes) {
        if (withInvalid || isValid(episode.id))
            ids.push_back(episode.id);
    }
    return ids;
}

EpisodeId DocumentHistory::addEpisode(const EpisodeGUID& guid, const AString& user)
{
    // Counting on from the last id rather than from the size keeps ids unique after
    // shrinkToLatest: if 12 and 13 are left, the next is 14.
    const EpisodeId id = m_episodes.empty() ? 1 : m_episodes.back().id + 1;
    m_episodes.push_back({id, guid, user});
    return id;
}

void DocumentHistory::shrinkToLatest()
{
    m_table.dropAllButLatest();
    // Without versions this is 0, and as ids start at 1 no episode is erased.
    const EpisodeId first = m_table.lastGreatestEpisodeId(DocumentIncrementTable::ownTable);
    std::erase_if(m_episodes, [first](const Episode& episode) { return episode.id < first; });
}

void DocumentHistory::clear()
{
    m_table.clear();
    m_episodes.clear();
}

void Episode::visitFields(FieldVisitor& visit)
{
    visit("id", id);
    visitGuidField(visit, "guid", guid);
    visit("user", user);
}

void DocumentIncrement::visitFields(FieldVisitor& visit)
{
    visit("generation", versions.first);
    visit("count", versions.second);
    visit("greatestEpisode", greatestEpisode);
    // Loading and saving share this path: the map is copied into pairs, the pairs are visited, and
    // the map is rebuilt from them.
    Arr<std::pair<AString, std::int64_t>> totals;
    for (const auto& [stream, total] : streamTotals)
        totals.emplace_back(AString(stream), total);
    visit("streamTotals", totals);
    streamTotals.clear();
    for (const auto& [stream, total] : totals)
        streamTotals[stream.utf8()] = static_cast<std::uint32_t>(total);
}

void DocumentHistory::visitFields(FieldVisitor& visit)
{
    visit("episodes", m_episodes);
    visit("increments", m_table.m_increments);
}

DocumentHistoryAccess::DocumentHistoryAccess(const ADocument& document)
    : m_history(&document.service<DocumentHistory>())
{
}

} // namespace tlv
