#include "AssertDialog.h"

#include "Bedrock/Diagnostics/DbgWarnInfo.h"
#include "Bedrock/Diagnostics/DrawingImproperMeter.h"
#include "Bedrock/Diagnostics/ManageSystemHooks.h"
#include "Bedrock/Journal/BlockTimer.h"
#include "Bedrock/Journal/FYI.h"
#include "IssueReport.h"
#include "ShellMFC/Dialogs/ManageOnlineHelp.h"
#include "ShellMFC/Dialogs/WaitCursorScope.h"

namespace tlv {
namespace {

namespace AssertControl {
constexpr ControlId Message = 1186, Author = 1712, Date = 1713, Picture = 3209, InfoText = 3214, Report = 2984;
constexpr ControlId Abort = 1711, Ignore = ButtonId::Ignore, IgnoreAlways = 11070;
constexpr char reportName[] = "report";
} // namespace AssertControl

struct ActionButton {
    ControlId id;
    DbgWarnAction action;
    ResourceId toolTip;
};

constexpr ActionButton actionButtons[] = {
    {AssertControl::Abort, DbgWarnAction::Abort, ResourceId("String_Talvo_DbgAbortTip", 11071)},
    {AssertControl::Ignore, DbgWarnAction::Ignore, ResourceId("String_Talvo_DbgIgnoreTip", 38694)},
    {AssertControl::IgnoreAlways, DbgWarnAction::IgnoreAlways, ResourceId("String_Talvo_DbgIgnoreAlwaysTip", 11073)},
};

struct SeverityLook {
    const char* picture;
    ResourceId title;
};

SeverityLook lookOf(DbgWarnSeverity severity)
{
    switch (severity) {
    case DbgWarnSeverity::Info:
        return {"Bitmap_Talvo_DbgInfo", ResourceId("String_Talvo_DbgInfo")};
    case DbgWarnSeverity::Error:
        return {"Bitmap_Talvo_DbgError", ResourceId("String_Talvo_DbgError")};
    case DbgWarnSeverity::Fatal:
        return {"Bitmap_Talvo_DbgFatal", ResourceId("String_Talvo_DbgError")};
    default:
        return {"Bitmap_Talvo_DbgWarn", ResourceId("String_Talvo_DbgWarn")};
    }
}

} // namespace

AssertDialog::AssertDialog(DbgWarnInfo& warning)
    : ADialog(ResourceId("IDD_ASSERT_DIALOG", 506)), m_warning(warning), m_message(warning.composeWarningMessage())
{
}

void AssertDialog::showModal()
{
    const BlockTimerToJournal timer("DBG_WARN dialog");
    const DrawingImproperMeter noDrawing;
    ManageSystemHooks::broadcastCrashStatus(CrashStatus::Halted);
    if (doModal() == ButtonId::Failed)
        FYI::reportError("Unable to run AssertDialog", JournalErrorSeverity::Severe);
    ManageSystemHooks::broadcastCrashStatus(CrashStatus::Resumed);
}

AString AssertDialog::describe() const
{
    return dialogName() + ": " + m_warning.composeWarningMessage(DbgWarnMessageType::OneLine);
}

std::optional<Arr<AString>> AssertDialog::journaledValues(const AString& controlName, const Arr<AString>& values) const
{
    // The answer is journaled, so that a replay takes it; the issue report is no part of it.
    if (controlName == AssertControl::reportName)
        return std::nullopt;
    return values;
}

void AssertDialog::onInitDialog()
{
    ADialog::onInitDialog();
    const SeverityLook look = lookOf(m_warning.severity);
    control(AssertControl::Picture).setImage(look.picture);
    setTitle(AString::loadString(look.title));
    if (m_warning.severity == DbgWarnSeverity::Info)
        control(AssertControl::InfoText).setText(AString::loadString(ResourceId("String_Talvo_DbgInfoText")));

    for (const ActionButton& button : actionButtons) {
        control(button.id).setToolTip(AString::loadString(button.toolTip));
        control(button.id).setEnabled(m_warning.severity != DbgWarnSeverity::Fatal ||
                                      button.action == DbgWarnAction::Abort);
    }
    control(AssertControl::Ignore).setFocus();
}

void AssertDialog::doDataExchange(DataExchange& exchange)
{
    if (exchange.isSaving())
        return;
    exchange.text(AssertControl::Message, m_message);
    exchange.text(AssertControl::Author, m_warning.author);
    exchange.text(AssertControl::Date, m_warning.date);
}

bool AssertDialog::onControl(ControlId id)
{
    if (id == AssertControl::Report)
        openIssueReport();
    for (const ActionButton& button : actionButtons) {
        if (button.id == id) {
            m_warning.action = button.action;
            onOK();
        }
    }
    return true;
}

void AssertDialog::openIssueReport() const
{
    const WaitCursorScope waiting;
    if (!ManageOnlineHelp::launchURL(buildIssueReportLink(m_message, m_warning.author)))
        control(AssertControl::InfoText).setText(AString::loadString(ResourceId("String_Talvo_NoIssueTracker")));
}

} // namespace tlv
