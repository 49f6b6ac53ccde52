// How the store's answers from a central model reach the user.

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "HookSet.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Worksharing/ModelServerStates.h"

namespace tlv {
namespace {

using State = ModelServerStates;

/// The dialog of each state that the user is told of; a state without one leaves the caller to decide.
struct StateReport {
    State state;
    const char* dialog;
};

constexpr StateReport stateReports[] = {
    {State::OperationFailed, "TaskDialog_Operation_Could_Not_Be_Completed"},
    {State::ServerFailure, "TaskDialog_Operation_Could_Not_Be_Completed"},
    {State::IncompatibleModel, "TaskDialog_Operation_Could_Not_Be_Completed"},
    {State::Rejected, "TaskDialog_Operation_Could_Not_Be_Completed"},
    {State::ReadOnly, "TaskDialog_CollaborationNotAvailable"},
    {State::LockedBySynchronize, "TaskDialog_Central_Model_Is_Locked"},
    {State::Locked, "TaskDialog_Central_Model_Is_Locked"},
    {State::RequestFailed, "TaskDialog_Request_Error"},
    {State::OlderServer, "TaskDialog_Save_As_Central_Model_Old_Version"},
    {State::Unauthorized, "TaskDialog_Unauthorized_To_Access_Resource"},
    {State::Unauthenticated, "TaskDialog_Unauthenticated_User"},
    {State::DiskFull, "TaskDialog_Disk_Space_Running_Low_At_Talvo_Server"},
};

const char* notFoundDialog()
{
    const ADocument* document = ManageEditing::instance().getActiveDocument();
    const bool cloudOnly = document && isModelInCloud(*document) && !document->isWorksharingEnabled();
    return cloudOnly ? "TaskDialog_Cloud_Model_Not_Found" : "TaskDialog_Central_Model_Not_Found";
}

bool handleModelServerStateError(const ModelPath& /*path*/, ModelServerStates state, bool suppress)
{
    switch (state) {
    case State::Valid:
    case State::NotApplicable:
    case State::Unchanged:
        return false;
    case State::ModelNotFound:
    case State::FolderNotFound:
        stdMessageBox(notFoundDialog());
        return true;
    case State::LockedBySynchronize:
        if (suppress)
            return false;
        break;
    case State::ModelAlreadyExists:
        dbgWarn("ModelAlreadyExists error handling should be in Collaborate component rather than at the DB layer.");
        return false;
    default:
        break;
    }
    for (const StateReport& report : stateReports) {
        if (report.state == state) {
            stdMessageBox(report.dialog);
            return true;
        }
    }
    dbgWarn("Unknown State");
    return false;
}

void reportServerPermissionException(const AString& model)
{
    ATaskDialog::show("TaskDialog_Operation_Could_Not_Be_Completed", {{"model", model}});
}

void fillServerStateHooks(HookSet& hooks)
{
    hooks.fill(UIHook::handleModelServerStateError, handleModelServerStateError);
    hooks.fill(UIHook::reportServerModelOrFolderNotFound, [] { stdMessageBox("TaskDialog_File_Or_Folder_Not_Found"); });
    hooks.fill(UIHook::reportServerPermissionException, reportServerPermissionException);
    hooks.fill(UIHook::reportServerPermissionFileFormatException,
               [] { stdMessageBox("TaskDialog_Local_File_Incompatible_With_Central_Model"); });
}

const HookSet serverStateHooks{fillServerStateHooks};

} // namespace
} // namespace tlv
