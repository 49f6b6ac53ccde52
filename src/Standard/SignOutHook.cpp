/*
 * Reports an automatic sign-out in a dialog whose wording depends on whether collaboration is
 * being initiated on a workshared document, and ends the session only after that dialog has
 * closed.
 */
#include "Bedrock/Options/Options.h"
#include "Bedrock/Product/WebServices.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Hooks/ModelHooks.h"

namespace tlv {
namespace {

/// Closes the dialog once the user has been signed out by other means.
class TaskDialogZephSignedOutObserver final : public ATaskDialogObserver {
    bool onTimer(AActiveTaskDialog& dialog) override
    {
        if (!manageSSO().isSignedIn())
            dialog.clickButton(ButtonId::Ok);
        return true;
    }
};

void reportAutomaticSignOut()
{
    const ADocument* document = ManageEditing::instance().getActiveDocument();
    if (manageSSO().getCollaborateInitiationFlag() && document && document->isWorksharingEnabled()) {
        ATaskDialog::show("TaskDialog_Automatic_Sign_Out_At_Collaboration_Initiation");
    } else {
        StdTaskDialog dialog("TaskDialog_Automatic_Sign_Out", {{"UserName", getOptions()->getUsernameAsAString()}});
        dialog.setObserver(std::make_unique<TaskDialogZephSignedOutObserver>());
        dialog.show();
    }
    // Asked anew after the dialog, because the session may have ended while it was open; that is
    // the very case in which the observer presses Ok.
    if (manageSSO().isSignedIn())
        manageSSO().logout();
}

const UIIFunInstallation signOutHook(UIHook::reportAutomaticSignOut, reportAutomaticSignOut);

} // namespace
} // namespace tlv
