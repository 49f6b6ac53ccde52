/*
 * Finds the HTML page of a help topic in the resource directory and shows it in one browser
 * window, made on first use and shared through a single pointer. A clicked link comes back to
 * `showTopic`, so links and requests from the program take the same path. The other functions look
 * at the same pointer and accept that the window may be gone.
 */
#include "HelpWindow.h"

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Resources/ResourceId.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "ShellMFC/Dialogs/DialogUtil.h"
#include "ShellMFC/Qt/QtText.h"

#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace tlv {
namespace {

constexpr const char* startPage = "index";
constexpr QSize helpWindowSize{720, 560};

// Closing the window deletes it. The QPointer then becomes null by itself, and the next topic
// makes a new window.
QPointer<QTextBrowser>& window()
{
    static QPointer<QTextBrowser> browser;
    return browser;
}

QString pageFile(const AString& topic)
{
    const AString name = topic.empty() ? AString(startPage) : topic;
    return toQString((AutoName::resourceDirectory() / "help" / (name + ".html")).asAString());
}

QTextBrowser& openWindow()
{
    if (!window()) {
        window() = new QTextBrowser(DialogUtil::getSafeParentWnd());
        window()->setWindowFlag(Qt::Window);
        window()->setAttribute(Qt::WA_DeleteOnClose);
        window()->setOpenLinks(false);
        window()->resize(helpWindowSize);
        // The file name up to its first dot is the topic: "walls.html#top" gives "walls". A link
        // that is only "#top" has no file name and leads to the start page.
        QObject::connect(window(), &QTextBrowser::anchorClicked, window(), [](const QUrl& link) {
            HelpWindow::showTopic(toAString(link.fileName().section('.', 0, 0)));
        });
    }
    window()->setWindowTitle(toQString(AString::loadString(ResourceId("IDS_HELP_TITLE"))));
    return *window();
}

} // namespace

void HelpWindow::showTopic(const AString& topic)
{
    QTextBrowser& browser = openWindow();
    QFile page(pageFile(topic));
    if (page.open(QIODevice::ReadOnly))
        browser.setHtml(QString::fromUtf8(page.readAll()));
    else
        browser.setPlainText(toQString(AString::formatRes(ResourceId("IDS_HELP_PAGE_MISSING"), topic)));
    browser.show();
    if (!ManageCommandLine::instance().runningHidden())
        browser.raise();
}

AString HelpWindow::shownText()
{
    return window() ? toAString(window()->toPlainText()) : AString();
}

bool HelpWindow::isOpen()
{
    return window() && window()->isVisible();
}

void HelpWindow::close()
{
    if (window())
        window()->close();
}

} // namespace tlv
