/*
 * Keeps a scene's graphics on the device in chunks of at most 512 members, and redoes only the
 * chunks that a change touches. Scene notifications merely record what left, what arrived and
 * where it showed; catchUp then places the arrivals, rebuilds and uploads the stale chunks and
 * gives the highlights out again where needed, in that order. A place, which is a chunk and an
 * index, leads from an element to its members. An index holds until its chunk is rebuilt, so a
 * member that leaves is only emptied and keeps its slot until then.
 */
#include "SceneBatches.h"

#include "DrawKernel/Nodes/GElementGroup.h"
#include "DrawKernel/Nodes/GLinkedModel.h"
#include "DrawKernel/Nodes/GViewPicture.h"
#include "DrawKernel/Nodes/GVisitor.h"
#include "ShapeKit/SpatialSplit.h"
#include "Tessellator.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace tlv {

namespace {

/// Small enough to upload again while an element is dragged, large enough for draw calls to cost nothing.
constexpr std::size_t chunkCapacity = 512;

// A control flag on the element or on a direct sub-node outweighs the object type, so an
// annotation that holds a control goes to Controls. Nodes deeper down are not asked.
Stratum stratumOf(const GRep& rep)
{
    const auto isControl = [](const GNodePtr& node) { return node->hasFlag(GNodeFlag::Control); };
    if (rep.hasFlag(GNodeFlag::Control) || std::ranges::any_of(rep.subNodes(), isControl))
        return Stratum::Controls;
    return rep.getObjectType() == GObjectType::Annotation ? Stratum::Annotation : Stratum::Model;
}

// Null for a null `rep` too, which matters because members that own a piece of a picture hold
// none.
const GElementGroup* asGroup(const GRepPtr& rep)
{
    return rep && rep->hasFlag(GNodeFlag::HighlightOnly) ? rep->as<GElementGroup>() : nullptr;
}

// The two bits are set together, since takeFromAll skips a chunk whose own bit is clear. The
// chunk's bit may outlast the last member with the mark, as setModeMark clears only the members'
// bits.
void giveMark(Mark mark, SceneChunk& chunk, SceneChunk::Member& member)
{
    member.marks |= 1 << int(mark);
    chunk.marks.set(std::size_t(mark));
}

/// Finds graphics that keep their size on the screen, and so may reach beyond the element's outline.
class PixelSizedFinder final : public GVisitor {
public:
    explicit PixelSizedFinder(const GNode* without) : m_without(without) {}

    bool found = false;

private:
    bool enter(const GNode& node, const GContext&) override
    {
        found = found || node.getGNodeType() == GNodeType::Point || node.getGNodeType() == GNodeType::Text;
        // Once something is found, no further node is entered, as one such graphic settles the
        // answer.
        return !found && &node != m_without;
    }

