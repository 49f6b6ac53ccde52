/*
 * Walks outward from one wall through the joins at both ends of each wall it meets and wraps the
 * picks in a single candidate.
 */
#include "WallChain.h"

#include "SnagLib/GenericCandidate.h"
#include "TalvoDB/Building/Wall.h"

namespace tlv {

OwnerArr<GenericCandidate> getWallChainCandidates(const Wall& wall)
{
    Arr<Pick> picks;
    // Holds the walls already queued, so a closed loop of walls ends and each wall is picked once.
    HashSet<const Wall*> reached{&wall};
    for (Arr<const Wall*> pending{&wall}; !pending.empty();) {
        const Wall& link = *pending.back();
        pending.pop_back();
        picks.emplace_back(link.getId());
        for (const Wall::End end : {Wall::AtStart, Wall::AtEnd}) {
            if (const Wall* joined = link.getJoinedWall(end); joined && reached.insert(joined).second)
                pending.push_back(joined);
        }
    }

    OwnerArr<GenericCandidate> candidates;
    if (picks.size() > 1)
        candidates.push_back(std::make_unique<PickChainCand>(std::move(picks)));
    return candidates;
}

} // namespace tlv
