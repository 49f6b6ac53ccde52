#include "SceneBatches.h"

#include "DrawKernel/Nodes/GElementGroup.h"
#include "DrawKernel/Nodes/GVisitor.h"
#include "ShapeKit/SpatialSplit.h"
#include "Tessellator.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace tlv {

namespace {

/// Small enough to upload again while an element is dragged, large enough for draw calls to cost nothing.
constexpr std::size_t chunkCapacity = 512;

Stratum stratumOf(const GRep& rep)
{
    const auto isControl = [](const GNodePtr& node) { return node->hasFlag(GNodeFlag::Control); };
    if (rep.hasFlag(GNodeFlag::Control) || std::ranges::any_of(rep.subNodes(), isControl))
        return Stratum::Controls;
    return rep.getObjectType() == GObjectType::Annotation ? Stratum::Annotation : Stratum::Model;
}

/// Finds graphics that keep their size on the screen, and so may reach beyond the element's outline.
class PixelSizedFinder final : public GVisitor {
public:
    bool found = false;

private:
    bool enter(const GNode& node, const GContext&) override
    {
        found = found || node.getGNodeType() == GNodeType::Point || node.getGNodeType() == GNodeType::Text;
        return !found;
    }
};

bool isSizedInPixels(const GNode& node)
{
    PixelSizedFinder finder;
    finder.traverse(node);
    return finder.found;
}

const GElementGroup* asGroup(const GRepPtr& rep)
{
    return rep && rep->hasFlag(GNodeFlag::HighlightOnly) ? rep->as<GElementGroup>() : nullptr;
}

void giveMark(Mark mark, SceneChunk& chunk, SceneChunk::Member& member)
{
    member.marks |= 1 << int(mark);
    chunk.marks.set(std::size_t(mark));
}

} // namespace

struct SceneBatches::Arrival {
    ElementId id;
    const GSceneEntry* entry;
    XYZ center;
};

SceneBatches::SceneBatches(Gl& gl, GlyphAtlas& atlas, const GScene& scene) : m_gl(gl), m_atlas(atlas)
{
    observe(&scene);
}

// The device is left alone here, as its context need not be current.
void SceneBatches::onEntryChanged(ElementId id, const GSceneEntry* before, const GSceneEntry* after)
{
    if (m_startOver)
        return;
    m_marksAreStale = m_marksAreStale || (before && asGroup(before->rep));
    addDamage(before);
    addDamage(after);
    if (const auto place = m_places.find(id); place != m_places.end()) {
        SceneChunk& chunk = *place->second.chunk;
        const bool stays = after && stratumOf(*after->rep) == chunk.stratum;
        chunk.members[place->second.index].rep = stays ? after->rep : nullptr;
        chunk.isStale = true;
        if (stays)
            return;
        m_places.erase(place);
    }
    if (after)
        m_arrivals.insert(id);
    else
        m_arrivals.erase(id);
}

void SceneBatches::addDamage(const GSceneEntry* entry)
{
    if (!entry || stratumOf(*entry->rep) == Stratum::Controls)
        return;
    m_damage.add(entry->outline);
    m_damageIsUnbounded = m_damageIsUnbounded || entry->outline.isEmpty() || isSizedInPixels(*entry->rep);
}

SceneBatches::Changes SceneBatches::catchUp()
{
    Changes changes{m_startOver, m_startOver};
    m_damageIsUnbounded = m_damageIsUnbounded || m_startOver;
    if (m_startOver)
        startOver();
    if (!m_arrivals.empty()) {
        placeArrivals();
        m_marksAreStale = true;
    }

    for (const auto& chunk : m_chunks) {
        if (!chunk->isStale)
            continue;
        (chunk->stratum == Stratum::Controls ? changes.controls : changes.drawing) = true;
        rebuild(*chunk);
    }
    if (changes.drawing && !m_damageIsUnbounded)
        changes.damage = m_damage;
    m_damage = {};
    m_damageIsUnbounded = false;
    std::erase_if(m_chunks, [](const auto& chunk) { return chunk->members.empty(); });

    if (std::exchange(m_marksAreStale, false)) {
        for (std::size_t mark = 0; mark < highlightCount; ++mark)
            setMarked(Mark(mark), std::move(m_marked[mark]));
    }
    return changes;
}

void SceneBatches::startOver()
{
    m_startOver = false;
    m_chunks.clear();
    m_places.clear();
    m_arrivals.clear();
    for (const auto& [id, entry] : observedScene()->entries())
        m_arrivals.insert(id);
}

void SceneBatches::placeArrivals()
{
    Map<Stratum, Arr<Arrival>> byStratum;
    for (const ElementId id : std::exchange(m_arrivals, {})) {
        const GSceneEntry* entry = observedScene()->find(id);
        byStratum[stratumOf(*entry->rep)].push_back({id, entry, entry->outline.center()});
    }
    for (auto& [stratum, arrivals] : byStratum)
        distribute(arrivals, stratum);
}

/// Halves the arrivals across their longest extent until they fit into chunks.
void SceneBatches::distribute(std::span<Arrival> arrivals, Stratum stratum)
{
    if (arrivals.size() <= chunkCapacity) {
        SceneChunk& chunk = chunkWithRoom(stratum, arrivals.size());
        for (const Arrival& arrival : arrivals) {
            chunk.members.push_back({arrival.id, arrival.entry->rep});
            if (const std::optional<Mark> mark = modeMarkOf(arrival.id))
                giveMark(*mark, chunk, chunk.members.back());
        }
        chunk.isStale = true;
        return;
    }

    const std::size_t half = halveAcrossLongestExtent(arrivals);
    distribute(arrivals.first(half), stratum);
    distribute(arrivals.subspan(half), stratum);
}

