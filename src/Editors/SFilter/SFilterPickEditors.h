#pragma once

#include "TalvoUI/Editors/MultiPick/MultiElementPickEditor.h"

#include <array>

#include <functional>

namespace tlv {

class SelectionFilterElement;

/// What the tools that change a selection filter share, among it the choice of multiple mode from one run to the next.
class SFilterPickEditor : public MultiElementPickEditor {
public:
    /// The mode's Finish confirms what is picked and ends the tool. `action` then sees to the mode.
    void setOnFinishMode(std::function<void()> action) { m_onFinishMode = std::move(action); }

    ResourceId getCursorImpl() const override;
    EditorResult onLoadEditor() override;
    bool onCommand(CoreId command, EditorResult* result) override;

protected:
    struct Tool {
        CoreId command;
        ResourceId prompt;
        /// By `SelectionIncrementMode`.
        std::array<ResourceId, 4> cursors;
        ResourceId undoName;
        const char* regenerationLabel;
        void (SelectionFilterElement::*change)(const Set<ElementId>&);
    };

    SFilterPickEditor(const Tool& tool, ADocument* document, Owner<PickFilter> pickFilter, ElementId filter);

private:
    void endMultiPick() override;
    bool applyPick();

    const Tool& m_tool;
    ElementId m_filterId;
    std::function<void()> m_onFinishMode;
};

/// Picks among the elements that are not in the filter, and adds them.
class AddToSFilterEditor final : public SFilterPickEditor {
public:
    AddToSFilterEditor(ADocument* document, ElementId filter);

private:
    static const Tool s_tool;
};

/// Picks among the elements of the filter, and takes them out.
class RemoveFromSFilterEditor final : public SFilterPickEditor {
public:
    RemoveFromSFilterEditor(ADocument* document, ElementId filter);

private:
    static const Tool s_tool;
};

} // namespace tlv