    const GNode* m_without;
};

/// Leaves out `without` and what lies within it.
bool isSizedInPixels(const GNode& node, const GContext& context = {}, const GNode* without = nullptr)
{
    PixelSizedFinder finder(without);
    finder.traverse(node, context);
    return finder.found;
}

bool isDrawnInPieces(const GRep& rep)
{
    return !linkedModelsMakingUp(rep).empty() || viewPictureWithin(rep).picture;
}

/// Whether two graphics that show pictures of a view are the same but for the pictures.
bool differOnlyInPicture(const GRep& before, const PlacedViewPicture& was, const GRep& after,
                         const PlacedViewPicture& now)
{
    const std::span<const GNodePtr> old = before.subNodes(), latest = after.subNodes();
    if (old.size() != latest.size() || before.flags() != after.flags() || before.style() != after.style() ||
        before.getObjectType() != after.getObjectType() || was.context.trf != now.context.trf ||
        was.context.style != now.context.style || was.context.flags != now.context.flags)
        return false;
    for (std::size_t i = 0; i < old.size(); ++i) {
        // Sub-nodes are compared by identity, not by content. A pair may differ only where both
        // are the holders that lead to the pictures, at the same position in the two lists.
        if (old[i] != latest[i] && (old[i].get() != was.holder || latest[i].get() != now.holder))
            return false;
    }
    return true;
}

/// Calls `change(id, before, after)` for each element whose graphics differ between two pictures, with null for an
/// element that one of them lacks. Blocks that the two share are passed over.
template <class Change>
void compareBlocks(const GViewPicture& was, const GViewPicture& now, Change change)
{
    // A merge of two lists, for which blocks must be ordered by key and the ids within a block
    // must ascend. With keys 1, 3 before and 1, 2 now, the rounds take 1 from both, then 2 from
    // the new list alone and 3 from the old one alone.
    const std::span<const GPictureBlockPtr> old = was.blocks(), latest = now.blocks();
    std::size_t i = 0, j = 0;
    const auto key = [](std::span<const GPictureBlockPtr> blocks, std::size_t at) {
        // The largest value stands for a list that has run out, so no block may have it as its
        // key.
        return at < blocks.size() ? blocks[at]->key() : std::numeric_limits<std::int64_t>::max();
    };
    // Stands in for the block that one side lacks. It has no ids, so each element of the other
    // block is reported as added or removed.
    static const GPictureBlock none(0);
    while (i < old.size() || j < latest.size()) {
        const std::int64_t first = std::min(key(old, i), key(latest, j));
        const GPictureBlock& before = key(old, i) == first ? *old[i++] : none;
        const GPictureBlock& after = key(latest, j) == first ? *latest[j++] : none;
        if (&before == &after)
            continue;
        const std::span<const ElementId> beforeIds = before.ids(), afterIds = after.ids();
        const std::span<const GNodePtr> beforeNodes = before.subNodes(), afterNodes = after.subNodes();
        std::size_t b = 0, a = 0;
        while (b < beforeIds.size() || a < afterIds.size()) {
            if (a == afterIds.size() || (b < beforeIds.size() && beforeIds[b] < afterIds[a])) {
                change(beforeIds[b], &beforeNodes[b], nullptr);
                ++b;
            } else if (b == beforeIds.size() || afterIds[a] < beforeIds[b]) {
                change(afterIds[a], nullptr, &afterNodes[a]);
                ++a;
            } else {
                // The same node on both sides means an unchanged element, even though its block
                // was replaced.
                if (beforeNodes[b] != afterNodes[a])
                    change(afterIds[a], &beforeNodes[b], &afterNodes[a]);
                ++a;
                ++b;
            }
        }
    }
}

} // namespace

// Only for a member that is present: one that has left may have neither a `rep` nor a piece that
// is still kept.
const GNode& SceneChunk::Member::graphics() const
{
    if (const GNode* drawn = piece())
        return *drawn;
    return *rep;
}

// The member that draws the rest of an element has a part but no piece, so it gets the default
// context, just as a whole element does.
const GContext& SceneChunk::Member::context() const
{
    static const GContext whole;
    return piece() ? *part->context : whole;
}

Outline SceneChunk::Member::outline() const
{
    return piece() ? part->piece->outline().transformed(part->context->trf) : rep->outline();
}

// Something to be put into a chunk: a whole element, the rest of one, or a piece. `entry` is null
// for a piece that followViewPicture queued, which is drawn from its `ownedPiece` alone. `center`
// is what arrivals are divided by, and is in the scene's coordinates.
struct SceneBatches::Arrival {
    ElementId id;
    const GSceneEntry* entry;
    XYZ center;
    SceneChunk::Member::Part part;

    bool isPart() const { return part.piece || part.without; }
};

const SceneBatches::Place* SceneBatches::placeOf(ElementId id) const
{
    const Place& place = m_places[id];
    return place.chunk ? &place : nullptr;
}

// Visits the whole element or the rest of it first, then the pieces, whose order is not defined.
// Arrivals that are not yet placed are not visited; they get their marks when they are.
template <class Visit>
void SceneBatches::forEachMemberOf(ElementId id, Visit visit)
{
    if (const Place* place = placeOf(id))
        visit(*place->chunk, place->chunk->members[place->index]);
    if (const auto* pieces = findValue(m_piecePlaces, id)) {
        for (const auto& [key, piece] : *pieces)
            visit(*piece.chunk, piece.chunk->members[piece.index]);
    }
}

