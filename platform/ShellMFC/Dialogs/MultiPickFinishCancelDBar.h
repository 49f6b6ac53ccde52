#pragma once

#include "ShellMFC/Dialogs/ADialogBar.h"

namespace tlv {

/// The option bar of a tool that picks one thing or several: its name, Multiple, Finish and Cancel.
class MultiPickFinishCancelDBar final : public ADialogBar {
public:
    MultiPickFinishCancelDBar(const ResourceId& layout, CoreId command) : ADialogBar(layout), m_command(command) {}

private:
    void onInitDialog() override;
    const ControlCoreIdMap& getControlCoreIdMap() const override;

    CoreId m_command;
};

} // namespace tlv
