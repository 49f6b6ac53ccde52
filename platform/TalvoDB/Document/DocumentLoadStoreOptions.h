#pragma once

#include "Bedrock/Core/ScopedValue.h"

namespace tlv {

enum class ForeignFilePolicy { Open = 0, Refuse = 1, Ask = 2 };

/// What becomes of a workshared model that is opened: a document without worksharing has nothing to detach.
enum class DetachFromCentral { Keep = 0, Detach = 1, DetachWithoutWorksets = 2 };

/// How the load or save that is under way was asked for.
struct DocumentLoadStoreOptions {
    /// An add-in drives the operation: problems are thrown to it instead of being shown.
    bool isForAPI = false;
    /// Counts only for an add-in; the user is always asked.
    ForeignFilePolicy foreignFilePolicy = ForeignFilePolicy::Ask;
    /// A detached model is a new, untitled document that no longer works with others.
    DetachFromCentral detachFromCentral = DetachFromCentral::Keep;
};

const DocumentLoadStoreOptions& getLoadStoreOptions_();
/// The options hold for as long as the answer is kept.
ScopedValue<DocumentLoadStoreOptions> temporarilySetLoadStoreOptions_(const DocumentLoadStoreOptions& options);

} // namespace tlv
