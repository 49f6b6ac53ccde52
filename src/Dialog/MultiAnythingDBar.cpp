#include "MultiAnythingDBar.h"

#include "Bedrock/Diagnostics/DbgWarn.h"

namespace tlv {

MultiAnythingDBar::MultiAnythingDBar(const ResourceId& layout, ControlId checkBox, bool* multiple,
                                     bool invertOnOverride, const ResourceId& label)
    : ADialogBar(layout),
      m_checkBox(checkBox),
      m_callersChoice(multiple),
      m_choice(multiple && *multiple),
      m_invertOnOverride(invertOnOverride),
      m_label(label)
{
}

MultiAnythingDBar::~MultiAnythingDBar()
{
    tellCaller();
}

void MultiAnythingDBar::tellCaller() const
{
    if (m_callersChoice)
        *m_callersChoice = m_choice;
}

bool MultiAnythingDBar::usingMultipleNow() const
{
    return m_invertOnOverride ? m_choice != m_overridden : m_choice || m_overridden;
}

void MultiAnythingDBar::doDataExchange(DataExchange& exchange)
{
    if (exchange.isSaving())
        return;
    DialogControl checkBox = control(m_checkBox);
    checkBox.setChecked(m_choice || m_overridden);
    if (!m_label.isValid())
        return;
    if (checkBox)
        checkBox.setText(AString::loadString(m_label));
    else
        dbgWarn("No button");
}

bool MultiAnythingDBar::onControl(ControlId id)
{
    if (id != m_checkBox)
        return false;
    m_choice = !m_choice;
    tellCaller();
    savePermSettings();
    return true;
}

void MultiAnythingDBar::onUpdateControls()
{
    m_overridden = controlPressed();
    control(m_checkBox).setChecked(usingMultipleNow());
}

} // namespace tlv
