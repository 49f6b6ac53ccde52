#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "DrawKernel/Nodes/GRep.h"
#include "ShapeKit/Plane.h"

namespace tlv {

class GScene;

/// An element's graphics in a scene, never empty. Their outline is kept by the graphics, once asked for as they are
/// set, rather than again beside them for each element.
struct GSceneEntry {
    GRepPtr rep;

    Outline outline() const { return rep->outline(); }
};

/// Follows a scene change by change. It stops when either of the two is destroyed.
class GSceneObserver {
public:
    GSceneObserver() = default;
    GSceneObserver(const GSceneObserver&) = delete;
    GSceneObserver& operator=(const GSceneObserver&) = delete;
    virtual ~GSceneObserver();

    /// Null stops observing. What the scene already holds is not reported.
    void observe(const GScene* scene);
    const GScene* observedScene() const { return m_scene; }

    /// `before` is null for an element that appears and `after` for one that disappears.
    virtual void onEntryChanged(ElementId id, const GSceneEntry* before, const GSceneEntry* after) = 0;

    /// Anything may have changed: read all entries again.
    virtual void onSceneReset() = 0;

private:
    friend GScene;
    const GScene* m_scene = nullptr;
};

/// What a view shows: the graphics of each visible element. The painter and the picker both observe it, and so keep
/// their own structures up to date at a cost that follows the size of a change.
class GScene {
public:
    using Entries = HashMap<ElementId, GSceneEntry>;

    /// What lies behind everything: a drawing's paper or the sky of a model view.
    struct Backdrop {
        Color top = Color::rgb(0xffffff);
        Color bottom = Color::rgb(0xffffff);
    };

    /// The sun of a model view that casts shadows: where it shines from, how bright it is and how dark the shadows.
    struct Sunlight {
        bool castsShadows = false;
        XYZ towardsSun = XYZ::basisZ();
        float sunlight = 0; ///< 0 to 1
        float shadow = 0;   ///< 0 to 1

        friend bool operator==(const Sunlight&, const Sunlight&) = default;
    };

    GScene() = default;
    GScene(const GScene&) = delete;
    GScene& operator=(const GScene&) = delete;
    virtual ~GScene();

    /// Catches up with whatever the scene depicts. Call it before reading; it is free when nothing has changed.
    virtual void update() {}

    const Entries& entries() const { return m_entries; }
    const GSceneEntry* find(ElementId id) const;
    /// Whether any graphics are flagged as underlay, so that those who look for them need not ask each element.
    bool hasUnderlay() const { return m_underlayCount > 0; }

    /// Null or empty graphics take the element out.
    void set(ElementId id, GRepPtr rep);
    void reset(Entries entries = {});

    /// Contains everything and costs nothing, but does not shrink when elements leave.
    const Outline& looseBounds() const { return m_looseBounds; }
    /// The smallest box around everything; visits every entry.
    Outline bounds() const;

    /// Only what is on the side of every plane that its normal points to is drawn and picked.
    const Arr<Plane>& clipPlanes() const { return m_clipPlanes; }
    void setClipPlanes(Arr<Plane> planes) { m_clipPlanes = std::move(planes); }

    const Backdrop& backdrop() const { return m_backdrop; }
    void setBackdrop(const Backdrop& backdrop) { m_backdrop = backdrop; }

    const Sunlight& sunlight() const { return m_sunlight; }
    void setSunlight(const Sunlight& sunlight) { m_sunlight = sunlight; }

    /// The one observer of class `T` that the scene owns, made as `T(scene)` on first use: a home for an index that
    /// should live as long as the scene does.
    template <class T>
    T& companion()
    {
        for (const auto& owned : m_companions) {
            if (auto* found = dynamic_cast<T*>(owned.get()))
                return *found;
        }
        auto made = std::make_unique<T>(*this);
        made->observe(this);
        return static_cast<T&>(*m_companions.emplace_back(std::move(made)));
    }

private:
    friend GSceneObserver;

    void notify(ElementId id, const GSceneEntry* before, const GSceneEntry* after) const;

    Entries m_entries;
    std::size_t m_underlayCount = 0;
    Outline m_looseBounds;
    Arr<Plane> m_clipPlanes;
    Backdrop m_backdrop;
    Sunlight m_sunlight;
    mutable Arr<GSceneObserver*> m_observers;
    OwnerArr<GSceneObserver> m_companions;
};

} // namespace tlv
