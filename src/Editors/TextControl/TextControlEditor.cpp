/*
 * Runs a text control in the view from its showing to its commit. Both create() functions build a
 * control and give it to show(), which records the starting text. commit() compares the trimmed
 * text with that, has validate() judge it and hands a valid one to textSet(). The optional buttons
 * carry the commands that onCommand() turns into a commit or a cancel.
 */
#include "TextControlEditor.h"

#include "Bedrock/Resources/ControlCommandIds.h"
#include "Bedrock/Resources/StdMessage.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"

namespace tlv {
namespace {

// In pixels.
constexpr int buttonGap = 6;
constexpr int buttonWidth = 60;
constexpr int buttonHeight = 20;

constexpr int okRow = 0;
constexpr int cancelRow = 1;

} // namespace

DebugModes::DebugMode DebugModes::ShowOnScreenEditingButtons("ShowOnScreenEditingButtons", Category::Tracing, "");

ResourceId TextControlEditorTemplBase::statusPrompt() const
{
    return ResourceId("IDS_TYPE_VALUE_PROMPT");
}

void TextControlEditorTemplBase::show(CanvasInterface& canvas, Owner<CanvasValueControl> control)
{
    // Without this, the buttons of an earlier control would remain when the debug mode has been
    // switched off since.
    cleanup();
    // Has to come before the move, which leaves `control` empty.
    m_initialText = control->getText();
    setControl(std::move(control));
    if (DebugModes::ShowOnScreenEditingButtons.isSet())
        createButtons(canvas);
}

void TextControlEditorTemplBase::cleanup()
{
    CanvasControlEditor::cleanup();
    m_okButton.reset();
    m_cancelButton.reset();
}

void TextControlEditorTemplBase::createButtons(CanvasInterface& canvas)
{
    m_okButton = std::make_unique<MFCButtonControl>(canvas, AString::loadString(ResourceId("IDS_OK")), ControlCmd::Ok,
                                                    computeButtonPos(okRow));
    m_cancelButton = std::make_unique<MFCButtonControl>(canvas, AString::loadString(ResourceId("IDS_CANCEL")),
                                                        ControlCmd::Cancel, computeButtonPos(cancelRow));
}

ClientRect TextControlEditorTemplBase::computeButtonPos(int row) const
{
    const ClientRect beside = control()->getClientRect();
    // Beside a control with right 200 and top 50, the Cancel button (row 1) gets left 206, top 70,
    // right 266 and bottom 90.
    const int left = beside.right + buttonGap;
    const int top = beside.top + row * buttonHeight;
    return {left, top, left + buttonWidth, top + buttonHeight};
}

bool TextControlEditorTemplBase::onCommand(CoreId command, EditorResult* result)
{
    if (command != ControlCmd::Ok && command != ControlCmd::Cancel)
        return false;
    *result = command == ControlCmd::Ok ? onUserCommit() : cancelRetVal();
    return true;
}

EditorResult TextControlEditorTemplBase::onViewChanged()
{
    const EditorResult result = CanvasControlEditor::onViewChanged();
    // createButtons() and cleanup() treat the two buttons as a pair, so testing one is enough.
    if (m_okButton) {
        m_okButton->moveTo(computeButtonPos(okRow));
        m_cancelButton->moveTo(computeButtonPos(cancelRow));
    }
    return result;
}

CanvasControlEditor::Commit TextControlEditorTemplBase::commit()
{
    const AString text = adjustForReadingDirection(control()->getText()).trimmed();
    // An unchanged text skips validate() as well, so a starting text that would be refused can
    // still be left as it is.
    if (text == m_initialText && !alwaysCommit())
        return Commit::NoChange;

    // Preset with the general message, so that a validate() that refuses without giving a reason
    // still tells the user something. One that empties the message refuses silently.
    StdMessage message(ResourceId("IDS_INVALID_INPUT"));
    if (validate(text, &message))
        return textSet(getCanvasInterface(), text) ? Commit::Done : Commit::NoChange;
    if (!message.getText().empty())
        stdMessageBox(message);
    return Commit::Refused;
}

void TextControlEditor::create(CanvasInterface* canvas, const AString& text, const XYZ& location, TextAlign align,
                               bool selectAll)
{
    show(*canvas, std::make_unique<MFCTextControl>(*canvas, text, location, align, selectAll));
}

void TextComboControlEditor::create(CanvasInterface* canvas, const AString& text, const Arr<AString>& choices,
                                    const XYZ& location, TextAlign align, bool selectAll)
{
    show(*canvas, std::make_unique<MFCTextComboControl>(*canvas, text, choices, location, align, selectAll));
}

} // namespace tlv
