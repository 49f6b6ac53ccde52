#pragma once

#include "DrawKernel/Nodes/GPoint.h"
#include "SnagLib/GenericCandidate.h"
#include "TalvoUI/Editors/Pick/PickEditor.h"
#include "TalvoUI/ModScope/SelectionUIOptions.h"
#include "TestApp/AppTest.h"
#include "TestModel/DrawnElement.h"

#include <gmock/gmock.h>

namespace tlv {

/// A pick editor with a selection of its own, which notes what it is told and runs what the test gives it.
class ProbePickEditor : public PickEditor {
public:
    explicit ProbePickEditor(SelectionMode mode, PickFilter* filter = nullptr) : PickEditor(filter)
    {
        setSelectionPtr(&selection, mode);
    }

    using PickEditor::getCommandPick;
    using PickEditor::setTarget;

    ResourceId statusPrompt() const override { return getNoStatusPrompt(); }
    void onSelectionChanged(SelectionChange change, const Pick*) override
    {
        changes.push_back(change);
        runHook("selection");
    }
    EditorResult onMouseMove(MouseEvent*) override { return runHook("move"); }
    void onDrag(MouseEvent* event, const XYZ& point, const XYZ& direction, Owner<Pick>* pick) override
    {
        if (runHook("drag") == EditorResult::Continue)
            PickEditor::onDrag(event, point, direction, pick);
    }
    bool onCommand(CoreId, EditorResult*) override { return runHook("command") != EditorResult::Continue; }
    EditorResult addGenericCandidatesAfterCurrent(const XYZ&, const XYZ&, OwnerArr<GenericCandidate>* out) override
    {
        if (!getCurrentCandidate())
            return EditorResult::Continue;
        if (contains(chain, *getCurrentCandidate()))
            out->push_back(std::make_unique<PickChainCand>(chain));
        return runHook("expand");
    }

    Selection selection;
    Arr<SelectionChange> changes;
    Arr<Pick> chain;
    /// The hook in which the editor has itself destroyed.
    std::string_view diesIn;

private:
    EditorResult runHook(std::string_view hook)
    {
        if (hook != diesIn)
            return EditorResult::Continue;
        ManageEditing::instance().completeEditingRegardless();
        // The machinery must notice by itself.
        return hook == "expand" ? EditorResult::Continue : EditorResult::Killed;
    }
};

/// A view from above in which a foot is 8 pixels, so that the pick tolerance is half a foot.
class PickTest : public AppTest {
protected:
    static constexpr XYZ nowhere{40, 40, 0};

    ElementId addStroke(const XYZ& place, ElementId category = {})
    {
        DrawnElement& element = add<DrawnElement>(DrawnElement::stroke, place);
        edit([&] { element.setCategoryId(category); });
        return element.getId();
    }

    /// The editor lives until the manager ends it.
    ProbePickEditor& startProbe(SelectionMode mode = SelectionMode::ByModifierKeys, PickFilter* filter = nullptr)
    {
        document();
        auto editor = std::make_shared<ProbePickEditor>(mode, filter);
        ProbePickEditor& started = *editor;
        editing().startDocEditor(&document(), std::move(editor), Cmd::Modify);
        return started;
    }

    static Arr<ElementId> preHilited()
    {
        Arr<ElementId> ids;
        editing().getActiveEditor()->getSelectionToPreHilite()->getAllPickedElements(&ids);
        return ids;
    }

    static SelectionUIOptions& options() { return *SelectionUIOptions::getSelectionUIOptions(); }
};

} // namespace tlv
