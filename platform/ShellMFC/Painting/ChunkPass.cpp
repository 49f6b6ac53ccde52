/*
 * Draws those elements of one stratum that pass a filter on their marks. The constructor does the
 * choosing once: it leaves out chunks that are hidden or out of sight, gathers the fitting members
 * of the others into stretches and judges whether lines crowd the window. Each draw then turns the
 * stretches into vertex runs for a layer, cut short where members become too small to matter. This
 * relies on the members of a chunk being sorted from large to small.
 */
#include "ChunkPass.h"

#include "DrawKernel/View/Drawer.h"
#include "DrawKernel/View/GView.h"
#include "ShellMFC/Painting/DrawAnalytics.h"

#include <algorithm>
#include <utility>

namespace tlv {

namespace {

/// With more segments than this in sight, the window is more line than face.
constexpr std::size_t crowdOfSegments = 40'000;
/// In a crowd, an element has edges once it is this many pixels across.
constexpr double pixelsForEdges = 28;

// One bit for each mark at its enum value, to be compared with the marks of chunks and members:
// values 0 and 2 give 5.
unsigned maskOf(std::initializer_list<Mark> marks)
{
    unsigned mask = 0;
    for (const Mark mark : marks)
        mask |= 1u << int(mark);
    return mask;
}

} // namespace

ChunkPass::ChunkPass(BatchPainter& painter, const GView& view, SceneBatches& batches, Stratum stratum,
                     const Filter& filter, const HashSet<const SceneChunk*>* hidden)
    : m_painter(painter), m_view(view), m_batches(batches), m_stratum(stratum)
{
    const unsigned wanted = maskOf(filter.with);
    const unsigned tested = wanted | maskOf(filter.without);
    const unsigned highlights = maskOf({Mark::Selected, Mark::Preselected});
    std::size_t lineVertices = 0;

    for (const auto& chunk : batches.chunks()) {
        const auto present = unsigned(chunk->marks.to_ulong());
        if (chunk->stratum != stratum || (present & wanted) != wanted)
            continue;
        if (stratum != Stratum::Controls && !painter.sees(chunk->outline))
            continue;
        if (hidden && hidden->contains(chunk.get()))
            continue;

        Arr<Stretch> stretches;
        // None of the tested marks occurs in the chunk, so nothing can be wanted or ruled out and
        // all its members go in as one stretch.
        if ((present & tested) == 0)
            stretches.push_back({0, chunk->members.size()});
        for (std::size_t i = 0; (present & tested) != 0 && i < chunk->members.size(); ++i) {
            const SceneChunk::Member& member = chunk->members[i];
            // A framed element shows a highlight by its frame alone, the picture within it as it is.
            const bool framed =
                member.ownsPiece() || (member.hasHighlightOnlyParts && member.rep->hasRepFlag(GRepFlag::Framed));
            // Every wanted mark must be there and no unwanted one. For a framed element the
            // highlight bits are dropped first, so it fails a pass that wants Selected and stays
            // in one that excludes it.
            if ((unsigned(member.marks) & (framed ? ~highlights : ~0u) & tested) != wanted)
                continue;
            // Neighbours share a stretch: members 2, 3 and 5 give 2 to 4 and 5 to 6, with the end
            // left out.
            if (stretches.empty() || stretches.back().end != i)
                stretches.push_back({i, i});
            ++stretches.back().end;
        }

        for (const Stretch stretch : stretches) {
            for (const Layer layer : {Layer::Edges, Layer::Curves}) {
                const GpuBatch::Run run = runOf(*chunk, stretch, layer);
                lineVertices += run.end - run.begin;
            }
        }
        // Whether lines are crowded is a matter of the whole window, even where only part of it is drawn.
        const bool sizedInPixels = chunk->count(Layer::Glyphs) > 0 || chunk->count(Layer::Markers) > 0;
        if (sizedInPixels || painter.reaches(chunk->outline))
            m_visible.push_back({chunk.get(), std::move(stretches)});
    }
    // A segment has two vertices, so the crowd begins above 80,000 of them.
    m_crowded = lineVertices > 2 * crowdOfSegments;
}

void ChunkPass::draw(std::initializer_list<Layer> layers, Look look) const
{
    look.hairlines = m_crowded;
    look.clipped = m_stratum == Stratum::Model;
    look.depthTested = look.depthTested && m_stratum == Stratum::Model;

    Arr<GpuBatch::Run> runs;
    for (const Layer layer : layers) {
        bool prepared = false;
        for (const auto& [chunk, stretches] : m_visible) {
            // Markers and glyphs keep their size in pixels however small their element.
            const bool sized = layer != Layer::Markers && layer != Layer::Glyphs;
            const std::size_t large = sized ? membersLargeEnough(*chunk) : chunk->members.size();
            // Both limits are counts from the front of the same sorted members, so the smaller one
            // satisfies both.
            const std::size_t limit = std::min(layer == Layer::Edges ? membersWithEdges(*chunk) : large, large);
            runs.clear();
            for (const Stretch stretch : stretches) {
                if (layer == Layer::Faces && stretch.end > large)
                    DrawAnalytics::countTinyMembers(int(stretch.end - std::max(stretch.begin, large)));
                // A stretch wholly past the limit comes out empty or reversed and is dropped
                // below: 50 to 80 with a limit of 40 becomes 50 to 40.
                const GpuBatch::Run run = runOf(*chunk, {stretch.begin, std::min(stretch.end, limit)}, layer);
                if (run.begin < run.end)
                    runs.push_back(run);
            }
            if (runs.empty())
                continue;
            // The painter is set up at the first chunk with something to draw, so an empty layer
            // costs no change of state.
            if (!std::exchange(prepared, true))
                m_painter.use(layer, look);
            m_painter.draw(m_batches.batchOf(*chunk, layer), chunk->origin, runs);
        }
    }
}

GpuBatch::Run ChunkPass::runOf(const SceneChunk& chunk, Stretch stretch, Layer layer)
{
    // Each member stores where its vertices end, and the next one begins there. With ends of 30,
    // 30 and 48, the stretch 1 to 3 gives the run 30 to 48, and member 1 has no vertices.
    const auto startOf = [&](std::size_t member) { return member == 0 ? 0 : chunk.members[member - 1].ends[layer]; };
    return {startOf(stretch.begin), startOf(stretch.end)};
}

double ChunkPass::pixelSizeNear(const SceneChunk& chunk) const
{
    // Steps from the origin towards the viewer by half the diagonal. In perspective a pixel covers
    // less there, so the size tests err towards keeping a member.
    const XYZ nearest = chunk.origin + m_view.getTrf().zAxis * (chunk.outline.diagonal() / 2);
    return m_view.pixelSizeAt(nearest);
}

std::size_t ChunkPass::membersLargeEnough(const SceneChunk& chunk) const
{
    if (g_DEBUG_drawVerySmallObjects != 0 || m_stratum != Stratum::Model)
        return chunk.members.size();
    const double pixel = pixelSizeNear(chunk);
    const auto isLarge = [pixel](const SceneChunk::Member& member) { return member.size >= pixel; };
    // The binary search needs the descending order: sizes 9, 4 and 1 with a pixel of 2 give 2
    // members.
    return std::size_t(std::ranges::partition_point(chunk.members, isLarge) - chunk.members.begin());
}

std::size_t ChunkPass::membersWithEdges(const SceneChunk& chunk) const
{
    if (!m_crowded)
        return chunk.members.size();
    // With a pixel size of 0.1 near the chunk, members below 2.8 lose their edges.
    const double smallest = pixelsForEdges * pixelSizeNear(chunk);
    const auto isLarge = [smallest](const SceneChunk::Member& member) { return member.size >= smallest; };
    return std::size_t(std::ranges::partition_point(chunk.members, isLarge) - chunk.members.begin());
}

} // namespace tlv
