#pragma once

#include "Bedrock/Core/IdMap.h"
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
        /// Of an element whose graphics are linked models, or that shows a view's picture: what a member that draws
        /// a part of its element needs besides. Most members draw all of their element and keep no room for it.
        struct Part {
            /// The one element of theirs that the member draws, met in `context`, and its place in its model's list.
            /// Null for the member that draws the rest of an element, so that the elements of a linked model or a
            /// view are spread over the chunks by place as the scene's own are.
            const GNode* piece = nullptr;
            std::shared_ptr<const GContext> context;
            std::uint32_t order = 0;
            /// Of a piece of a view's picture: the element of the view that it shows, and its graphics, which it
            /// keeps. Such a member holds no `rep`, so that it keeps no earlier picture alive.
            ElementId pieceId;
            GNodePtr ownedPiece;
            /// Of the member that draws the rest of an element that shows a view's picture: what leads to the
            /// picture.
            const GNode* without = nullptr;
        };
        std::unique_ptr<Part> part;

        const GNode* piece() const { return part ? part->piece : nullptr; }
        std::uint32_t pieceOrder() const { return part ? part->order : 0; }
        ElementId pieceId() const { return part ? part->pieceId : ElementId(); }
        bool ownsPiece() const { return part && part->ownedPiece; }
        const GNode* without() const { return part ? part->without : nullptr; }

        bool has(Mark mark) const { return marks & 1 << int(mark); }
        bool isPresent() const { return rep || ownsPiece(); }
        /// How the member is found among the pieces of its element.
        std::uint64_t pieceKey() const { return ownsPiece() ? std::uint64_t(pieceId().value()) : pieceOrder(); }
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
    ~SceneBatches() override;

    struct Changes {
        bool drawing = false; ///< The model or its annotation.
        bool controls = false;
        /// Where the drawing changed, before and after, when that is known. Elements with text or markers, whose size
        /// is in pixels, have no such bounds in the model.
        std::optional<Outline> damage;
    };

    /// Uploads what has changed since the last call.
    Changes catchUp();

    /// Gives a highlight to these elements and takes it from all others. A group passes it on to its members.
    void setMarked(Mark mark, Arr<ElementId> ids);
    const Arr<ElementId>& marked(Mark mark) const { return m_marked[std::size_t(mark)]; }

    /// Makes these elements faint, overridden or neither, and leaves the others alone. Adds to `damage` where that
    /// shows, or makes it empty when that is not known. These two answer whether anything changed.
    bool setModeMark(const Arr<ElementId>& ids, std::optional<Mark> mark, std::optional<Outline>& damage);
    /// Gives every element `others`, or no mark of an edit mode.
    bool clearModeMarks(std::optional<Mark> others = std::nullopt);
    bool hasModeMarks() const { return !m_modeMarks.empty() || m_othersMark; }

    const OwnerArr<SceneChunk>& chunks() const { return m_chunks; }
    /// The chunk's batch, with this layer in it.
    const GpuBatch& batchOf(SceneChunk& chunk, Layer layer);
    /// How many elements have been uploaded, all told.
    std::size_t uploadCount() const { return m_uploadCount; }

private:
    struct Place {
        SceneChunk* chunk = nullptr;
        std::uint32_t index = 0;
    };
    template <class Visit>
    void forEachMemberOf(ElementId id, Visit visit);
    struct Arrival;

    void onEntryChanged(ElementId id, const GSceneEntry* before, const GSceneEntry* after) override;
    void onSceneReset() override { m_startOver = true; }
    void addDamage(const GSceneEntry* entry);
    void addDamage(const GNode& graphics, const GContext& context);
    /// Takes in a new picture of a view that is shown as it was, but for some of its elements: only those arrive
    /// anew. False when the element has changed otherwise.
    bool followViewPicture(ElementId id, const GSceneEntry& after);
    void takeAwayPiece(ElementId id, ElementId pieceId);
    void addPieceArrivals(Arr<Arrival>& arrivals, ElementId id, const GSceneEntry* entry);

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
    /// Where each element that is drawn whole lies: one for every element of the scene, so kept by pages of ids.
    IdMap<Place> m_places;
    /// Null for an element that is not drawn whole.
    const Place* placeOf(ElementId id) const;
    /// Those of the elements that are drawn in pieces, by their keys, and how many pieces there are.
    HashMap<ElementId, HashMap<std::uint64_t, Place>> m_piecePlaces;
    std::size_t m_pieceCount = 0;
    /// The graphics last taken in of each element that shows a view's picture, to compare the next with.
    HashMap<ElementId, GRepPtr> m_viewPictures;
    /// Pieces of pictures that changed, to be placed with the arrivals.
    Arr<Arrival> m_pieceArrivals;
    /// Few elements will show their edges at once, and may be large: a viewport holds a whole view.
    bool m_isSmallScene = false;
    HashSet<ElementId> m_arrivals;
    std::array<Arr<ElementId>, highlightCount> m_marked;
    /// An element's own mark of an edit mode, or the lack of one, where it is not `m_othersMark`.
    std::optional<Mark> modeMarkOf(ElementId id) const;

    HashMap<ElementId, std::optional<Mark>> m_modeMarks;
    std::optional<Mark> m_othersMark;
    bool m_startOver = true;
    bool m_marksAreStale = false;
    Outline m_damage;
    /// Whether some change reaches beyond `m_damage`.
    bool m_damageIsUnbounded = false;
    std::size_t m_uploadCount = 0;
};

} // namespace tlv
