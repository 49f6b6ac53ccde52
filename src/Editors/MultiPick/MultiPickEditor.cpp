/*
 * Runs a pick tool that can flip between single and multiple mode. Finish, Cancel and the mouse
 * events of a finished pick lead to `end`, which runs `onAbortEditor`, then `concludePick`, then
 * the derived tool's `endMultiPick`. `m_finished` tells that hook whether to apply its result and,
 * read again afterwards, tells `end` whether the editor is over. The bar's switch and the palette
 * parameter both call `setMultSel` and then `startAfresh`, so flipping the mode empties the pick.
 */
#include "MultiPickEditor.h"

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/MultiPickFinishCancelDBar.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Parameters/ParamDef.h"
#include "TalvoUI/BindingFramework/ParametersProvider.h"

namespace tlv {
namespace {

constexpr ResourceId multiPickBarLayout{"IDD_MULTIPICK_DBAR", 3122};

const ParamDef multipleParam({.id = MultiPickEditor::multipleParamId,
                              .name = ResourceId("Param_MultiplePick"),
                              .storage = StorageType::Integer,
                              .unit = UnitKind::YesNo});

} // namespace

MultiPickEditor::MultiPickEditor(PickFilter* filter, CoreId command, bool multSel, bool allowChangeMulti,
                                 bool finishOnSinglePick)
    : PickEditor(filter),
      m_command(command),
      m_multSel(multSel),
      m_allowChangeMulti(allowChangeMulti),
      m_finishOnSinglePick(finishOnSinglePick)
{
}

MultiPickEditor::~MultiPickEditor()
{
    ParametersProvider::retire(std::move(m_parametersProvider));
}

EditorResult MultiPickEditor::onLoadEditor()
{
    // The constructor only stores the mode; here it reaches the rectangle selection and the
    // selection pointer's mode.
    setMultSel(m_multSel);
    createDialogBar();
    return EditorResult::Continue;
}

void MultiPickEditor::createDialogBar()
{
    m_dialogBar = std::make_unique<MultiPickFinishCancelDBar>(multiPickBarLayout, m_command);
    m_dialogBar->createBar();
}

void MultiPickEditor::setMultSel(bool multiple)
{
    m_multSel = multiple;
    setSelectRectangular(multiple);
    setSelectionPtr(getSelectionPtr(), multiple ? SelectionMode::ByModifierKeys : SelectionMode::Single);
}

// Single mode may be left even with something picked, but multiple mode only while the pick is
// empty: with three walls picked, the switch is disabled.
bool MultiPickEditor::maySwitchMode() const
{
    return m_allowChangeMulti && (!m_multSel || !getSelectionPtr() || getSelectionPtr()->isEmpty());
}

void MultiPickEditor::clearPicks()
{
    if (Selection* selection = getSelectionPtr())
        selection->clearSelected();
}

void MultiPickEditor::startAfresh()
{
    clearPicks();
    if (ADocument* document = getADocument())
        document->updateAllViews();
    // `clearPicks` reports no change, so the palette has to be told here, after the pick is empty
    // and the mode is set.
    announceModeSwitch();
}

void MultiPickEditor::announceModeSwitch() const
{
    ParameterChangedEvent event(getADocument(), getParameterSourceKey(), multipleParamId);
    event.affectsEnabling = true;
    event.raise();
}

void MultiPickEditor::onSelectionChanged(SelectionChange, const Pick*)
{
    // Only the flag is set here; the editor ends at the next mouse event, through `endIfFinished`.
    if (!m_multSel && m_finishOnSinglePick && getSelectionPtr() && !getSelectionPtr()->isEmpty())
        m_finished = true;
    // An empty pick turning non-empty, or the reverse, can change the answer of `maySwitchMode`.
    announceModeSwitch();
}

bool MultiPickEditor::onCommand(CoreId command, EditorResult* result)
{
    if (command == Cmd::MultiPickFinish)
        return onFinishMultiPick(result);
    if (command == Cmd::MultiPickCancel)
        return onCancelMultiPick(result);
    if (command == Cmd::MultiPickMultiple)
        return onMultiCheck(result);
    // In single mode a plain Cancel is left unhandled, and `result` untouched.
    return command == Cmd::Cancel && m_multSel && onCancelEditor(result);
}

bool MultiPickEditor::onUpdateCommand(CoreId command, ActionUI* ui)
{
    if (command == Cmd::MultiPickFinish || command == Cmd::MultiPickCancel) {
        ui->enable(m_multSel || !m_finishOnSinglePick);
    } else if (command == Cmd::MultiPickMultiple) {
        ui->enable(maySwitchMode());
        ui->setCheck(m_multSel);
    } else if (command == Cmd::Cancel) {
        ui->enable();
    } else {
        return false;
    }
    return true;
}

bool MultiPickEditor::onFinishMultiPick(EditorResult* result)
{
    // The flag must be up before `end`, since `endMultiPick` applies its result only when
    // `isFinished`.
    m_finished = true;
    if (const EditorResult outcome = end(getFinishedRetCode()); endsEditor(outcome))
        *result = outcome;
    return true;
}

bool MultiPickEditor::onCancelEditor(EditorResult* result)
{
    startAfresh();
    // With the flag down `endMultiPick` applies nothing, and `end` answers Continue unless the
    // hook raises the flag or the editor dies.
    m_finished = false;
    if (const EditorResult outcome = end(EditorResult::Cancelled); endsEditor(outcome))
        *result = outcome;
    return true;
}

bool MultiPickEditor::onMultiCheck(EditorResult* result)
{
    setMultSel(!m_multSel);
    startAfresh();
    *result = EditorResult::Continue;
    return true;
}

// The tool's work may destroy this editor, so no member is read after the call until the weak
// pointer shows that it still lives.
EditorResult MultiPickEditor::end(EditorResult ifFinished)
{
    const std::weak_ptr<Editor> self = weak_from_this();
    onAbortEditor();
    if (self.expired())
        return EditorResult::Killed;
    return m_finished ? ifFinished : EditorResult::Continue;
}

void MultiPickEditor::onAbortEditor()
{
    concludePick();
}

bool MultiPickEditor::concludePick()
{
    const std::weak_ptr<Editor> self = weak_from_this();
    const bool wasFinished = m_finished;
    endMultiPick();
    // Failure shows as a flag that was up before the hook and down after it. A cancel enters with
    // the flag down, so it doesn't count as one.
    if (self.expired() || (wasFinished && !m_finished))
        return false;
    // After a finish or a cancel a switchable tool falls back to single mode; one that is fixed to
    // multiple mode keeps it.
    if (m_multSel && m_allowChangeMulti) {
        setMultSel(false);
        announceModeSwitch();
    }
    return true;
}

void MultiPickEditor::createParameterProvider()
{
    if (!getADocument())
        return;
    // The old provider goes first, as it would take the new one's id with it.
    m_parametersProvider.reset();
    m_parametersProvider =
        ParametersProvider::create("PP_MultiPickEditor", getADocument(), ParametersProvider::ListParamOption::Union);
    m_parametersProvider->addOwnedParameters(getParameterSource());
    m_parametersProvider->expose();
}

Err MultiPickEditor::listParametersImpl(Arr<ElementId>* parameters) const
{
    if (parameters)
        parameters->push_back(multipleParamId);
    return Err::Success;
}

bool MultiPickEditor::isParameterModifiableImpl(ElementId parameter) const
{
    return parameter == multipleParamId && maySwitchMode();
}

ParameterValue MultiPickEditor::getParameterValueImpl(ElementId parameter) const
{
    return parameter == multipleParamId ? ParameterValue(ParamStorage::of(m_multSel)) : ParameterValue();
}

Err MultiPickEditor::setParameterValueImpl(ElementId parameter, const ParameterValue& value)
{
    if (parameter != multipleParamId)
        return Err::NoHandler;
    // Any nonzero integer means multiple mode.
    setMultSel(value.storage().as<int>() != 0);
    startAfresh();
    return Err::Success;
}

} // namespace tlv
