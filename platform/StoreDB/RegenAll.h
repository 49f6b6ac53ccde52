#pragma once

#include "TalvoDB/Document/ProjectRef.h"
#include "TalvoDB/Transactions/TransactionOptions.h"

#include <array>

namespace tlv {

/// How a whole model is regenerated: ten flags by number, of which these have a meaning.
struct RegenAllOptions {
    enum Flag : std::size_t {
        RollBackAfter = 0,  ///< a check: what the regeneration changed is taken back
        ExpectNoChange = 1, ///< a debug warning says when the regeneration changed anything
        QuietWarnings = 3,  ///< warnings are not shown
        Lite = 5,           ///< only the elements that follow others
        UpdateViews = 6,    ///< every view is drawn again afterwards
        JournalCount = 7,   ///< a journal comment tells how many elements were regenerated
    };
    static constexpr std::size_t flagCount = 10;

    bool has(Flag flag) const { return flags[flag]; }
    RegenAllOptions& set(Flag flag, bool on = true)
    {
        flags[flag] = on;
        return *this;
    }

    std::array<bool, flagCount> flags{};
};

namespace TrustedRegenAllCommon {

/// Regenerates every element of the project's document in a transaction of its own. Answers how that transaction
/// ended, or `Error` without a document or when it could not start.
TransactionStatus regenAllCommon(const ProjectRef& project, const RegenAllOptions& options);

} // namespace TrustedRegenAllCommon
} // namespace tlv
