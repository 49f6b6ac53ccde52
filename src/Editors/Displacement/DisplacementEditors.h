#pragma once

#include "TalvoUI/Editors/MultiPick/MultiElementPickEditor.h"

namespace tlv {

/// Adds each picked element, with what goes with it, to the displacement set being edited. An element of another set
/// of the view leaves that set.
class AddToDisplacementEditor final : public MultiElementPickEditor {
public:
    AddToDisplacementEditor(ADocument* document, ElementId view);

    void onSelectionChanged(SelectionChange change, const Pick* firstPick) override;
    void onAbortEditor() override;

private:
    void endMultiPick() override {}
    void createDialogBar() override {}
};

/// Takes each picked element out of the displacement set being edited; the set keeps at least one.
class RemoveFromDisplacementEditor final : public MultiElementPickEditor {
public:
    explicit RemoveFromDisplacementEditor(ADocument* document);

    void onSelectionChanged(SelectionChange change, const Pick* firstPick) override;
    void onAbortEditor() override;

private:
    void endMultiPick() override {}
    void createDialogBar() override {}
};

/// Places dashed paths from the displaced curves of a set back to where they truly are, one per click.
std::shared_ptr<Editor> makeDisplacementPathPlacer(ADocument* document);

} // namespace tlv
