#include "SceneBatches.h"

#include "DrawKernel/Nodes/GElementGroup.h"
#include "DrawKernel/Nodes/GLinkedModel.h"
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

const GElementGroup* asGroup(const GRepPtr& rep)
{
    return rep && rep->hasFlag(GNodeFlag::HighlightOnly) ? rep->as<GElementGroup>() : nullptr;
}

void giveMark(Mark mark, SceneChunk& chunk, SceneChunk::Member& member)
{
    member.marks |= 1 << int(mark);
    chunk.marks.set(std::size_t(mark));
}

bool isDrawnInPieces(const GRep& rep)
{
    return !linkedModelsMakingUp(rep).empty();
}

} // namespace

const GNode& SceneChunk::Member::graphics() const
{
    if (piece)
        return *piece;
    return *rep;
}

const GContext& SceneChunk::Member::context() const
{
    static const GContext whole;
    return piece ? *pieceContext : whole;
}

Outline SceneChunk::Member::outline() const
{
    return piece ? piece->outline().transformed(pieceContext->trf) : rep->outline();
}

struct SceneBatches::Arrival {
    ElementId id;
    const GSceneEntry* entry;
    XYZ center;
    const GLinkedElement* piece = nullptr;
    std::shared_ptr<const GContext> pieceContext;
    std::uint32_t pieceOrder = 0;
};

template <class Visit>
void SceneBatches::forEachMemberOf(ElementId id, Visit visit)
{
    if (const Place* place = findValue(m_places, id)) {
        visit(*place->chunk, place->chunk->members[place->index]);
    } else if (const Arr<Place>* pieces = findValue(m_piecePlaces, id)) {
        for (const Place& piece : *pieces)
            visit(*piece.chunk, piece.chunk->members[piece.index]);
    }
}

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
    if (const auto place = m_places.find(id); place != m_places.end()) {
        SceneChunk& chunk = *place->second.chunk;
        const bool stays = after && stratumOf(*after->rep) == chunk.stratum && !isDrawnInPieces(*after->rep);
        chunk.members[place->second.index].rep = stays ? after->rep : nullptr;
        chunk.isStale = true;
        if (stays)
            return;
        m_places.erase(place);
    } else if (const auto pieces = m_piecePlaces.find(id); pieces != m_piecePlaces.end()) {
        // Pieces arrive anew, as a changed linked model is other graphics throughout.
        for (const Place& piece : pieces->second) {
            piece.chunk->members[piece.index].rep = nullptr;
            piece.chunk->isStale = true;
        }
        m_pieceCount -= pieces->second.size();
        m_piecePlaces.erase(pieces);
    }
    if (after)
        m_arrivals.insert(id);
    else
        m_arrivals.erase(id);
}

SceneBatches::Changes SceneBatches::catchUp()
{
    Changes changes{m_startOver, m_startOver};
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
    m_piecePlaces.clear();
    m_pieceCount = 0;
    m_arrivals.clear();
    for (const auto& [id, entry] : observedScene()->entries())
        m_arrivals.insert(id);
}

void SceneBatches::placeArrivals()
{
    Map<Stratum, Arr<Arrival>> byStratum;
    std::size_t arrivalCount = 0;
    for (const ElementId id : std::exchange(m_arrivals, {})) {
        const GSceneEntry* entry = observedScene()->find(id);
        Arr<Arrival>& arrivals = byStratum[stratumOf(*entry->rep)];
        const std::size_t before = arrivals.size();
        for (const auto& [model, context] : linkedModelsMakingUp(*entry->rep)) {
            const auto shared = std::make_shared<const GContext>(context);
            for (std::uint32_t order = 0; const GLinkedElement* piece : model->elements()) {
                if (const Outline outline = piece->outline(); !outline.isEmpty())
                    arrivals.push_back({id, entry, outline.transformed(context.trf).center(), piece, shared, order});
                ++order;
            }
        }
        if (arrivals.size() == before)
            arrivals.push_back({id, entry, entry->outline.center()});
        arrivalCount += arrivals.size() - before;
    }
    m_isSmallScene = m_places.size() + m_pieceCount + arrivalCount <= chunkCapacity;
    for (auto& [stratum, arrivals] : byStratum)
        distribute(arrivals, stratum);
}

