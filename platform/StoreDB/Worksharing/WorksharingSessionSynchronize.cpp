#include "WorksharingSession.h"

#include "CentralTransfer.h"
#include "LocalCopy.h"
#include "StoreDB/Format/ElementStream.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"
#include "TalvoDB/Worksharing/ElementHistory.h"

#include <algorithm>
#include <iterator>

namespace tlv {

void WorksharingSession::takeLatest(const CentralVersion& latest)
{
    // Every synchronise and reload looks at the database first: a damaged central is never read from or written to.
    if (m_corrupt || !m_store->isSoundForExchange()) {
        m_corrupt = true;
        throw CentralModelCorruptException(FunctionId(), AString(localCopy().centralPath));
    }
    // A central made anew where this one was, while the copy was connected, is not this copy's.
    if (!m_store->isStillTheSame())
        throw CentralModelIncompatibleRollbackException(FunctionId(), AString(localCopy().centralPath));
    DocumentHistory& history = *DocumentHistoryAccess(m_document).ptr();
    const FileVersionNumbers seen = versionTakenIn();
    if (seen.second >= latest.count && seen.first == latest.generation)
        return;
    if (seen.first != latest.generation && seen.second > 0)
        throw CentralModelIncompatibleRollbackException(FunctionId(), AString(localCopy().centralPath));
    const Episode* episode =
        history.getEpisode(history.getIncrementTable().lastGreatestEpisodeId(DocumentIncrementTable::ownTable));
    ModelAccessProvider& channel = *provider();
    if (!channel.beginReadData(&seen, episode ? &episode->guid : nullptr, CentralTransfer::synchronizedKeys, nullptr,
                               nullptr))
        return;
    const CentralTransfer::Download data = CentralTransfer::download(channel);
    // Another copy may synchronise while this one takes in: the history gets only the versions that were read.
    const std::int64_t upTo = channel.readUpTo();
    channel.endReadData(false);
    const auto changes = CentralTransfer::versionChanges(data, m_document);
    const Arr<std::string> broughtBack = CentralTransfer::applyDownload(
        data, m_document, [&](const Set<ElementId>& ids) { return latestInCentral(ids, upTo); });
    for (const CentralStream& stream : data.elementStreams)
        localCopy().streamsSinceSave.push_back(stream.data);
    for (const std::string& stream : broughtBack)
        localCopy().streamsSinceSave.push_back(stream);

    Map<std::int64_t, Map<std::string, std::uint32_t>> totalsByVersion;
    for (const CentralStream& stream : m_store->streamsChanged({int(DataKeyType::ElementStreams)}, seen.second, upTo))
        totalsByVersion[stream.version][stream.name] = stream.elementCount;
    for (const CentralVersion& version : CentralTransfer::versionsUpTo(*m_store, seen.second, upTo)) {
        const EpisodeId id = history.addEpisode(version.episode, version.user);
        // Version n + 1 added the stream named n.
        if (const auto* changed = findValue(changes, std::to_string(version.count - 1)))
            elementHistoryOf(m_document).noteVersion(id, *changed);
        const Map<std::string, std::uint32_t>* totals = findValue(totalsByVersion, version.count);
        history.getIncrementTable().add(
            {CentralTransfer::versionNumbers(version), id, totals ? *totals : Map<std::string, std::uint32_t>()});
    }
}

std::string WorksharingSession::latestInCentral(const Set<ElementId>& ids, std::int64_t upTo)
{
    // Only the versions that last changed the elements are read, unless one changed after `upTo`, where what stood at
    // `upTo` may lie in any version before.
    const Map<ElementId, std::int64_t> changedIn =
        m_store->versionsThatLastChanged(Arr<ElementId>(ids.begin(), ids.end()));
    Set<std::int64_t> versions;
    bool readAll = false;
    for (const ElementId id : ids) {
        const std::int64_t* version = findValue(changedIn, id);
        readAll = readAll || !version || *version > upTo;
        if (version)
            versions.insert(*version);
    }
    constexpr int elementStreams = int(DataKeyType::ElementStreams);
    Arr<CentralStream> streams;
    if (readAll) {
        streams = m_store->streamsChanged({elementStreams}, 0, upTo);
    } else {
        for (const std::int64_t version : versions)
            for (CentralStream& stream : m_store->streamsChanged({elementStreams}, version - 1, version))
                streams.push_back(std::move(stream));
    }
    Arr<std::string_view> data;
    for (const CentralStream& stream : streams)
        data.push_back(stream.data);
    return latestOfElements(data, ids);
}

bool WorksharingSession::reloadLatest()
{
    return withRetries([&] {
        takeLatest(m_store->latest());
        refreshOwners();
    });
}

bool WorksharingSession::synchronize(const SynchronizeOptions& options)
{
    LocalCopyState& state = localCopy();
    DocumentHistory& history = *DocumentHistoryAccess(m_document).ptr();
    std::optional<BorrowRefusal> refusal;
    Arr<ElementId> refusedFor;
    const bool sent = withRetries([&] {
        const CentralVersion latest = m_store->latest();
        takeLatest(latest);
        // Changes kept over a give-back that the copy's file never heard of are sent only by one who holds them now.
        if (const Arr<ElementId> unheld = changedWithoutHolding(); !unheld.empty()) {
            refusedFor = unheld;
            Set<PartitionId> worksetsOfUnheld;
            for (const ElementId id : unheld) {
                if (const Element* element = m_document.getElement(id))
                    worksetsOfUnheld.insert(element->fact(worksetId));
            }
            refusal = m_store->borrow(state.user, unheld, worksetsOfUnheld, latest.count);
            if (refusal)
                return;
            state.borrowed.insert(unheld.begin(), unheld.end());
        }
        const Arr<ElementId> ids(state.unsent.begin(), state.unsent.end());
        const CentralVersion& base = latest;
        const FileVersionNumbers baseNumbers = CentralTransfer::versionNumbers(base);
        const FileVersionNumbers next{baseNumbers.first, baseNumbers.second + 1};
        const EpisodeGUID episode = GUIDvalue::generate();
        // Version n + 1 adds the stream named n: the count of increments of a whole history, and still right in a
        // history that was shrunk.
        const AString streamName = AString::format("%u", baseNumbers.second);
        const std::string elements = writeElementStream(m_document, ids);
        const std::uint32_t elementCount = static_cast<std::uint32_t>(ids.size());

        ModelAccessProvider& channel = *provider();
        channel.beginWriteData(&baseNumbers, &base.episode, &next, CentralTransfer::synchronizedKeys, nullptr);
        try {
            CentralTransfer::writeStream(channel, DataKey(DataKeyType::DocumentSettings), "",
                                         CentralTransfer::settingsOf(m_document), 1);
            CentralTransfer::writeStream(channel, DataKey(DataKeyType::Worksets), "",
                                         CentralTransfer::worksetsOf(m_document), 1);
            CentralTransfer::writeStream(channel, DataKey(DataKeyType::ElementStreams), streamName, elements,
                                         elementCount);
            ElementStamps stamps;
            for (ElementId id : ids)
                (state.unsentAdded.contains(id) ? stamps.added : stamps.changed).push_back(id);
            channel.setElementStamps(std::move(stamps));
            channel.endWriteData(&next, &episode, options.comment, false);
        } catch (...) {
            channel.abortWriteData();
            throw;
        }
        const EpisodeId episodeId = history.addEpisode(episode, state.user);
        history.getIncrementTable().add({next, episodeId, {{streamName.utf8(), elementCount}}});
        elementHistoryOf(m_document).endEpisode(episodeId);
        state.worksetsSeen = m_document.service<Worksets>().names();
        state.sentSinceSave.insert(ids.begin(), ids.end());
        state.streamsSinceSave.push_back(elements);
        state.unsent.clear();
        state.unsentAdded.clear();
    });
    if (!sent)
        return false;
    if (refusal) {
        postRefusal(*refusal, refusedFor);
        return false;
    }
    const bool relinquished = withRetries([&] {
        m_store->relinquish(state.user, options.keepWorksets);
        state.borrowed.clear();
        refreshOwners();
    });
    return noteWhatWasSent() && relinquished;
}

bool WorksharingSession::relinquishAll()
{
    // What was changed and not yet sent stays this user's, element by element even where a workset gave it: whoever
    // took it now would have their change overwritten by the synchronise, or overwrite this one.
    // What it changed without holding, it cannot keep: another may hold that now.
    const LocalCopyState& state = localCopy();
    const Arr<ElementId> unheld = changedWithoutHolding();
    Arr<ElementId> changed;
    std::ranges::copy_if(state.unsent, std::back_inserter(changed), [&](ElementId id) {
        return !state.unsentAdded.contains(id) && std::ranges::find(unheld, id) == unheld.end();
    });
    return giveBack(changed);
}

bool WorksharingSession::giveBack(const Arr<ElementId>& keep)
{
    LocalCopyState& state = localCopy();
    return withRetries([&] {
        m_store->relinquish(state.user, false, keep);
        // What another holds already is not kept, though the copy changed it: it is asked for when it is sent.
        state.borrowed = Set<ElementId>(keep.begin(), keep.end());
        forgetWhatItNoLongerHolds();
        refreshOwners();
    });
}

} // namespace tlv
