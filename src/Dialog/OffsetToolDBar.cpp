#include "OffsetToolDBar.h"

#include "Bedrock/Resources/CommandIds.h"
#include "TalvoUI/Options/ModifyUIOptions.h"

namespace tlv {
namespace {

constexpr ControlId Control_Talvo_OffsetGraph = 2471;
constexpr ControlId Control_Talvo_OffsetNum = 2473;
constexpr ControlId Control_Talvo_OffsetEdit = 2475;
constexpr ControlId Control_Talvo_OffsetCopy = 2477;

} // namespace

OffsetToolDBar::OffsetToolDBar(ADocument* document, double* offset, AllowedValues allowed, bool* copy,
                               bool* graphicalMode, bool rememberInOptions)
    : MultiAnythingDBar(ResourceId("Dialog_Talvo_OffsetTool"), Control_Talvo_OffsetCopy, copy, true),
      m_callersGraphicalMode(graphicalMode),
      m_helper(document, *this, Control_Talvo_OffsetEdit, offset, allowed, rememberInOptions),
      m_rememberInOptions(rememberInOptions)
{
}

void OffsetToolDBar::setInGraphMode(bool graphical)
{
    m_mode = graphical ? Graphical : Numerical;
    saveGraphicsMode(graphical);
    updateData(false);
}

void OffsetToolDBar::setOffset(double offset)
{
    m_helper.setOffset(offset);
    updateData(false);
}

void OffsetToolDBar::doDataExchange(DataExchange& exchange)
{
    MultiAnythingDBar::doDataExchange(exchange);
    if (!exchange.isSaving() && m_callersGraphicalMode)
        m_mode = *m_callersGraphicalMode ? Graphical : Numerical;
    exchange.radio({Control_Talvo_OffsetGraph, Control_Talvo_OffsetNum}, m_mode);
    m_helper.onDoDataExchange(exchange);
    if (exchange.isSaving())
        saveGraphicsMode(isInGraphMode());
}

bool OffsetToolDBar::onControl(ControlId id)
{
    if (id != Control_Talvo_OffsetGraph && id != Control_Talvo_OffsetNum)
        return MultiAnythingDBar::onControl(id);
    updateData(true);
    m_helper.applyEditBox(true);
    // The tool hears of the new mode as a command.
    return false;
}

void OffsetToolDBar::onUpdateControls()
{
    MultiAnythingDBar::onUpdateControls();
    control(Control_Talvo_OffsetGraph).setEnabled(true);
    control(Control_Talvo_OffsetNum).setEnabled(true);
    control(Control_Talvo_OffsetEdit).setEnabled(m_mode == Numerical);
}

const ControlCoreIdMap& OffsetToolDBar::getControlCoreIdMap() const
{
    static const ControlCoreIdMap commands{{Control_Talvo_OffsetGraph, Cmd::OffsetGraphical},
                                           {Control_Talvo_OffsetNum, Cmd::OffsetNumerical}};
    return commands;
}

void OffsetToolDBar::saveGraphicsMode(bool graphical)
{
    if (m_callersGraphicalMode)
        *m_callersGraphicalMode = graphical;
    if (ModifyUIOptions* options = m_rememberInOptions ? ModifyUIOptions::getModifyUIOptions() : nullptr)
        options->setOffset_GraphicsMode(graphical);
}

void OffsetToolDBar::savePermSettings()
{
    if (ModifyUIOptions* options = m_rememberInOptions ? ModifyUIOptions::getModifyUIOptions() : nullptr)
        options->setOffset_Copy(choice());
}

} // namespace tlv
