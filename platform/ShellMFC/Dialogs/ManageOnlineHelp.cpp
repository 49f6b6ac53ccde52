/*
 * Sends a request for help to the configured web address or, without one, to the program's own
 * help window. The web route ends in `launchURL`, which journals whether the address was opened,
 * so that a replay can give the same answer without a browser.
 */
#include "ManageOnlineHelp.h"

#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalData.h"
#include "HelpWindow.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "ShellMFC/Qt/QtText.h"
#include "ShellMFC/Web/Web.h"

#include <QDesktopServices>
#include <QUrl>

namespace tlv {
namespace {

/// Whether the browser took the address. A replay reads it from here and opens no browser.
class LaunchURLAnswer final : public JournalDataValue<bool> {
public:
    using JournalDataValue::JournalDataValue;
    const JournalDataClass& getJournalDataClass() const override;
};

const JournalDataClass launchURLAnswerClass{journalFactory<LaunchURLAnswer>, "LaunchURLAnswer", "2.200",
                                            JournalRole::Data};

const JournalDataClass& LaunchURLAnswer::getJournalDataClass() const
{
    return launchURLAnswerClass;
}

} // namespace

AString ManageOnlineHelp::getHelpURL(const AString& topic)
{
    // Without an address the result stays empty instead of becoming "/topic", because emptiness
    // tells the caller that there is no link to offer.
    const AString help = Web::configuredAddress("Help");
    return help.empty() ? help : help + "/" + Web::percentEncoded(topic);
}

void ManageOnlineHelp::addHelpURL(const AString& topic, NamedArguments& arguments)
{
    arguments["helpURL"] = getHelpURL(topic);
}

bool ManageOnlineHelp::launchHelp(const AString& topic, const char* source)
{
    if (!Web::configuredAddress("Help").empty())
        return launchURL(getHelpURL(topic), {}, source);
    HelpWindow::showTopic(topic);
    return true;
}

bool ManageOnlineHelp::launchURL(const AString& address, const AString&, const char*)
{
    // This test comes before any use of the journal, so a refused address neither records an
    // answer nor looks for one in a replay.
    if (!Web::isWebAddress(address))
        return false;
    if (FYI::filePlaying()) {
        LaunchURLAnswer recorded;
        // A replay that finds no recorded answer reports false.
        return recorded.lookAhead() && recorded.value();
    }
    // The address goes to the desktop's handler as one URL, never through a shell.
    const bool opened =
        !ManageCommandLine::instance().runningHidden() && QDesktopServices::openUrl(QUrl(toQString(address)));
    LaunchURLAnswer(opened).lookAhead();
    return opened;
}

} // namespace tlv
