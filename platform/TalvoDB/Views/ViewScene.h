#pragma once

#include "Bedrock/Core/IdSet.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "DrawKernel/Nodes/GViewPicture.h"
#include "DrawKernel/View/Camera.h"
#include "DrawKernel/View/GScene.h"
#include "ShapeKit/Trf.h"
#include "TalvoDB/Graphics/PlanRange.h"
#include "ViewType.h"

#include <cstdint>

namespace tlv {

class ADocument;
class DBView;
class Element;
struct ChangedIds;

/// The scene of one view. A change of the document only marks the elements concerned; their graphics are made again
/// when the scene is next read. It may outlive its view and its document, and is then empty.
class ViewScene final : public GScene {
public:
    /// The view's one scene, up to date.
    static std::shared_ptr<ViewScene> of(const DBView& view);

    explicit ViewScene(const DBView& view);

    /// The background that a kind of view is drawn on.
    static Backdrop standardBackdrop(ViewType type);
    /// Gives every scene of the document its standard background again.
    static void resetBackdrops(const ADocument& document);

    void update() override;

    ElementId getViewId() const { return m_viewId; }
    /// Null once the document has gone.
    const ADocument* document() const { return m_document.get(); }

    void markChanged(const ChangedIds& ids);
    void markAllChanged() { m_allStale = true; }
    /// For changes that raise no event, as those of an animation.
    static void markChangedInAll(const ADocument& document, const Arr<ElementId>& ids);
    /// Marks these elements, or all when there is no list, in the view's scene if it has one, and has the windows
    /// repaint.
    static void markElementsChanged(const DBView& view, const std::optional<Arr<ElementId>>& ids);

    /// What `camera` would print, as one node in model coordinates that is to be shown in parallel projection. Its
    /// graphics stay the same ones until the scene changes.
    GNodePtr picture(const Camera& camera);
    /// The box around that, in the camera's frame.
    Outline pictureOutline(const Camera& camera);
    /// The box around the whole scene, in the coordinates of `frame`. It too is kept until the scene changes.
    const Outline& outlineIn(const Trf& frame);

private:
    /// What of a view decides how its elements look. Other changes of it, as of its name or camera, redraw nothing.
    struct Appearance {
        int scale = 0;
        std::optional<PlanRange> planRange;
        Set<ElementId> hiddenCategories;
        ElementId shownOption;
        Arr<ElementId> options;
        ElementId activeOption;
        ElementId sunStudy;
        bool sunPath = false;
        bool exploded = false;

        static Appearance of(const DBView& view);
        bool operator==(const Appearance&) const = default;
    };

    /// Whether the closed worksets of a workshared model are left out, and which: a change of either, which no
    /// element takes part in, changes what the view admits.
    struct WorksetsLeftOut {
        bool worksharing = false;
        std::uint64_t closingRevision = 0;

        static WorksetsLeftOut of(const ADocument& document);
        bool operator==(const WorksetsLeftOut&) const = default;
    };

    const DBView* findView() const;
    void rebuild(const DBView* view);
    void redraw(const DBView& view, ElementId id);
    GRepPtr graphicsAtItsPlace(const DBView& view, ElementId id, GRepPtr rep);
    void markDisplacedChanged(const ADocument& document, const ChangedIds& ids);
    void updateClipPlanes(const DBView& view);
    void updateSunlight(const DBView& view);
    /// What is made of all the elements is made again from the blocks, and of this one's block anew.
    void noteChanged(ElementId id);
    void forgetSummaries();
    void forgetCutPieces();
    void updateBlocks();
    GNodePtr wholePicture();
    /// In the camera's frame; null when the whole picture serves as it is.
    GNodePtr pictureCutFor(const Camera& camera);

    /// The lasting elements of the scene whose ids lie in one range, and what is made of them, kept until one of them
    /// changes. So the pictures and the outline of a large view cost what changed, and a picture shares with the one
    /// before it all the blocks that stayed the same.
    struct Block {
        Arr<ElementId> ids; ///< ascending
        GPictureBlockPtr whole;
        GPictureBlockPtr cut;
        std::optional<Trf> outlineFrame;
        Outline outline;
    };
    template <class Graphics>
    GPictureBlockPtr pictureBlock(std::int64_t key, const Block& block, Graphics graphics) const;

    ProxyLink<ADocument> m_document;
    ElementId m_viewId;
    Appearance m_appearance;
    WorksetsLeftOut m_worksetsLeftOut;
    IdSet m_stale;
    bool m_allStale = true;
    bool m_viewportsStale = false;
    bool m_updating = false;
    ElementId m_clipBoxId;
    /// The elements drawn displaced, by the set that displaces them.
    HashMap<ElementId, IdSet> m_displacedBySet;
    Map<std::int64_t, Block> m_blocks;
    bool m_blocksAreStale = true;
    /// The elements that changed since the blocks were last brought up to date, by block.
    HashMap<std::int64_t, Arr<ElementId>> m_changedByBlock;
    /// What `m_cutCamera` shows of each element, as far as it was cut.
    HashMap<ElementId, GNodePtr> m_cutPieces;
    GNodePtr m_picture;
    GNodePtr m_cutPicture;
    Camera m_cutCamera;
    std::optional<Trf> m_outlineFrame;
    Outline m_outline;
};

} // namespace tlv
