#pragma once

namespace tlv {

struct DeletionPlan;

/// After the deletion, and within its transaction: tells what became of the pinned, locked and grouped elements.
void postLockFailures(const DeletionPlan& plan);

/// The part of that about pinned and locked elements, which is all there is to say when no element was deleted.
void postPinnedElementFailures(const DeletionPlan& plan);

} // namespace tlv
