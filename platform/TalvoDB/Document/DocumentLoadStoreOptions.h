#pragma once

#include "Bedrock/Core/ScopedValue.h"

namespace tlv {

enum class ForeignFilePolicy { Open = 0, Refuse = 1, Ask = 2 };

/// How the load or save that is under way was asked for.
struct DocumentLoadStoreOptions {
    /// An add-in drives the operation: problems are thrown to it instead of being shown.
    bool isForAPI = false;
    /// Counts only for an add-in; the user is always asked.
    ForeignFilePolicy foreignFilePolicy = ForeignFilePolicy::Ask;
};

const DocumentLoadStoreOptions& getLoadStoreOptions_();
/// The options hold for as long as the answer is kept.
ScopedValue<DocumentLoadStoreOptions> temporarilySetLoadStoreOptions_(const DocumentLoadStoreOptions& options);

} // namespace tlv
