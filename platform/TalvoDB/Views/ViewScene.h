#pragma once

#include "Bedrock/Objects/ProxyLink.h"
#include "DrawKernel/View/GScene.h"
#include "ShapeKit/Trf.h"
#include "TalvoDB/Graphics/PlanRange.h"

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

    void update() override;

    void markChanged(const ChangedIds& ids);
    void markAllChanged() { m_allStale = true; }

    /// All that would be printed as one node, which stays the same one until the scene changes.
    GNodePtr picture();
    /// The box around that, in the coordinates of `frame`. It too is kept until the scene changes.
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

        static Appearance of(const DBView& view);
        bool operator==(const Appearance&) const = default;
    };

    const DBView* findView() const;
    void rebuild(const DBView* view);
    void redraw(const DBView& view, ElementId id);
    void updateClipPlanes(const DBView& view);
    void forgetSummaries();

    ProxyLink<ADocument> m_document;
    ElementId m_viewId;
    Appearance m_appearance;
    HashSet<ElementId> m_stale;
    bool m_allStale = true;
    bool m_viewportsStale = false;
    bool m_updating = false;
    ElementId m_clipBoxId;
    GNodePtr m_picture;
    std::optional<Trf> m_outlineFrame;
    Outline m_outline;
};

} // namespace tlv
