/*
 * Turns directed segments in any order into closed loops. Chains are taken out one at a time by
 * matching an end to a start, then stripped of the points where they run straight on, and a loop
 * is kept when at least three corners remain.
 */
#include "Loops.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr double joinTolerance = 1e-7;

Loop cornersOf(const Loop& loop)
{
    Loop corners;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const XYZ& before = loop[(i + loop.size() - 1) % loop.size()];
        const XYZ& after = loop[(i + 1) % loop.size()];
        if (!vecsAreParallel(loop[i] - before, after - loop[i]))
            corners.push_back(loop[i]);
    }
    return corners;
}

/// Takes one chain out of `segments`; empty when it does not close.
Loop takeLoop(std::vector<Segment>& segments)
{
    Loop loop;
    for (auto next = segments.begin(); next != segments.end();) {
        loop.push_back(next->start);
        // Copied first, because the erase invalidates `next` and the segment it refers to.
        const XYZ tip = next->end;
        segments.erase(next);
        if (vecAlmostEqual(tip, loop.front(), joinTolerance))
            return loop;
        next = std::find_if(segments.begin(), segments.end(),
                            [&](const Segment& segment) { return vecAlmostEqual(segment.start, tip, joinTolerance); });
    }
    return {};
}

} // namespace

std::vector<Loop> chainIntoLoops(std::vector<Segment> segments)
{
    // A segment this short would close on itself at once, as a loop of one point.
    std::erase_if(segments, [](const Segment& segment) { return segment.length() <= joinTolerance; });
    std::vector<Loop> loops;
    while (!segments.empty()) {
        // takeLoop erases at least one segment a call, so this ends even when no chain closes; an
        // unclosed chain comes back empty and is dropped here.
        if (Loop loop = cornersOf(takeLoop(segments)); loop.size() >= 3)
            loops.push_back(std::move(loop));
    }
    return loops;
}

} // namespace tlv