/// Halves the arrivals across their longest extent until they fit into chunks.
void SceneBatches::distribute(std::span<Arrival> arrivals, Stratum stratum)
{
    if (arrivals.size() <= chunkCapacity) {
        SceneChunk& chunk = chunkWithRoom(stratum, arrivals.size());
        for (const Arrival& arrival : arrivals) {
            chunk.members.push_back({.id = arrival.id,
                                     .rep = arrival.entry->rep,
                                     .piece = arrival.piece,
                                     .pieceContext = arrival.pieceContext,
                                     .pieceOrder = arrival.pieceOrder});
            if (const Mark* mark = findValue(m_modeMarks, arrival.id))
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
    return *m_chunks.emplace_back(new SceneChunk{.stratum = stratum, .hasEdges = m_isSmallScene});
}

void SceneBatches::rebuild(SceneChunk& chunk)
{
    std::erase_if(chunk.members, [](const SceneChunk::Member& member) { return !member.rep; });
    chunk.outline = {};
    Arr<ElementId> inPieces;
    for (SceneChunk::Member& member : chunk.members) {
        const Outline outline = member.outline();
        chunk.outline.add(outline);
        member.size = float(outline.diagonal());
        if (member.piece && !contains(inPieces, member.id))
            inPieces.push_back(member.id);
    }
    std::ranges::sort(chunk.members, [](const SceneChunk::Member& a, const SceneChunk::Member& b) {
        return std::tie(b.size, a.id, a.pieceOrder) < std::tie(a.size, b.id, b.pieceOrder);
    });
    chunk.origin = chunk.outline.isEmpty() ? XYZ{} : chunk.outline.center();

    for (const ElementId id : inPieces) {
        Arr<Place>& pieces = m_piecePlaces[id];
        m_pieceCount -= std::erase_if(pieces, [&](const Place& piece) { return piece.chunk == &chunk; });
    }
    std::uint32_t index = 0;
    for (const SceneChunk::Member& member : chunk.members) {
        const Place place{&chunk, index++};
        if (member.piece) {
            m_piecePlaces[member.id].push_back(place);
            ++m_pieceCount;
        } else {
            m_places[member.id] = place;
        }
    }
    upload(chunk);
    chunk.isStale = false;
}

void SceneBatches::upload(SceneChunk& chunk)
{
    Tessellator tessellator(m_atlas, chunk.origin, chunk.hasEdges);
    for (SceneChunk::Member& member : chunk.members) {
        member.hasHighlightOnlyParts = tessellator.add(member.graphics(), member.context());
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

bool SceneBatches::clearModeMarks()
{
    takeFromAll(Mark::Faint);
    takeFromAll(Mark::Overridden);
    return !std::exchange(m_modeMarks, {}).empty();
}

bool SceneBatches::setModeMark(const Arr<ElementId>& ids, std::optional<Mark> mark)
{
    bool changed = false;
    for (const ElementId id : ids) {
        const Mark* old = findValue(m_modeMarks, id);
        if (old ? mark == *old : !mark)
            continue;
        changed = true;
        if (old)
            forEachMemberOf(id, [&](SceneChunk&, SceneChunk::Member& member) { member.marks &= ~(1 << int(*old)); });
        if (mark) {
            m_modeMarks[id] = *mark;
            apply(*mark, id);
        } else {
            m_modeMarks.erase(id);
        }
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
    const SceneChunk::Member* first = nullptr;
    forEachMemberOf(id, [&](SceneChunk& chunk, SceneChunk::Member& member) {
        giveMark(mark, chunk, member);
        if (!first)
            first = &member;
    });
    return first;
}

} // namespace tlv
