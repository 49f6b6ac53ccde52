#pragma once

#include "ShellMFC/Dialogs/ADialog.h"

namespace tlv {

struct DbgWarnInfo;

/// Shows a debug warning and writes the chosen action into its record. Dismissing it leaves the action as it was.
/// The answer is journaled like that of any dialog, and a replay takes it from the journal.
class AssertDialog final : public ADialog {
public:
    explicit AssertDialog(DbgWarnInfo& warning);

    void showModal();
    AString describe() const override;

private:
    void onInitDialog() override;
    void doDataExchange(DataExchange& exchange) override;
    std::optional<Arr<AString>> journaledValues(const AString& controlName, const Arr<AString>& values) const override;
    bool onControl(ControlId id) override;
    void openIssueReport() const;

    DbgWarnInfo& m_warning;
    AString m_message;
};

} // namespace tlv
