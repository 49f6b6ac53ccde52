#pragma once

#include "ShellMFC/Dialogs/ADialog.h"

namespace tlv {

struct DbgWarnInfo;

/// Shows a debug warning and writes the chosen action into its record. Dismissing it leaves the action as it was.
class AssertDialog final : public ADialog {
public:
    explicit AssertDialog(DbgWarnInfo& warning);

    void showModal();
    AString describe() const override;

private:
    void onInitDialog() override;
    void doDataExchange(DataExchange& exchange) override;
    bool onControl(ControlId id) override;
    void openIssueReport() const;

    DbgWarnInfo& m_warning;
    AString m_message;
};

} // namespace tlv