// Uploads nothing. `m_startOver` is true from the beginning, so the first catchUp takes in all of
// the scene.
SceneBatches::SceneBatches(Gl& gl, GlyphAtlas& atlas, const GScene& scene) : m_gl(gl), m_atlas(atlas)
{
    observe(&scene);
}

// Defined here, where Arrival is complete, since the list of piece arrivals has to destroy its
// items.
SceneBatches::~SceneBatches() = default;

// The device is left alone here, as its context need not be current.
void SceneBatches::onEntryChanged(ElementId id, const GSceneEntry* before, const GSceneEntry* after)
{
    // The next catchUp lists every entry of the scene afresh, so single changes need no record.
    if (m_startOver)
        return;
    // A group that changes may have other members, so the highlight that it passes on must be
    // given out again.
    m_marksAreStale = m_marksAreStale || (before && asGroup(before->rep));
    if (before && after && followViewPicture(id, *after))
        return;
    // Both outlines count: an element that moves uncovers its old place and covers the new one.
    addDamage(before);
    addDamage(after);
    if (const Place* place = placeOf(id)) {
        SceneChunk& chunk = *place->chunk;
        // An element that stays keeps its slot, and only its chunk is rebuilt. It has to arrive
        // anew when its stratum changes, as a chunk holds just one, or when it is drawn in pieces
        // before or after the change.
        const bool stays = after && stratumOf(*after->rep) == chunk.stratum && !isDrawnInPieces(*after->rep) &&
                           !m_piecePlaces.contains(id);
        chunk.members[place->index].rep = stays ? after->rep : nullptr;
        chunk.isStale = true;
        if (stays)
            return;
        m_places.erase(id);
    }
    if (const auto pieces = m_piecePlaces.find(id); pieces != m_piecePlaces.end()) {
        // Pieces arrive anew, as a changed linked model is other graphics throughout.
        for (const auto& [key, piece] : pieces->second) {
            SceneChunk::Member& member = piece.chunk->members[piece.index];
            member.rep = nullptr;
            // Clearing `rep` is not enough: a member that owns its piece counts as present until
            // that is let go as well.
            if (member.part)
                member.part->ownedPiece = nullptr;
            piece.chunk->isStale = true;
        }
        m_pieceCount -= pieces->second.size();
        m_piecePlaces.erase(pieces);
    }
    m_viewPictures.erase(id);
    // Pieces still waiting would otherwise be placed a second time, next to those that the arrival
    // of the element brings.
    std::erase_if(m_pieceArrivals, [id](const Arrival& arrival) { return arrival.id == id; });
    // A set, so that several changes between two calls of catchUp make one arrival. An element
    // that is removed again must leave it, because placeArrivals expects to find each id in the
    // scene.
    if (after)
        m_arrivals.insert(id);
    else
        m_arrivals.erase(id);
}

bool SceneBatches::followViewPicture(ElementId id, const GSceneEntry& after)
{
    const auto known = m_viewPictures.find(id);
    const Place* rest = placeOf(id);
    // Without a known picture and a placed rest there is nothing to update in place, and an
    // element that still waits to arrive will be read in its latest state anyway.
    if (known == m_viewPictures.end() || !rest || m_arrivals.contains(id))
        return false;
    const PlacedViewPicture was = viewPictureWithin(*known->second), now = viewPictureWithin(*after.rep);
    if (!now.picture || stratumOf(*after.rep) != rest->chunk->stratum ||
        !differOnlyInPicture(*known->second, was, *after.rep, now))
        return false;

    // The rest draws the same, from the new graphics.
    SceneChunk::Member& restMember = rest->chunk->members[rest->index];
    // The chunk is not made stale, as its primitives stay right. The member still has to hold the
    // new graphics, because a later rebuild or upload for another reason reads them.
    restMember.rep = after.rep;
    if (!restMember.part)
        restMember.part = std::make_unique<SceneChunk::Member::Part>();
    // The holder is a node of the new graphics; with the old one, a later upload would not
    // recognise it and would draw the picture a second time along with the rest.
    restMember.part->without = now.holder;
    known->second = after.rep;

    const auto context = std::make_shared<const GContext>(now.context);
    compareBlocks(*was.picture, *now.picture, [&](ElementId pieceId, const GNodePtr* before, const GNodePtr* latest) {
        if (before)
            takeAwayPiece(id, pieceId);
        // A piece with an empty outline has no centre to be placed by, so it is left out.
        if (const Outline outline = latest ? (*latest)->outline() : Outline(); !outline.isEmpty()) {
            addDamage(**latest, *context);
            m_pieceArrivals.push_back(
                {.id = id,
                 .entry = nullptr,
                 .center = outline.transformed(context->trf).center(),
                 .part = {.piece = latest->get(), .context = context, .pieceId = pieceId, .ownedPiece = *latest}});
        }
    });
    return true;
}

