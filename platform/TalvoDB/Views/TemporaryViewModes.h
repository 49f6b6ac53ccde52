#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"
#include "TalvoDB/Elements/Fact.h"

namespace tlv {

class DBView;

/// The ways in which a view can show the model otherwise than it will print it, each until it is switched off.
enum class TemporaryViewMode {
    TemporaryHideIsolate = 0,
    RevealConstraints = 1,
    WorksharingDisplay = 2,
    PreviewFamilyVisibility = 3,
};

/// How a family's view previews what a project would show of the family.
enum class PreviewFamilyVisibilityMode { Off = 0, On = 1, Halftone = 2 };

/// Every mode, in the order in which questions about them are asked.
const Arr<TemporaryViewMode>& getAllTempViewModes();
/// The mode's name as the user knows it.
AString getNameForTempViewMode(TemporaryViewMode mode, const DBView* view = nullptr);

inline constexpr Fact<PreviewFamilyVisibilityMode> previewFamilyVisibility{"previewFamilyVisibility"};

/// The temporary modes of one view that are changed in transactions, for a view that can use them.
class TemporaryViewModes {
public:
    explicit TemporaryViewModes(DBView& view) : m_view(view) {}

    PreviewFamilyVisibilityMode getPreviewFamilyVisibility() const;
    /// Needs a transaction.
    void setPreviewFamilyVisibility(PreviewFamilyVisibilityMode mode);

private:
    DBView& m_view;
};

/// What a view hides for the time being. It is neither undone nor saved, and is dropped with the document.
/// Hiding with nothing isolated hides those elements; isolating hides all others. `DBView` is the way in.
struct TemporaryVisibility {
    Set<ElementId> hidden;
    std::optional<Set<ElementId>> isolated;

    bool isEmpty() const { return hidden.empty() && !isolated; }
    bool hides(ElementId id) const { return hidden.contains(id) || (isolated && !isolated->contains(id)); }
};

} // namespace tlv
