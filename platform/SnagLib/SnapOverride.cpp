/*
 * Holds one set of pick kinds for the whole program and, while it is not None, erases from a
 * candidate list the Cand entries that are no controls and whose pick lies outside the set.
 */
#include "SnapOverride.h"

#include "GenericCandidate.h"

namespace tlv {

namespace {

constinit GTarget overridingKinds = GTarget::None;

} // namespace

void setSnapOverride(GTarget kinds)
{
    overridingKinds = kinds;
}

void clearSnapOverride()
{
    overridingKinds = GTarget::None;
}

void removeSuppressedSnaps(OwnerArr<GenericCandidate>* candidates)
{
    if (overridingKinds == GTarget::None)
        return;
    std::erase_if(*candidates, [](const Owner<GenericCandidate>& listed) {
        const Cand* candidate = kindCast<Cand>(listed.get());
        return candidate && !candidate->isControl() && !candidate->getGPick().isInTargetSet(overridingKinds);
    });
}

} // namespace tlv
