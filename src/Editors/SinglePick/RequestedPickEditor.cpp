/*
 * Disables commands other than exit and cancel during a pick for an add-in; otherwise it leaves
 * them unhandled by returning false.
 */
#include "RequestedPickEditor.h"

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "TalvoDB/Document/APIAppInfo.h"

namespace tlv {

bool RequestedPickEditor::onUpdateCommand(CoreId command, ActionUI* ui)
{
    if (!APICallDepthManager::isTalvoInAPIMode() || command == Cmd::Exit || command == Cmd::Cancel)
        return false;
    ui->enable(false);
    return true;
}

} // namespace tlv