// Drops a piece whether it is already in a chunk or still waits since an earlier change.
void SceneBatches::takeAwayPiece(ElementId id, ElementId pieceId)
{
    auto& pieces = m_piecePlaces[id];
    if (const auto place = pieces.find(std::uint64_t(pieceId.value())); place != pieces.end()) {
        SceneChunk::Member& member = place->second.chunk->members[place->second.index];
        // The damage is taken before the piece is released, since it is measured from the piece's
        // own graphics.
        addDamage(member.graphics(), member.context());
        if (member.part)
            member.part->ownedPiece = nullptr;
        place->second.chunk->isStale = true;
        pieces.erase(place);
        --m_pieceCount;
    } else {
        std::erase_if(m_pieceArrivals,
                      [&](const Arrival& arrival) { return arrival.id == id && arrival.part.pieceId == pieceId; });
    }
}

void SceneBatches::addDamage(const GSceneEntry* entry)
{
    // Damage describes the drawing only; changes of controls are reported by a flag of their own.
    if (!entry || stratumOf(*entry->rep) == Stratum::Controls)
        return;
    m_damage.add(entry->outline());
    // An empty outline tells nothing about where the element shows, so it makes the damage
    // unbounded just as text and markers do.
    m_damageIsUnbounded = m_damageIsUnbounded || entry->outline().isEmpty() || isSizedInPixels(*entry->rep);
}

void SceneBatches::addDamage(const GNode& graphics, const GContext& context)
{
    const Outline outline = graphics.outline().transformed(context.trf);
    m_damage.add(outline);
    m_damageIsUnbounded = m_damageIsUnbounded || outline.isEmpty() || isSizedInPixels(graphics, context);
}

SceneBatches::Changes SceneBatches::catchUp()
{
    // Read before startOver clears the flag: a fresh start counts as a change of both the drawing
    // and the controls.
    Changes changes{m_startOver, m_startOver};
    m_damageIsUnbounded = m_damageIsUnbounded || m_startOver;
    if (m_startOver)
        startOver();
    if (!m_arrivals.empty() || !m_pieceArrivals.empty()) {
        placeArrivals();
        // New members come without highlights, which setMarked gives out below.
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
    // Only after the rebuilds, as these are what removes the members that have left.
    std::erase_if(m_chunks, [](const auto& chunk) { return chunk->members.empty(); });

    // Has to follow the rebuilds: setMarked finds members by the places set there, and a group
    // passes its highlight on only when the upload has found highlight-only parts in it.
    if (std::exchange(m_marksAreStale, false)) {
        for (std::size_t mark = 0; mark < highlightCount; ++mark)
            setMarked(Mark(mark), std::move(m_marked[mark]));
    }
    return changes;
}

// Highlights and marks of an edit mode are kept, as they belong to ids and not to members.
void SceneBatches::startOver()
{
    m_startOver = false;
    m_chunks.clear();
    m_places = {};
    m_piecePlaces.clear();
    m_pieceCount = 0;
    m_viewPictures.clear();
    m_pieceArrivals.clear();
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
        addPieceArrivals(arrivals, id, entry);
        arrivalCount += arrivals.size() - before;
    }
    for (Arrival& piece : std::exchange(m_pieceArrivals, {})) {
        // There is a place: pieces are queued only for an element whose rest is placed, and
        // onEntryChanged withdraws them when the element loses it.
        const Place& rest = *placeOf(piece.id);
        byStratum[rest.chunk->stratum].push_back(std::move(piece));
        ++arrivalCount;
    }
    // Has to be known before distribute, which makes new chunks with or without edges by it. With
    // 300 elements and 100 pieces placed, 112 arrivals still make a small scene and 113 do not.
    // Existing chunks keep what they have.
    m_isSmallScene = m_places.size() + m_pieceCount + arrivalCount <= chunkCapacity;
    for (auto& [stratum, arrivals] : byStratum)
        distribute(arrivals, stratum);
}

