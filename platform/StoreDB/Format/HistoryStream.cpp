/*
 * Saves a document's history and restores it, with the same `visitFields` calls serving both
 * directions. Both functions must therefore visit the fields in one order: format, `ownEpisodes`,
 * the episodes if that flag is set, then the elements. The strict visitors turn an unsound value
 * into an exception.
 */
#include "HistoryStream.h"

#include "StoreDB/Format/StrictFields.h"
#include "StoreDB/Worksharing/LocalCopy.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"
#include "TalvoDB/Worksharing/ElementHistory.h"

namespace tlv {
namespace {

constexpr std::int64_t historyFormat = 1;

} // namespace

std::string writeHistoryStream(const ADocument& document)
{
    DocumentHistory& episodes = *DocumentHistoryAccess(document).ptr();
    ElementHistory& elements = elementHistoryOf(document);
    bool ownEpisodes = !findLocalCopy(document);
    // For a local copy, episodes alone do not count: without element history the result is empty.
    if (elements.isEmpty() && (!ownEpisodes || episodes.getAllEpisodeIds(nullptr, true).empty()))
        return {};
    std::string bytes;
    Strict<FieldWriter> writer(bytes);
    std::int64_t format = historyFormat;
    writer("format", format);
    writer("ownEpisodes", ownEpisodes);
    if (ownEpisodes)
        episodes.visitFields(writer);
    elements.visitFields(writer);
    return bytes;
}

void readHistoryStream(std::string_view bytes, ADocument& document)
{
    Strict<FieldReader> reader(bytes);
    std::int64_t format = 0;
    reader("format", format);
    reader.require(format == historyFormat, "format");
    bool ownEpisodes = false;
    reader("ownEpisodes", ownEpisodes);
    // Held apart until the end check passes, so a failed read leaves the document's own episodes
    // unchanged.
    DocumentHistory episodes;
    if (ownEpisodes)
        episodes.visitFields(reader);
    // A stream that is not sound fails the whole document, which nobody has seen yet.
    elementHistoryOf(document).visitFields(reader);
    reader.require(reader.atEnd(), "end");
    if (ownEpisodes)
        *DocumentHistoryAccess(document).ptr() = std::move(episodes);
}

} // namespace tlv
