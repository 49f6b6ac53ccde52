#include "OffsetDBarHelper.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/StdMessage.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoUI/Options/ModifyUIOptions.h"

namespace tlv {

double DoublePointerOffsetProvider::getOffset() const
{
    if (m_offset)
        return *m_offset;
    dbgWarn("NULL offset pointer");
    return 0;
}

void DoublePointerOffsetProvider::setOffset(double offset)
{
    if (m_offset)
        *m_offset = offset;
}

OffsetDBarHelper::OffsetDBarHelper(ADocument* document, const ADialogCore& dialog, ControlId editBox, double* value,
                                   AllowedValues allowed, bool rememberInOptions)
    : OffsetDBarHelper(document, dialog, editBox, std::make_unique<DoublePointerOffsetProvider>(value), allowed,
                       rememberInOptions)
{
    fatalAssert(value != nullptr);
}

OffsetDBarHelper::OffsetDBarHelper(ADocument* document, const ADialogCore& dialog, ControlId editBox,
                                   Owner<OffsetProvider> provider, AllowedValues allowed, bool rememberInOptions)
    : m_document(document),
      m_dialog(dialog),
      m_editBox(editBox),
      m_provider(std::move(provider)),
      m_allowed(allowed),
      m_rememberInOptions(rememberInOptions)
{
    fatalAssert(m_document && m_provider);
}

void OffsetDBarHelper::setOffset(double offset)
{
    if (ModifyUIOptions* options = m_rememberInOptions ? ModifyUIOptions::getModifyUIOptions() : nullptr)
        options->setOffset_Offset(offset, m_document);
    m_provider->setOffset(offset);
}

Err OffsetDBarHelper::applyEditBox(bool showError)
{
    const ParsedNumber offset = AUnits(*m_document).parseLength(m_dialog.control(m_editBox).text(), m_allowed);
    if (offset) {
        setOffset(*offset);
        showOffset();
        return Err::Success;
    }
    if (showError) {
        stdMessageBox(StdMessage(ResourceId("IDS_INVALID_INPUT"), AString::loadString(offset.error())),
                      MessageStyle::Ok);
        DialogControl editBox = m_dialog.control(m_editBox);
        editBox.selectAllText();
        editBox.setFocus();
    }
    return Err::Failure;
}

void OffsetDBarHelper::onDoDataExchange(const DataExchange& exchange)
{
    if (!exchange.isSaving())
        showOffset();
}

void OffsetDBarHelper::showOffset()
{
    DialogControl editBox = m_dialog.control(m_editBox);
    if (const AString text = AUnits(*m_document).formatLength(getOffset()); text != editBox.text())
        editBox.setText(text);
}

} // namespace tlv