SceneChunk& SceneBatches::chunkWithRoom(Stratum stratum, std::size_t room)
{
    const auto newest =
        std::find_if(m_chunks.rbegin(), m_chunks.rend(), [&](const auto& chunk) { return chunk->stratum == stratum; });
    if (newest != m_chunks.rend() && (*newest)->members.size() + room <= chunkCapacity)
        return **newest;
    // Few elements will show their edges at once, and may be large: a viewport holds a whole view.
    const bool isSmallScene = observedScene()->entries().size() <= chunkCapacity;
    return *m_chunks.emplace_back(new SceneChunk{.stratum = stratum, .hasEdges = isSmallScene});
}

void SceneBatches::rebuild(SceneChunk& chunk)
{
    std::erase_if(chunk.members, [](const SceneChunk::Member& member) { return !member.rep; });
    chunk.outline = {};
    for (SceneChunk::Member& member : chunk.members) {
        const Outline outline = member.rep->outline();
        chunk.outline.add(outline);
        member.size = float(outline.diagonal());
    }
    std::ranges::sort(chunk.members, [](const SceneChunk::Member& a, const SceneChunk::Member& b) {
        return std::tie(b.size, a.id) < std::tie(a.size, b.id);
    });
    chunk.origin = chunk.outline.isEmpty() ? XYZ{} : chunk.outline.center();

    std::uint32_t index = 0;
    for (const SceneChunk::Member& member : chunk.members)
        m_places[member.id] = {&chunk, index++};
    upload(chunk);
    chunk.isStale = false;
}

void SceneBatches::upload(SceneChunk& chunk)
{
    Tessellator tessellator(m_atlas, chunk.origin, chunk.hasEdges);
    for (SceneChunk::Member& member : chunk.members) {
        member.hasHighlightOnlyParts = tessellator.add(*member.rep);
        member.ends = tessellator.counts();
    }
    chunk.batch = std::make_unique<GpuBatch>(m_gl, tessellator.primitives());
    m_uploadCount += chunk.members.size();
}

const GpuBatch& SceneBatches::batchOf(SceneChunk& chunk, Layer layer)
{
    if (layer == Layer::Edges && !std::exchange(chunk.hasEdges, true))
        upload(chunk);
    return *chunk.batch;
}

void SceneBatches::takeFromAll(Mark mark)
{
    for (const auto& chunk : m_chunks) {
        if (!chunk->marks[std::size_t(mark)])
            continue;
        chunk->marks.reset(std::size_t(mark));
        for (SceneChunk::Member& member : chunk->members)
            member.marks &= ~(1 << int(mark));
    }
}

std::optional<Mark> SceneBatches::modeMarkOf(ElementId id) const
{
    const std::optional<Mark>* own = findValue(m_modeMarks, id);
    return own ? *own : m_othersMark;
}

bool SceneBatches::clearModeMarks(std::optional<Mark> others)
{
    const bool changed = hasModeMarks() || others;
    takeFromAll(Mark::Faint);
    takeFromAll(Mark::Overridden);
    m_modeMarks.clear();
    m_othersMark = others;
    if (!others)
        return changed;
    for (const auto& chunk : m_chunks) {
        for (SceneChunk::Member& member : chunk->members)
            giveMark(*others, *chunk, member);
    }
    return changed;
}

bool SceneBatches::setModeMark(const Arr<ElementId>& ids, std::optional<Mark> mark, std::optional<Outline>& damage)
{
    bool changed = false;
    for (const ElementId id : ids) {
        const std::optional<Mark> old = modeMarkOf(id);
        if (old == mark)
            continue;
        changed = true;
        if (mark == m_othersMark)
            m_modeMarks.erase(id);
        else
            m_modeMarks[id] = mark;
        const Place* place = findValue(m_places, id);
        if (!place)
            continue;
        SceneChunk::Member& member = place->chunk->members[place->index];
        if (old)
            member.marks &= ~(1 << int(*old));
        if (mark)
            giveMark(*mark, *place->chunk, member);
        if (damage && member.rep && !isSizedInPixels(*member.rep))
            damage->add(member.rep->outline());
        else
            damage.reset();
    }
    return changed;
}

void SceneBatches::setMarked(Mark mark, Arr<ElementId> ids)
{
    takeFromAll(mark);
    m_marked[std::size_t(mark)] = std::move(ids);
    for (const ElementId id : marked(mark)) {
        const SceneChunk::Member* member = apply(mark, id);
        if (const auto* group = member && member->hasHighlightOnlyParts ? asGroup(member->rep) : nullptr) {
            for (const ElementId inGroup : group->memberIds())
                apply(mark, inGroup);
        }
    }
}

const SceneChunk::Member* SceneBatches::apply(Mark mark, ElementId id)
{
    const Place* place = findValue(m_places, id);
    if (!place)
        return nullptr;
    SceneChunk::Member& member = place->chunk->members[place->index];
    giveMark(mark, *place->chunk, member);
    return &member;
}

} // namespace tlv
