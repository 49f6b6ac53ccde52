#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"

#include <functional>

namespace tlv {

class ADocument;
class ADumpContext;
struct GraveyardRec;

/// The element's graveyard record with its episodes, or that it has none.
void dumpGraveyardRec(ADumpContext& output, const ADocument& document, std::int64_t id);
/// Hands each record of a deleted element with the episode in its history to `visit`, ascending by id.
void dumpGraveyardRecsWithEpisode(const ADocument& document, EpisodeId episode,
                                  const std::function<void(const GraveyardRec&)>& visit);
/// Writes the records of the deleted elements that stood on the workset.
void dumpGraveyardRecsWithPartition(ADumpContext& output, const ADocument& document, std::int64_t partition);
/// What dumps each record it is handed.
std::function<void(const GraveyardRec&)> makeGraveyardDumpCB(ADumpContext& output, const ADocument& document);

/// Hands each loaded document that has the episode, the host first under the null GUID and the loaded models ordered
/// by GUID, with its live elements that have the episode in their history. A loaded model has the episode when its own
/// history holds one of the same GUID.
void visitContent4Episode(
    const ADocument& host, const Episode& episode,
    const std::function<void(const GUIDvalue&, const ADocument&, EpisodeId, const Arr<ElementId>&)>& visit);

} // namespace tlv
