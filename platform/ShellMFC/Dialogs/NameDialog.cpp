#include "NameDialog.h"

#include "Bedrock/Text/AStringValidation.h"

#include <algorithm>

namespace tlv {
namespace {

namespace NameControl {
constexpr ControlId Label = 100, Name = 101;
}

} // namespace

NameDialog::NameDialog(const ResourceId& title, AString name)
    : ADialog(ResourceId("Dialog_Talvo_Name")), m_title(title), m_name(std::move(name))
{
}

void NameDialog::onInitDialog()
{
    if (!m_titleText.empty())
        setTitle(m_titleText);
    else if (m_title.isValid())
        setTitle(AString::loadString(m_title));
    if (!m_label.empty())
        control(NameControl::Label).setText(m_label);
    for (const AString& choice : m_choices)
        control(NameControl::Name).addItem(choice);
    updateData(false);
    control(NameControl::Name).selectAllText();
}

void NameDialog::doDataExchange(DataExchange& exchange)
{
    exchange.text(NameControl::Name, m_name);
}

void NameDialog::onUpdateControls()
{
    const AString typed = control(NameControl::Name).text().trimmed();
    const bool allowed = m_filter ? std::ranges::all_of(typed, m_filter) : AStringValidation::isValidName_(typed);
    control(ButtonId::Ok).setEnabled(allowed && !typed.empty());
}

} // namespace tlv
