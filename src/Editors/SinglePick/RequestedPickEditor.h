#pragma once

#include "TalvoUI/Editors/Pick/PickEditor.h"

namespace tlv {

/// The base of the editors that ask for one pick, in any view of the document. While they do so for an add-in, the user
/// can give no command but to cancel or to leave the application.
class RequestedPickEditor : public PickEditor {
public:
    bool onUpdateCommand(CoreId command, ActionUI* ui) override;
    bool restartOnViewSwitch() const override { return false; }

protected:
    using PickEditor::PickEditor;
};

} // namespace tlv
