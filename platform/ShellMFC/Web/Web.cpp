/*
 * Reads configured addresses from the options, tests and encodes web addresses, and fetches text
 * over HTTP or HTTPS while the caller waits.
 */
#include "Web.h"

#include "Bedrock/Options/Options.h"
#include "ShellMFC/Qt/QtText.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace tlv {

AString Web::configuredAddress(const AString& name)
{
    QString address = toQString(getOptions()->getProfileString("Addresses", name, AString())).trimmed();
    // Removes every slash at the end: "a//" becomes "a", and a lone "/" becomes empty.
    while (address.endsWith('/'))
        address.chop(1);
    return toAString(address);
}

bool Web::isWebAddress(const AString& address)
{
    const QUrl url(toQString(address), QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

AString Web::percentEncoded(const AString& text)
{
    return QUrl::toPercentEncoding(toQString(text)).constData();
}

std::optional<AString> Web::fetchText(const AString& address, const AString& userAgent, int timeoutMilliseconds)
{
    if (!isWebAddress(address))
        return std::nullopt;

    QNetworkRequest request(QUrl(toQString(address)));
    request.setHeader(QNetworkRequest::UserAgentHeader, toQString(userAgent));
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(request);

    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    QTimer::singleShot(timeoutMilliseconds, &wait, &QEventLoop::quit);
    // User input is held back, but timers and network events still run, so other code can execute
    // before this call returns.
    wait.exec(QEventLoop::ExcludeUserInputEvents);

    // A reply that is unfinished at the timeout counts as failed, like one with an error. The
    // network manager owns the reply and deletes it on every way out.
    if (!reply->isFinished() || reply->error() != QNetworkReply::NoError)
        return std::nullopt;
    return toAString(QString::fromUtf8(reply->readAll()));
}

} // namespace tlv