/// An element whose graphics are linked models arrives as their elements; one that shows a view's picture as the
/// picture's elements and the rest of it; any other one whole.
void SceneBatches::addPieceArrivals(Arr<Arrival>& arrivals, ElementId id, const GSceneEntry* entry)
{
    const std::size_t before = arrivals.size();
    std::uint32_t order = 0;
    for (const auto& [model, context] : linkedModelsMakingUp(*entry->rep)) {
        const auto shared = std::make_shared<const GContext>(context);
        for (const GLinkedElement* piece : model->elements()) {
            if (const Outline outline = piece->outline(); !outline.isEmpty())
                arrivals.push_back({id, entry, outline.transformed(context.trf).center(), {piece, shared, order}});
            // Counts skipped elements too, and runs on through all the models, so that it is a
            // unique key among the element's pieces. Of three elements with an empty second one,
            // the pieces get 0 and 2.
            ++order;
        }
    }
    // When the linked models yield nothing, the element goes on to arrive whole and so still gets
    // a place.
    if (arrivals.size() > before)
        return;
    const PlacedViewPicture shown = viewPictureWithin(*entry->rep);
    // Pushed even when the outline is empty. With no picture `holder` is expected to be null, and
    // the member then needs no Part.
    arrivals.push_back(
        {.id = id, .entry = entry, .center = entry->outline().center(), .part = {.without = shown.holder}});
    if (!shown.picture)
        return;
    // Kept so that followViewPicture can compare the next graphics with these.
    m_viewPictures[id] = entry->rep;
    const auto shared = std::make_shared<const GContext>(shown.context);
    for (const GPictureBlockPtr& block : shown.picture->blocks()) {
        const std::span<const ElementId> ids = block->ids();
        const std::span<const GNodePtr> pieces = block->subNodes();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (const Outline outline = pieces[i]->outline(); !outline.isEmpty())
                arrivals.push_back(
                    {.id = id,
                     .entry = entry,
                     .center = outline.transformed(shown.context.trf).center(),
                     .part = {
                         .piece = pieces[i].get(), .context = shared, .pieceId = ids[i], .ownedPiece = pieces[i]}});
        }
    }
}

/// Halves the arrivals across their longest extent until they fit into chunks.
void SceneBatches::distribute(std::span<Arrival> arrivals, Stratum stratum)
{
    // Arrivals that fit go into one chunk together, so neighbours stay together. More are split
    // and each share is tried again: 600 need at least one split.
    if (arrivals.size() <= chunkCapacity) {
        SceneChunk& chunk = chunkWithRoom(stratum, arrivals.size());
        // A new chunk is filled at once: it takes no more room than its members need.
        if (chunk.members.empty())
            chunk.members.reserve(arrivals.size());
        for (const Arrival& arrival : arrivals) {
            chunk.members.push_back(
                {.id = arrival.id,
                 .rep = arrival.part.ownedPiece ? nullptr : arrival.entry->rep,
                 .part = arrival.isPart() ? std::make_unique<SceneChunk::Member::Part>(arrival.part) : nullptr});
            // Marks of an edit mode can be given at once, as they are looked up by id. Highlights
            // wait for the end of catchUp.
            if (const std::optional<Mark> mark = modeMarkOf(arrival.id))
                giveMark(*mark, chunk, chunk.members.back());
        }
        // Until the rebuild, the new members have no places and are not on the device.
        chunk.isStale = true;
        return;
    }

    const std::size_t half = halveAcrossLongestExtent(arrivals);
    distribute(arrivals.first(half), stratum);
    distribute(arrivals.subspan(half), stratum);
}

