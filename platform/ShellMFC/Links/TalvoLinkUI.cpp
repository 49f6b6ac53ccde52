/*
 * Puts questions and reports about links into dialogs. Two functions ask the user something and
 * return the answer; the other two tell why links did not load. Both reports look up a result type
 * through reportOf in one table, which holds a dialog for a single result and a short reason for
 * the combined list.
 */
#include "TalvoLinkUI.h"

#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Links/LinkLoadResult.h"

namespace tlv {

SaveModifiedLinksOptions TalvoLinkUI::getSaveModifiedLinksOption(const ElementType* linkType)
{
    // With no link type there is no name to put in the question, so nothing is asked.
    if (!linkType)
        return SaveModifiedLinksOptions::DoNotSave;
    switch (ATaskDialog::show("TaskDialog_Location_Position_Changed", {{"filename", linkType->getName()}})) {
    case ButtonId::Choice1:
        return SaveModifiedLinksOptions::Save;
    case ButtonId::Choice3:
        return SaveModifiedLinksOptions::StopSharing;
    // Any button but the two above, cancelling included, ends in the option that writes nothing.
    default:
        return SaveModifiedLinksOptions::DoNotSave;
    }
}

bool TalvoLinkUI::cancelLoadBecauseNoInstances(const ElementType& linkType)
{
    // The message box appears only if the document holds no element of this type; otherwise the
    // answer is false at once.
    return linkType.getDocument()->elements().ofType(linkType.getId()).empty() &&
           stdMessageBox(ResourceId("IDS_LINK_HAS_NO_INSTANCES"), linkType.getName(), MessageStyle::OkCancel) !=
               ButtonId::Ok;
}

namespace {

struct ResultReport {
    LinkLoadResultType type;
    const char* dialog;
    const char* reason;
};

constexpr ResultReport resultReports[] = {
    {LinkLoadResultType::NotFound, "TaskDialog_Link_Not_Found", "IDS_LINK_REPORT_NOT_FOUND"},
    {LinkLoadResultType::NotAModel, "TaskDialog_Link_Not_Openable", "IDS_LINK_REPORT_NOT_A_MODEL"},
    {LinkLoadResultType::NewerFormat, "TaskDialog_Link_Not_Openable", "IDS_LINK_REPORT_NEWER_FORMAT"},
    {LinkLoadResultType::LinksToItsHost, "TaskDialog_Link_Links_To_Host", "IDS_LINK_REPORT_HOST_ITSELF"},
    {LinkLoadResultType::ServerFailed, "TaskDialog_Link_Server_Failed", "IDS_LINK_REPORT_SERVER_FAILED"},
};

const ResultReport& reportOf(LinkLoadResultType type)
{
    for (const ResultReport& report : resultReports)
        if (report.type == type)
            return report;
    // A type without a row is reported like the second row, NotAModel. The index depends on the
    // order of the table.
    return resultReports[1];
}

} // namespace

void TalvoLinkUI::reportLinkLoadResult(const LinkLoadResult* result)
{
    if (!result || result->isSuccess())
        return;
    ATaskDialog::show(reportOf(result->type).dialog, {{"file", result->path}});
}

void TalvoLinkUI::reportLinkLoadResults(const ADocument*, const Map<AString, LinkLoadResult>& results)
{
    // Still empty after the loop when no link failed, and then no dialog is shown.
    AString details;
    for (const auto& [name, result] : results) {
        if (result.isSuccess())
            continue;
        if (!details.empty())
            details += u'\n';
        details +=
            name + ": " + AString::loadString(ResourceId(reportOf(result.type).reason)) + " (" + result.path + ")";
    }
    if (!details.empty())
        ATaskDialog::show("TaskDialog_Link_Load_Results", {{"details", details}});
}

} // namespace tlv
