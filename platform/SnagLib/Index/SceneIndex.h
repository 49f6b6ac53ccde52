#pragma once

#include "DrawKernel/View/GScene.h"

#include <functional>

namespace tlv {

class PickVolume;

/// Finds the elements of a scene by where they are. It is an R-tree in model space, so the camera means nothing to it;
/// it is loaded in bulk at the first query and from then on follows the scene in place.
class SceneIndex final : public GSceneObserver {
public:
    struct Item {
        Outline outline;
        ElementId id;
        /// The scene's own entry, which stays in place for as long as the item is in the tree.
        const GSceneEntry* entry = nullptr;
        /// False for graphics that hold nothing but controls and what cannot be picked.
        bool standsForElement = false;
        /// True for annotation and for graphics with a control, which nothing hides.
        bool liesOverModel = false;

        friend bool operator==(const Item& a, const Item& b) { return a.id == b.id; }
    };
    using Visit = std::function<void(const Item&)>;

    static SceneIndex& of(GScene& scene) { return scene.companion<SceneIndex>(); }

    explicit SceneIndex(const GScene& scene);
    ~SceneIndex() override;

    /// The most pixels by which any marker or screen-sized text reaches beyond the outline of its element.
    double pixelReach();

    /// Visits the elements whose outline may touch `volume`. Those with something sized in pixels are looked for in
    /// `widenedVolume`, so that one large label does not widen every search.
    void query(const PickVolume& volume, const PickVolume& widenedVolume, const Visit& visit);

    /// The smallest box around what the scene holds now. Unlike the scene's loose bounds it does not remember where
    /// elements once were, and so it is the same however often the scene was caught up in between.
    Outline bounds();

    /// Visits the elements whose outline may touch `window`, as `query` does, saying of each whether it stands in a
    /// branch of the tree whose outline `surelyInside` accepts; below such a branch none is tested.
    using VisitInside = std::function<void(const Item&, bool surelyInside)>;
    void queryWindow(const PickVolume& window, const std::function<bool(const Outline&)>& surelyInside,
                     const VisitInside& visit);

    /// How often the tree was loaded in bulk.
    int loadCount() const { return m_loadCount; }

private:
    struct Trees;

    void onEntryChanged(ElementId id, const GSceneEntry* before, const GSceneEntry* after) override;
    void onSceneReset() override;
    Trees& trees();

    const GScene& m_indexed;
    Owner<Trees> m_trees; ///< Null while a bulk load is due.
    std::size_t m_changesSinceQuery = 0;
    int m_loadCount = 0;
};

} // namespace tlv
