#pragma once

#include "DrawKernel/View/GScene.h"
#include "ShellMFC/Painting/SceneRenderer.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Selection/TemporaryGraphicsInterface.h"
#include "TalvoDB/Worksharing/Worksets.h"

namespace tlv {

/// Keeps track of which elements of a scene an edit mode, the editing of a design option, or the greying of inactive
/// worksets must be asked about again: those that changed, or all of them when the mode itself did. Where what is
/// singled out can be named (by the mode, the design option, the active viewport, or the worksets), only those are
/// asked about, and the scene's elements that take no part.
class EditModeFollower final : private GSceneObserver {
public:
    EditModeFollower(ADocument& document, const GScene& scene);

    /// What is new since the last call. The document must be open and the scene up to date. While a viewport of a
    /// sheet is active, all else on the sheet is faint.
    EditModeAppearance takeNews(ElementId activeViewport = {});

private:
    /// Undo starts and ends a mode without a word, so it is recognised by these.
    struct Mode {
        static constexpr PartitionId noWorkset = -1;

        ElementId manager;
        ElementId option;
        ElementId activeViewport;
        /// While inactive worksets are drawn grey, the one that is not.
        PartitionId activeWorkset = noWorkset;

        static Mode of(const ADocument& document, ElementId activeViewport);
        bool operator==(const Mode&) const = default;
    };

    void onEntryChanged(ElementId id, const GSceneEntry* before, const GSceneEntry* after) override;
    void onSceneReset() override;
    void onElementsChanged(const ChangedIds& ids);
    void markStale(ElementId id);
    Arr<ElementId> takeStaleIds();
    /// The ids in the scene that no element takes part under, or a transient one.
    const HashSet<ElementId>& idsTakingNoPart();
    /// Those that have come into what the mode singles out, or left it, since it was last asked; empty when the
    /// mode can no longer say.
    std::optional<Arr<ElementId>> singledOutChanges(const std::optional<EditModeSingledOut>& now);
    /// What the mode, the active viewport or the grey of inactive worksets single out, when that can be named without
    /// asking every element.
    std::optional<EditModeSingledOut> singledOutNow(const EditModeDataCacheHandle* mode, ElementId activeViewport);
    EditModeSingledOut singledOutByWorkset() const;
    EditModeSingledOut inScene(EditModeSingledOut singled) const;

    struct SingledOut {
        HashSet<ElementId> ids;
        bool othersFaint = true;
    };

    ADocument& m_document;
    Mode m_mode;
    HashSet<ElementId> m_stale;
    bool m_allStale = true;
    std::optional<SingledOut> m_singledOut;
    /// Whether what the mode singles out may have changed, as when a saved selection that is edited does. Without a
    /// mode that can tell, every element is asked again.
    bool m_singledOutIsStale = false;
    HashSet<ElementId> m_takingNoPart;
    bool m_knowsWhatTakesNoPart = false;
    Connection m_elementsChanged;
    Connection m_viewsOutdated;
};

} // namespace tlv
