#pragma once

#include "Bedrock/Diagnostics/DebugModes.h"
#include "ShellMFC/Controls/MFCControls.h"
#include "TalvoUI/Editors/TextControl/CanvasControlEditor.h"

namespace tlv {

class StdMessage;

namespace DebugModes {
/// Text editors show OK and Cancel buttons beside their control.
extern DebugMode ShowOnScreenEditingButtons;
} // namespace DebugModes

/// Has the user type over a text in the view. A derived class says what is valid and what a committed text means.
class TextControlEditorTemplBase : public CanvasControlEditor {
public:
    ResourceId statusPrompt() const override;
    bool onCommand(CoreId command, EditorResult* result) override;
    EditorResult onViewChanged() override;

protected:
    /// `text` is trimmed. `message` tells the user why not, and may be emptied to say nothing.
    virtual bool validate(const AString& text, StdMessage* message) = 0;
    // Each answers whether it changed the model.
    /// Called only with a valid text.
    virtual bool textSet(CanvasInterface* canvas, const AString& text) = 0;
    virtual bool textCanceled() { return false; }
    virtual bool textAborted() { return false; }

    void show(CanvasInterface& canvas, Owner<CanvasValueControl> control);
    void cleanup() override;

private:
    Commit commit() final;
    bool canceled() final { return textCanceled(); }
    bool aborted() final { return textAborted(); }

    void createButtons(CanvasInterface& canvas);
    ClientRect computeButtonPos(int row) const;

    AString m_initialText;
    Owner<MFCButtonControl> m_okButton;
    Owner<MFCButtonControl> m_cancelButton;
};

class TextControlEditor : public TextControlEditorTemplBase {
public:
    /// `align` names the part of the text that stands at `location`. With `selectAll` the first key replaces the text.
    void create(CanvasInterface* canvas, const AString& text, const XYZ& location, TextAlign align, bool selectAll);
};

/// Offers a list of texts as well.
class TextComboControlEditor : public TextControlEditorTemplBase {
public:
    void create(CanvasInterface* canvas, const AString& text, const Arr<AString>& choices, const XYZ& location,
                TextAlign align, bool selectAll);
};

} // namespace tlv