// Tries only the newest chunk of the stratum; gaps in older ones are not filled. Members that have
// left still take room until the rebuild. To a chunk of 400, 112 more may be added, while 113 open
// a new one.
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
    std::erase_if(chunk.members, [](const SceneChunk::Member& member) { return !member.isPresent(); });
    chunk.outline = {};
    for (SceneChunk::Member& member : chunk.members) {
        const Outline outline = member.outline();
        chunk.outline.add(outline);
        member.size = float(outline.diagonal());
    }
    // Swapping the sizes between the two tuples sorts them downwards, while the ids and keys that
    // break ties go upwards. This gives equal sizes a fixed order.
    std::ranges::sort(chunk.members, [](const SceneChunk::Member& a, const SceneChunk::Member& b) {
        return std::tuple(b.size, a.id, a.pieceOrder(), a.pieceId()) <
               std::tuple(a.size, b.id, b.pieceOrder(), b.pieceId());
    });
    chunk.origin = chunk.outline.isEmpty() ? XYZ{} : chunk.outline.center();

    // Those that left are no longer listed; those that stay may have moved within the chunk.
    std::uint32_t index = 0;
    for (const SceneChunk::Member& member : chunk.members) {
        const Place place{&chunk, index++};
        if (member.piece())
            m_pieceCount += m_piecePlaces[member.id].insert_or_assign(member.pieceKey(), place).second;
        else
            m_places.set(member.id, place);
    }
    upload(chunk);
    chunk.isStale = false;
}

// Replaces the whole batch, in the order of the members. `ends` are running totals: if the first
// member has 30 face indices and the second 12, they end at 30 and 42, and the second is drawn
// from 30 up to 42. Sorting members without a new upload would break these runs.
void SceneBatches::upload(SceneChunk& chunk)
{
    Tessellator tessellator(m_atlas, chunk.origin, chunk.hasEdges);
    for (SceneChunk::Member& member : chunk.members) {
        member.hasHighlightOnlyParts = tessellator.add(member.graphics(), member.context(), member.without());
        member.ends = tessellator.counts();
    }
    chunk.batch = std::make_unique<GpuBatch>(m_gl, tessellator.primitives());
    m_uploadCount += chunk.members.size();
}

// Edges are added the first time they are asked for, and later rebuilds keep them. That upload
// replaces the batch, so a reference from an earlier call no longer holds. It also reads every
// member's graphics, so catchUp must have run since the scene last changed.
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

// An entry without a mark differs from no entry: when the others are faint, an element listed with
// no mark is drawn as usual, and one not listed is faint.
std::optional<Mark> SceneBatches::modeMarkOf(ElementId id) const
{
    const std::optional<Mark>* own = findValue(m_modeMarks, id);
    return own ? *own : m_othersMark;
}

bool SceneBatches::clearModeMarks(std::optional<Mark> others)
{
    // Giving others the mark that they already have counts as a change too.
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
        // Only exceptions to `m_othersMark` are listed, which keeps hasModeMarks true to its name
        // once the last exception is gone.
        if (mark == m_othersMark)
            m_modeMarks.erase(id);
        else
            m_modeMarks[id] = mark;
        forEachMemberOf(id, [&](SceneChunk& chunk, SceneChunk::Member& member) {
            if (old)
                member.marks &= ~(1 << int(*old));
            if (mark)
                giveMark(*mark, chunk, member);
            // One member without known bounds empties `damage` for good: the test then fails for
            // all later members. Presence is asked first, as a member that has left has no
            // graphics to measure.
            if (damage && member.isPresent() && !isSizedInPixels(member.graphics(), member.context(), member.without()))
                damage->add(member.outline());
            else
                damage.reset();
        });
    }
    return changed;
}

void SceneBatches::setMarked(Mark mark, Arr<ElementId> ids)
{
    takeFromAll(mark);
    m_marked[std::size_t(mark)] = std::move(ids);
    for (const ElementId id : marked(mark)) {
        const SceneChunk::Member* member = apply(mark, id);
        // Passes on one level only: a group within this group is marked itself, but not its
        // members.
        if (const auto* group = member && member->hasHighlightOnlyParts ? asGroup(member->rep) : nullptr) {
            for (const ElementId inGroup : group->memberIds())
                apply(mark, inGroup);
        }
    }
}

// The first member stands for the element when setMarked looks for a group. Ids without a placed
// member give null and are marked once they arrive.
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
