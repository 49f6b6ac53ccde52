#include "IssueReport.h"

#include "ShellMFC/Web/Web.h"

namespace tlv {
namespace {

constexpr int userLookupMilliseconds = 2000;

AString lookUpAssignee(const AString& author)
{
    const AString request =
        Web::configuredAddress("UserLookup") + "/users/lookup?method=get_user&user_name=" + Web::percentEncoded(author);
    const AString answer = Web::fetchText(request, "onCreateTrackerIssue", userLookupMilliseconds).value_or(AString());
    const int comma = answer.find(",");
    return comma == AString::notFound ? author : answer.left(comma);
}

} // namespace

AString buildIssueReportLink(const AString& message, const AString& author)
{
    const AString tracker = Web::configuredAddress("IssueTracker");
    if (!Web::isWebAddress(tracker))
        return {};
    const AString text = Web::percentEncoded(message.replaced("\r\n", "\n"));
    return tracker + "/issues/new?&project=talvo&type=bug&summary=" + text + "&description=" + text +
           "&priority=normal&component=ui&assignee=" + Web::percentEncoded(lookUpAssignee(author));
}

} // namespace tlv
