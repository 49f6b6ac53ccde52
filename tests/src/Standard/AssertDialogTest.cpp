/*
 * Raises debug warnings and checks who answers them: a scripted dialog, a replayed journal or a
 * custom handler. showWarning() sends the same warning each time and varies just its severity, so
 * differences in title, buttons and result come from that alone. The remaining tests build links
 * for reporting an issue, with the tracker and user lookup addresses written to the profile
 * beforehand. A server inside the test plays the user lookup.
 */
#include "Bedrock/Core/ScopedValue.h"
#include "Bedrock/Diagnostics/DbgWarnInfo.h"
#include "Bedrock/Options/Options.h"
#include "TalvoUI/Dialog/IssueReport.h"
#include "TestApp/DialogScript.h"
#include "TestApp/QtApplication.h"
#include "TestBase/TestJournal.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>

#include <sstream>

namespace tlv {
namespace {

DbgWarnAction showWarning(DbgWarnSeverity severity)
{
    return UIHook::dbgWarn("Wall has no level", "TalvoDB", "2026-01-01", "Wall.cpp", 12, "regenerate", true, severity);
}

TEST(AssertDialog, EachSeverityHasItsTitleAndButtonsAndTheAnswerIsJournaled)
{
    struct Case {
        DbgWarnSeverity severity;
        const char* button;
        const char* title;
        DbgWarnAction action;
    };
    // The severity 7 matches no enumerator and is shown like a warning. Dismissing the dialog
    // counts as Ignore, and a fatal error is the one case in which the ignore button is disabled.
    const Case cases[] = {
        {DbgWarnSeverity::Info, "ignoreAlways", "Debug Information", DbgWarnAction::IgnoreAlways},
        {DbgWarnSeverity::Warn, "abort", "Debug Warning", DbgWarnAction::Abort},
        {DbgWarnSeverity(7), "dismiss", "Debug Warning", DbgWarnAction::Ignore},
        {DbgWarnSeverity::Error, "ignore", "Debug Error", DbgWarnAction::Ignore},
        {DbgWarnSeverity::Fatal, "abort", "Debug Error", DbgWarnAction::Abort},
    };
    DialogScript dialogs;
    const RecordedJournal journal;
    for (const Case& expected : cases) {
        dialogs.answer([&](ADialog& dialog) {
            EXPECT_EQ(dialog.control("ignore").isEnabled(), expected.severity != DbgWarnSeverity::Fatal);
            dialog.operate("report");
            EXPECT_FALSE(dialog.hasEnded());
            dialog.operate(expected.button);
        });
        EXPECT_EQ(showWarning(expected.severity), expected.action);
        EXPECT_EQ(dialogs.last().title, expected.title);
        EXPECT_THAT(dialogs.last().text, testing::ContainsRegex("Wall has no level.*TalvoDB.*2026-01-01"));
    }
    const std::string text = journal.text();
    // The line end is part of the search, since "ignore" would otherwise also be found in the
    // record of "ignoreAlways".
    for (const Case& expected : cases)
        EXPECT_THAT(text, testing::HasSubstr(std::string("Dialog IDD_ASSERT_DIALOG ") + expected.button + "\n"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("IDD_ASSERT_DIALOG report"))) << "the report is no answer";
}

/// The records of the assertion dialog in a journal's text, a line each.
std::string assertDialogRecords(const std::string& text)
{
    std::istringstream lines(text);
    std::string records;
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("Dialog IDD_ASSERT_DIALOG"))
            records += line + "\n";
    return records;
}

TEST(AssertDialog, AReplayTakesTheRecordedAnswers)
{
    // The records are copied out of the block, whose end removes both the scripted answers and the
    // recording before the replay starts.
    std::string records;
    {
        DialogScript dialogs;
        const RecordedJournal journal;
        dialogs.answer([](ADialog& dialog) { dialog.operate("abort"); });
        dialogs.answer([](ADialog& dialog) { dialog.operate("ignoreAlways"); });
        EXPECT_EQ(showWarning(DbgWarnSeverity::Warn), DbgWarnAction::Abort);
        EXPECT_EQ(showWarning(DbgWarnSeverity::Info), DbgWarnAction::IgnoreAlways);
        records = assertDialogRecords(journal.text());
    }
    ASSERT_FALSE(records.empty());

    // Nobody is there to answer: each dialog takes its answer from the journal, in order.
    PlayedJournal replay(records);
    EXPECT_EQ(showWarning(DbgWarnSeverity::Warn), DbgWarnAction::Abort);
    EXPECT_EQ(showWarning(DbgWarnSeverity::Info), DbgWarnAction::IgnoreAlways);
    EXPECT_THAT(replay.takeErrors(), testing::IsEmpty());
}

TEST(AssertDialog, ACustomHandlerDecidesInItsPlace)
{
    const DialogScript noDialogs;
    // The handler returns its decision by setting the action of the warning it is given. The
    // scoped value takes the handler away again at the end of the test.
    const ScopedValue handler(CustomHandling::pCustomDiagnosticsHandler,
                              [](const DbgWarnInfo& warning) { warning.action = DbgWarnAction::IgnoreAlways; });
    EXPECT_EQ(showWarning(DbgWarnSeverity::Warn), DbgWarnAction::IgnoreAlways);
}

TEST(IssueReport, EscapesEveryValueAndNeedsAWebAddress)
{
    // An empty address, one that is not a web address and a command line all give an empty link.
    for (const char* tracker : {"", "file:///etc", "sh -c x"}) {
        getOptionsForWrite()->writeProfileString("Addresses", "IssueTracker", tracker);
        EXPECT_EQ(buildIssueReportLink("a", "me"), "");
    }
    getOptionsForWrite()->writeProfileString("Addresses", "IssueTracker", "https://bugs.example/");
    // A carriage return with a line feed becomes one %0A, while a lone carriage return stays as
    // %0D. The last letter is escaped as its two UTF-8 bytes. The slash at the end of the tracker
    // address is not doubled in the link.
    const AString text = "a%20b%0Ac%0D%26x%3D%23%25%C3%A9";
    EXPECT_EQ(buildIssueReportLink("a b\r\nc\r&x=#%é", "m&e"),
              "https://bugs.example/issues/new?&project=talvo&type=bug&summary=" + text + "&description=" + text +
                  "&priority=normal&component=ui&assignee=m%26e");
}

TEST(IssueReport, TheLookupNamesTheAssigneeUnlessItFailsOrStaysSilent)
{
    // The server lives in the same thread as the call under test, so it can reply only while that
    // call processes Qt events as it waits.
    startQtApplication();
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray request;
    QByteArray response;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* client = server.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, [&, client] {
            request = client->readAll();
            // An empty response writes nothing and leaves the connection open, which plays a
            // lookup that stays silent until the caller gives up.
            if (client->write(response) > 0)
                client->disconnectFromHost();
        });
    });
    getOptionsForWrite()->writeProfileString("Addresses", "IssueTracker", "https://bugs.example");
    getOptionsForWrite()->writeProfileString("Addresses", "UserLookup",
                                             AString::format("http://127.0.0.1:%d", server.serverPort()));

    // A good reply has the user name before a comma. Without a comma the name passed in is used,
    // escaped. The reply with status 500 does contain a comma, so it is the status that has to
    // rule it out.
    const std::pair<const char*, const char*> cases[] = {
        {"HTTP/1.0 200 OK\r\n\r\nada,Ada L", "=ada"},
        {"HTTP/1.0 200 OK\r\n\r\nnobody", "=m%20e"},
        {"HTTP/1.0 500 Broken\r\n\r\nsorry, no", "=m%20e"},
        {"", "=m%20e"},
    };
    for (const auto& [answer, assignee] : cases) {
        response = answer;
        EXPECT_THAT(buildIssueReportLink("a", "m e").utf8(), testing::EndsWith(assignee));
        // The space at the end is the one that closes the address in the request line, so nothing
        // may follow the user name.
        EXPECT_TRUE(request.startsWith("GET /users/lookup?method=get_user&user_name=m%20e "));
    }
}

} // namespace
} // namespace tlv
