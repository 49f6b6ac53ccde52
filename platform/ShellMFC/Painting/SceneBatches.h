#pragma once

#include "DrawKernel/Nodes/GVisitor.h"
#include "DrawKernel/View/GScene.h"
#include "ShellMFC/Painting/GpuBatch.h"

#include <bitset>

namespace tlv {

class GLinkedElement;
class GlyphAtlas;

/// What lies over what: each stratum covers those before it.
enum class Stratum { Model, Annotation, Controls };

/// The ways in which elements are singled out. A mark changes how an element's geometry is drawn, not the geometry.
enum class Mark { Selected, Preselected, Faint, Overridden };
inline constexpr std::size_t markCount = 4;
/// The first marks are the highlights; the others are those of an edit mode.
inline constexpr std::size_t highlightCount = 2;

/// Neighbouring elements whose primitives share one batch.
struct SceneChunk {
    struct Member {
        ElementId id;
        GRepPtr rep; ///< Null once the element has left.
        float size = 0;
        /// Where the member's primitives end in each layer; they begin where those of the member before it end.
        PerLayer<std::uint32_t> ends{};
        std::uint8_t marks = 0;
        bool hasHighlightOnlyParts = false;
        /// Of an element whose graphics are linked models: the one element of theirs that this member draws, met in
        /// `pieceContext`, and its place in its model's list. Null when the member draws all of its element, so that
        /// the elements of a linked model are spread over the chunks by place as the scene's own are.
        const GLinkedElement* piece = nullptr;
        std::shared_ptr<const GContext> pieceContext;
        std::uint32_t pieceOrder = 0;

        bool has(Mark mark) const { return marks & 1 << int(mark); }
        /// What the member draws, and the context in which a walk meets it.
        const GNode& graphics() const;
        const GContext& context() const;
        Outline outline() const;
    };

    Stratum stratum = Stratum::Model;
    /// Largest first, so that those large enough to show their edges are one run.
    Arr<Member> members;
    Outline outline;
    XYZ origin;
    Owner<GpuBatch> batch;
    /// Which marks some member may have.
    std::bitset<markCount> marks;
    bool isStale = false;
    /// Edges take as much memory as faces, and most of a large model is never seen near enough to show them.
    bool hasEdges = false;

    std::uint32_t count(Layer layer) const { return members.empty() ? 0 : members.back().ends[layer]; }
};

/// A scene's geometry on the device, in chunks. A change of the scene costs the upload of the chunks it touches.
class SceneBatches final : private GSceneObserver {
public:
    SceneBatches(Gl& gl, GlyphAtlas& atlas, const GScene& scene);

    struct Changes {
        bool drawing = false; ///< The model or its annotation.
        bool controls = false;
    };

    /// Uploads what has changed since the last call.
    Changes catchUp();

    /// Gives a highlight to these elements and takes it from all others. A group passes it on to its members.
    void setMarked(Mark mark, Arr<ElementId> ids);
    const Arr<ElementId>& marked(Mark mark) const { return m_marked[std::size_t(mark)]; }

    /// Makes these elements faint, overridden or neither, and leaves the others alone. These two answer whether
    /// anything changed.
    bool setModeMark(const Arr<ElementId>& ids, std::optional<Mark> mark);
    bool clearModeMarks();
    bool hasModeMarks() const { return !m_modeMarks.empty(); }

    const OwnerArr<SceneChunk>& chunks() const { return m_chunks; }
    /// The chunk's batch, with this layer in it.
    const GpuBatch& batchOf(SceneChunk& chunk, Layer layer);
    /// How many elements have been uploaded, all told.
    std::size_t uploadCount() const { return m_uploadCount; }

private:
    struct Place {
        SceneChunk* chunk;
        std::uint32_t index;
    };
    template <class Visit>
    void forEachMemberOf(ElementId id, Visit visit);
    struct Arrival;

    void onEntryChanged(ElementId id, const GSceneEntry* before, const GSceneEntry* after) override;
    void onSceneReset() override { m_startOver = true; }

    void startOver();
    void placeArrivals();
    void distribute(std::span<Arrival> arrivals, Stratum stratum);
    SceneChunk& chunkWithRoom(Stratum stratum, std::size_t room);
    void rebuild(SceneChunk& chunk);
    void upload(SceneChunk& chunk);
    /// Null for an element that is not drawn.
    const SceneChunk::Member* apply(Mark mark, ElementId id);
    void takeFromAll(Mark mark);

    Gl& m_gl;
    GlyphAtlas& m_atlas;
    OwnerArr<SceneChunk> m_chunks;
    HashMap<ElementId, Place> m_places;
    /// Those of the elements that are drawn in pieces, and how many pieces there are.
    HashMap<ElementId, Arr<Place>> m_piecePlaces;
    std::size_t m_pieceCount = 0;
    /// Few elements will show their edges at once, and may be large: a viewport holds a whole view.
    bool m_isSmallScene = false;
    HashSet<ElementId> m_arrivals;
    std::array<Arr<ElementId>, highlightCount> m_marked;
    HashMap<ElementId, Mark> m_modeMarks;
    bool m_startOver = true;
    bool m_marksAreStale = false;
    std::size_t m_uploadCount = 0;
};

} // namespace tlv
