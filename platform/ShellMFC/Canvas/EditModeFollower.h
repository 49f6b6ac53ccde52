#pragma once

#include "DrawKernel/View/GScene.h"
#include "ShellMFC/Painting/SceneRenderer.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Worksharing/Worksets.h"

namespace tlv {

/// Keeps track of which elements of a scene an edit mode, the editing of a design option, or the greying of inactive
/// worksets must be asked about again: those that changed, or all of them when the mode itself did.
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
    void onSceneReset() override { m_allStale = true; }
    void onElementsChanged(const ChangedIds& ids);
    void markStale(ElementId id);
    Arr<ElementId> takeStaleIds();

    ADocument& m_document;
    Mode m_mode;
    HashSet<ElementId> m_stale;
    bool m_allStale = true;
    Connection m_elementsChanged;
    Connection m_viewsOutdated;
};

} // namespace tlv
