#include "ManageOnlineHelp.h"

#include "Bedrock/Journal/FYI.h"
#include "HelpWindow.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "ShellMFC/Qt/QtText.h"
#include "ShellMFC/Web/Web.h"

#include <QDesktopServices>
#include <QUrl>

namespace tlv {

AString ManageOnlineHelp::getHelpURL(const AString& topic)
{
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
    if (!Web::isWebAddress(address) || ManageCommandLine::instance().runningHidden() || FYI::filePlaying())
        return false;
    return QDesktopServices::openUrl(QUrl(toQString(address)));
}

} // namespace tlv
