/*
 * Looks up tile patterns by exact name in a constant table, so a pointer that it returns stays
 * valid and is not to be deleted.
 */
#include "TilePattern.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr TilePattern tilePatterns[] = {
    {"RunningBond", "pattern-running-bond-32", "pattern-running-bond-64", "pattern-running-bond-128"},
    {"StackBond", "pattern-stack-bond-32", "pattern-stack-bond-64", "pattern-stack-bond-128"},
};

} // namespace

const TilePattern* TilePattern::find(std::string_view name)
{
    const auto* found = std::ranges::find(tilePatterns, name, &TilePattern::name);
    return found == std::end(tilePatterns) ? nullptr : found;
}

} // namespace tlv
