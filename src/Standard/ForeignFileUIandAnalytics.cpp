#include "ForeignFileUIandAnalytics.h"

#include "Bedrock/Files/ManageForeignFileNotificationSuppression.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "TalvoDB/Document/DocumentLoadStoreOptions.h"
#include "TalvoDB/Hooks/ModelHooks.h"

namespace tlv {
namespace {

bool confirmOpenForeignFile(const FunctionId& caller, const AString& fileName)
{
    if (ManageForeignFileNotificationSuppression::isSuppressed(fileName))
        return true;

    const DocumentLoadStoreOptions options = getLoadStoreOptions_();
    if (options.isForAPI && options.foreignFilePolicy == ForeignFilePolicy::Open)
        return true;
    if (options.isForAPI && options.foreignFilePolicy == ForeignFilePolicy::Refuse)
        throwOnRefusalInAPI(caller, fileName);

    const auto [accepted, suppress] = ForeignFileUIandAnalytics::okToOpenForeignFile(fileName);
    if (!accepted && options.isForAPI)
        throwOnRefusalInAPI(caller, fileName);
    if (suppress)
        ManageForeignFileNotificationSuppression::suppress(fileName);
    return accepted;
}

const UIIFunInstallation foreignFileHook(UIHook::confirmOpenForeignFile, confirmOpenForeignFile);

} // namespace

ForeignFileUIandAnalytics::Answer ForeignFileUIandAnalytics::okToOpenForeignFile(const AString& fileName)
{
    bool ticked = false;
    const bool accepted =
        ATaskDialog::show("TaskDialog_Foreign_File", {{"filename", fileName}}, &ticked) == ButtonId::Choice1;

    const char* result = !accepted ? "Rejected" : ticked ? "AcceptedAndSuppressed" : "Accepted";
    ManageJournals::instance().recordUsage(
        JournalEntry("ForeignFileAcceptance").add("ForeignFileAcceptanceResult", result));
    return {accepted, accepted && ticked};
}

} // namespace tlv
