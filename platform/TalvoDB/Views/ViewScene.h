#pragma once

#include "Bedrock/Core/IdSet.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "DrawKernel/View/Camera.h"
#include "DrawKernel/View/GScene.h"
#include "ShapeKit/Trf.h"
#include "TalvoDB/Graphics/PlanRange.h"
#include "ViewType.h"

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

    const DBView* findView() const;
    void rebuild(const DBView* view);
    void redraw(const DBView& view, ElementId id);
    GRepPtr graphicsAtItsPlace(const DBView& view, ElementId id, GRepPtr rep);
    void markDisplacedChanged(const ADocument& document, const ChangedIds& ids);
    void updateClipPlanes(const DBView& view);
    void updateSunlight(const DBView& view);
    void forgetSummaries();
    GNodePtr wholePicture();
    /// In the camera's frame; null when the whole picture serves as it is.
    GNodePtr pictureCutFor(const Camera& camera);

    ProxyLink<ADocument> m_document;
    ElementId m_viewId;
    Appearance m_appearance;
    IdSet m_stale;
    bool m_allStale = true;
    bool m_viewportsStale = false;
    bool m_updating = false;
    ElementId m_clipBoxId;
    /// The elements drawn displaced, by the set that displaces them.
    HashMap<ElementId, IdSet> m_displacedBySet;
    GNodePtr m_picture;
    GNodePtr m_cutPicture;
    Camera m_cutCamera;
    std::optional<Trf> m_outlineFrame;
    Outline m_outline;
};

} // namespace tlv
