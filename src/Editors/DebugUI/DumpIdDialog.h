#pragma once

#include "ShellMFC/Dialogs/ADialogBar.h"

namespace tlv {

/// The option bar of the element debug editor: the ids to work on, a dump mode with its Dump button, and an element
/// action with its button. The buttons and Return reach the editor as commands.
class DumpIdDialog final : public ADialogBar {
public:
    static constexpr int modeCount = 41;
    static constexpr int actionCount = 14;

    DumpIdDialog();

    /// Puts every mode and action into the lists and chooses the first of each.
    void fillLists();
    /// Both answer -1 when nothing is chosen.
    int getModeIndex() const;
    int getActionIndex() const;
    /// Throw `std::out_of_range` for an index outside the table.
    static AString modeName(int index);
    static AString actionName(int index);

    /// With `read`, takes the controls into the fields first and answers whether that worked; then shows the fields.
    bool exchangeData(bool read);

    /// The ids as text, separated by blanks.
    AString idText;

protected:
    void doDataExchange(DataExchange& exchange) override;
    const ControlCoreIdMap& getControlCoreIdMap() const override;
    void onJournalReturnKey() override;
    void onUpdateControls() override;
};

} // namespace tlv
