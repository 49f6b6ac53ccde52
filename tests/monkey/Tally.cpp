/*
 * Prints the tally as padded columns on standard output.
 */
#include "Tally.h"

#include <cstdio>

namespace tlv {

void Tally::print() const
{
    for (const auto& [what, count] : m_counts)
        std::printf("%-8s %-48s %7d\n", what.first.c_str(), what.second.c_str(), count);
    // An abort later in the process would lose lines still buffered.
    std::fflush(stdout);
}

} // namespace tlv
