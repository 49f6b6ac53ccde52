#pragma once

#include "Bedrock/Core/ScopedValue.h"

#include <cstdint>

namespace tlv {

enum class ForeignFilePolicy { Open = 0, Refuse = 1, Ask = 2 };

/// What becomes of a workshared model that is opened: a document without worksharing has nothing to detach.
enum class DetachFromCentral { Keep = 0, Detach = 1, DetachWithoutWorksets = 2 };

/// The bits of `DocumentLoadStoreOptions::flags`.
namespace LoadStoreFlags {
/// A test opens or saves as the user would, but nobody watches: the recent files are left as they are, and a save
/// replaces its target without asking.
inline constexpr std::uint32_t Unattended = 0x200;
} // namespace LoadStoreFlags

/// How the load or save that is under way was asked for.
struct DocumentLoadStoreOptions {
    /// An add-in drives the operation: problems are thrown to it instead of being shown.
    bool isForAPI = false;
    /// Counts only for an add-in; the user is always asked.
    ForeignFilePolicy foreignFilePolicy = ForeignFilePolicy::Ask;
    /// A detached model is a new, untitled document that no longer works with others.
    DetachFromCentral detachFromCentral = DetachFromCentral::Keep;
    /// Of `LoadStoreFlags`.
    std::uint32_t flags = 0;
};

const DocumentLoadStoreOptions& getLoadStoreOptions_();
inline bool isUnattendedLoadOrStore()
{
    return (getLoadStoreOptions_().flags & LoadStoreFlags::Unattended) != 0;
}
/// The options hold for as long as the answer is kept.
ScopedValue<DocumentLoadStoreOptions> temporarilySetLoadStoreOptions_(const DocumentLoadStoreOptions& options);

} // namespace tlv
