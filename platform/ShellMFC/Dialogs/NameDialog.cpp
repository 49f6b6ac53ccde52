/*
 * Fills the name field, enables OK while the typed name is allowed, and decides what the journal
 * keeps of it. With `m_journaledAs` set, input to the name field is withheld until OK, when the
 * converted name is recorded instead.
 */
#include "NameDialog.h"

#include "Bedrock/Text/AStringValidation.h"

#include <algorithm>

namespace tlv {
namespace {

namespace NameControl {
constexpr ControlId Label = 100, Name = 101;
}

/// The names under which the journal records the name field and the OK button.
constexpr const char* nameControlName = "name";
constexpr const char* okControlName = "ok";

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
    // The choices are already in the list when the name is written to the field. Selecting comes
    // last, so that typing replaces the suggestion.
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
    // `all_of` is true for an empty text, hence the separate test for emptiness below.
    const bool allowed = m_filter ? std::ranges::all_of(typed, m_filter) : AStringValidation::isValidName_(typed);
    control(ButtonId::Ok).setEnabled(allowed && !typed.empty());
}

std::optional<Arr<AString>> NameDialog::journaledValues(const AString& controlName, const Arr<AString>& values) const
{
    // While the flag is set, values pass unchanged; otherwise the test for the name field would
    // drop the converted name as well.
    if (!m_journaledAs || m_recordingConfirmedName)
        return values;
    if (controlName == nameControlName)
        return std::nullopt;
    if (controlName == okControlName) {
        m_recordingConfirmedName = true;
        recordInput(nameControlName, {m_journaledAs(control(NameControl::Name).text())});
        m_recordingConfirmedName = false;
    }
    return values;
}

} // namespace tlv
