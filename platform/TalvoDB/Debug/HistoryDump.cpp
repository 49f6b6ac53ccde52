/*
 * Writes out what a document's history knows of deleted elements, and finds the live elements an
 * episode touched in the host and in the loaded models. Graveyard records reach the output through
 * one writer, either directly by id or as a callback handed to the history's visitors. The search
 * across documents matches episodes by GUID and then works with each document's own episode id.
 */
#include "HistoryDump.h"

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Links/ContentDocuments.h"
#include "TalvoDB/Links/LinkedModels.h"
#include "TalvoDB/Worksharing/ElementHistory.h"

namespace tlv {
namespace {

// Joins the names of the set bits in the order of the table: Created and Deleted together give
// "created+deleted", and no bit gives an empty text.
AString usageText(EpisodeUsage::Bits usage)
{
    constexpr std::pair<EpisodeUsage::Bits, const char*> names[] = {
        {EpisodeUsage::Created, "created"}, {EpisodeUsage::Changed, "changed"}, {EpisodeUsage::Deleted, "deleted"}};
    AString text;
    for (const auto& [bit, name] : names) {
        if (usage & bit)
            text += AString(text.empty() ? "" : "+") + AString(name);
    }
    return text;
}

AString episodeText(EpisodeId episode)
{
    return episode == 0 ? AString("the episode under way") : AString::format("episode %I64d", episode);
}

void writeGraveyardRec(ADumpContext& output, const ADocument& document, const GraveyardRec& rec)
{
    output.printf("GraveyardRec %I64d %s \"%s\": category %I64d, partition %I64d, deleted in %s\n", rec.id,
                  rec.className, rec.name, rec.category, rec.partition, episodeText(rec.deletedIn));
    // Indents the episode line below the record until the function returns.
    const ADumpContext::IndentScope indent(output);
    AString episodes;
    for (const ElementEpisode& entry : elementHistoryOf(document).episodesOf(ElementId(rec.id)))
        episodes += AString(episodes.empty() ? "" : ", ") + episodeText(entry.episode) + " " + usageText(entry.usage);
    output.printf("Episodes: %s\n", episodes);
}

// The history also names elements that have since been deleted. Those are dropped, so callers may
// look up each id that is left.
Arr<ElementId> liveElementsOfEpisode(const ADocument& document, EpisodeId episode)
{
    Arr<ElementId> ids = elementHistoryOf(document).elementsOfEpisode(episode);
    std::erase_if(ids, [&](ElementId id) { return !document.isElementValid(id); });
    return ids;
}

} // namespace

void dumpGraveyardRec(ADumpContext& output, const ADocument& document, std::int64_t id)
{
    if (const GraveyardRec* rec = elementHistoryOf(document).graveyardRec(ElementId(id)))
        writeGraveyardRec(output, document, *rec);
    else
        output.printf("No graveyard record of element %I64d.\n", id);
}

void dumpGraveyardRecsWithEpisode(const ADocument& document, EpisodeId episode,
                                  const std::function<void(const GraveyardRec&)>& visit)
{
    elementHistoryOf(document).visitGraveyardRecsWithEpisode(episode, visit);
}

void dumpGraveyardRecsWithPartition(ADumpContext& output, const ADocument& document, std::int64_t partition)
{
    elementHistoryOf(document).visitGraveyardRecsWithPartition(partition, makeGraveyardDumpCB(output, document));
}

// The callback keeps references to `output` and `document`, so both must outlive it.
std::function<void(const GraveyardRec&)> makeGraveyardDumpCB(ADumpContext& output, const ADocument& document)
{
    return [&output, &document](const GraveyardRec& rec) { writeGraveyardRec(output, document, rec); };
}

void visitContent4Episode(
    const ADocument& host, const Episode& episode,
    const std::function<void(const GUIDvalue&, const ADocument&, EpisodeId, const Arr<ElementId>&)>& visit)
{
    visit(GUIDvalue(), host, episode.id, liveElementsOfEpisode(host, episode.id));
    Map<GUIDvalue, std::pair<const ADocument*, EpisodeId>> loaded;
    for (const auto& [path, document] : LinkedModels::get().loaded()) {
        // The host has been visited already, and an entry without a document has nothing to
        // search.
        if (!document || document == &host)
            continue;
        const DocumentHistory& history = *DocumentHistoryAccess(*document).ptr();
        for (const EpisodeId id : history.getAllEpisodeIds(nullptr, true)) {
            // Episode ids count only within their own document: the host's episode 7 may be 3 in a
            // model. The GUID decides the match, and the model's own id is what `visit` later
            // receives.
            if (history.getEpisode(id)->guid == episode.guid)
                loaded.emplace(ContentDocuments::guidOf(*document), std::pair(document, id));
        }
    }
    // Visiting waits until the map is full, which gives the order by GUID instead of the order of
    // loading.
    for (const auto& [guid, found] : loaded)
        visit(guid, *found.first, found.second, liveElementsOfEpisode(*found.first, found.second));
}

} // namespace tlv
