// How the store's answers from a central model reach the user.

#include "Bedrock/Core/ScopedValue.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Hooks/BedrockHooks.h"
#include "Bedrock/Options/Options.h"
#include "HookSet.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "StoreDB/Central/PostgresConnection.h"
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

// Searched from the top for the first match, so a second row for the same state would have no
// effect, while several states may share a dialog. A state without a row ends at the "Unknown
// State" warning unless the switch in handleModelServerStateError deals with it first.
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
    // The cloud wording needs an active document that is in the cloud and not workshared. With no
    // active document, the central model wording is used.
    const bool cloudOnly = document && isModelInCloud(*document) && !document->isWorksharingEnabled();
    return cloudOnly ? "TaskDialog_Cloud_Model_Not_Found" : "TaskDialog_Central_Model_Not_Found";
}

// Returns true once the user has been told, and false when the state is no error or is left to the
// caller. The switch takes the states that need no dialog or a special one; the rest are looked up
// in stateReports.
bool handleModelServerStateError(const ModelPath& path, ModelServerStates state, bool suppress)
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
        // The flag suppress silences this state alone; other failures are still reported. With
        // suppress false, control leaves the switch, finds "TaskDialog_Central_Model_Is_Locked" in
        // the table and returns true.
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
            // Some of the dialogs name the model.
            stdMessageBox(report.dialog, {{"model", path.getPath()}});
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

/// Asks for the password of the server that refused the sign-in. The password stays in memory.
class SignInDialog final : public ADialog {
public:
    SignInDialog(AString server, AString user)
        : ADialog(ResourceId("Dialog_Talvo_SignIn")), m_server(std::move(server)), m_user(std::move(user))
    {
    }

    // The reference points into the dialog, so it must not outlive it. The function below reads it
    // only after the dialog has ended with Ok.
    const AString& password() const { return m_password; }

private:
    static constexpr ControlId serverLabel = 100, passwordField = 101;

    void onInitDialog() override
    {
        control(serverLabel).setText(AString::formatRes(ResourceId("Worksharing_SignInTo"), m_server, m_user));
        control(passwordField).setFocus();
    }

    void doDataExchange(DataExchange& exchange) override { exchange.text(passwordField, m_password); }

    AString m_server;
    AString m_user;
    AString m_password;
};

/// True when the user is signed in afterwards; a second request while one is asked answers false at once.
bool promptUserForSSOLogin()
{
    // The flag is static because a modal dialog keeps processing messages, so another request can
    // arrive here while the first still waits for its answer.
    static bool inProgress = false;
    if (inProgress)
        return false;
    // Restores the flag on every way out of the function, the early return on cancel included. If
    // it stayed true, all later requests would be refused.
    const ScopedValue asking(inProgress, true);
    const auto [host, port] = ServerCredentials::pending();
    const std::string user = getOptions()->getUsernameAsAString().utf8();
    SignInDialog dialog(AString::format("%s:%d", host, port), AString(user));
    if (dialog.doModal() != ButtonId::Ok)
        return false;
    // The password must be stored before the connection is tried, because the constructor call
    // below passes only the address and the user.
    ServerCredentials::setPassword(host, port, dialog.password().utf8());
    try {
        // The connection is a temporary that serves as a test: it is destroyed at the end of this
        // statement, and getting past it without an exception is what counts as being signed in.
        PostgresConnection(ServerAddress{.host = host, .port = port, .folder = "-", .model = "-"}, user);
        return true;
    } catch (const ModelServerException&) {
        // Drops the password that did not work, so that it is not kept for a later attempt. The
        // user is not asked again within this call.
        ServerCredentials::forget(host, port);
        return false;
    }
}

void fillServerStateHooks(HookSet& hooks)
{
    hooks.fill(UIHook::promptUserForSSOLogin, promptUserForSSOLogin);
    hooks.fill(UIHook::handleModelServerStateError, handleModelServerStateError);
    hooks.fill(UIHook::reportServerModelOrFolderNotFound, [] { stdMessageBox("TaskDialog_File_Or_Folder_Not_Found"); });
    hooks.fill(UIHook::reportServerPermissionException, reportServerPermissionException);
    hooks.fill(UIHook::reportServerPermissionFileFormatException,
               [] { stdMessageBox("TaskDialog_Local_File_Incompatible_With_Central_Model"); });
}

const HookSet serverStateHooks{fillServerStateHooks};

} // namespace
} // namespace tlv
