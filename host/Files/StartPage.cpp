/*
 * Registers a backdrop for the main window: a page with one column of commands to start from and
 * one of recent files. The contents are thrown away and built again at each show event, so offers
 * and the active document are read then and do not follow changes while the page stays up. Every
 * button passes through one helper that decides at the click whether its action may run. The page
 * works only as a child of a QStackedWidget, through which it brings itself forward and tells
 * whether it is shown.
 */
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Resources/CommandIds.h"
#include "FileOffers.h"
#include "ShellMFC/Application/Artwork.h"
#include "ShellMFC/Documents/StartupPage.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Qt/QtText.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoHost/MainWindow/FrameExtensions.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace tlv {
namespace {

constexpr std::size_t recentFilesOnStartPage = 10;
constexpr int startColumnWidth = 250;
constexpr int recentColumnWidth = 400;
constexpr int startColumnGap = 40;

// Plain text keeps markup characters in a file or folder name from being read as rich text.
// Several labels share one role, so the object name does not identify a single label.
QLabel* newStartLabel(const AString& text, const char* role)
{
    auto* label = new QLabel(toQString(text));
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(role);
    return label;
}

QLabel* newStartHeading(const char* text)
{
    return newStartLabel(AString::loadString(ResourceId(text)), "startHeading");
}

QPushButton* newStartButton(const char* icon, const AString& text, std::function<void()> action)
{
    // Qt takes a lone ampersand in a button's text as a shortcut marker, so "A&B" is passed as
    // "A&&B" to be shown as written.
    auto* button = new QPushButton(loadIcon(icon), " " + toQString(text).replace("&", "&&"));
    button->setCursor(Qt::PointingHandCursor);
    // The button can be reached with Tab, but a click does not take the keyboard focus.
    button->setFocusPolicy(Qt::TabFocus);
    // The state is tested at the click, not when the button is made. A click that fails the test
    // is dropped, not kept for later.
    QObject::connect(button, &QPushButton::clicked, [action = std::move(action)] {
        if (!FYI::filePlaying() && !ManageEditing::instance().isDispatching())
            action();
    });
    return button;
}

QPushButton* newStartButton(const char* icon, const AString& text, CoreId command)
{
    return newStartButton(icon, text, [command] { ManageEditing::instance().executeCommand(command); });
}

QPushButton* newStartButton(const char* icon, CoreId command)
{
    return newStartButton(icon, command.getCoreString(), command);
}

void backToActiveView()
{
    // The button exists because a document was active when the page was built. That does not
    // promise an active view at the click, and without one nothing happens.
    if (DBView* view = ManageEditing::instance().getActiveDBView())
        ManageViewWindows::instance().openViewForUser(*view);
}

void fillStartColumn(QBoxLayout& column)
{
    column.addWidget(newStartHeading("StartPage_New"));
    for (const FileOffer& offer : templateOffers()) {
        const AString text = AString::formatRes(ResourceId("StartPage_FromTemplate"), offer.path.stem());
        column.addWidget(newStartButton("new", text, offer.command));
    }
    column.addWidget(newStartButton("new", Cmd::NewProject));
    column.addWidget(newStartButton("new", Cmd::NewFamily));

    column.addWidget(newStartHeading("StartPage_Open"));
    for (CoreId command : {Cmd::OpenProject, Cmd::OpenFamily, Cmd::OpenSampleFiles})
        column.addWidget(newStartButton("open", command));
    // The page can also be shown while a document is open, and only then is there something to go
    // back to.
    if (const ADocument* document = ManageEditing::instance().getActiveDocument()) {
        const AString text = AString::formatRes(ResourceId("StartPage_Back"), document->getTitleForDisplay());
        column.addWidget(newStartButton("undo", text, backToActiveView));
    }
}

void fillRecentColumn(QBoxLayout& column)
{
    column.addWidget(newStartHeading("StartPage_Recent"));
    Arr<FileOffer> offers = recentFileOffers();
    // The minimum lets resize only shorten the list: 25 offers become 10, while 3 stay 3 and are
    // not padded with empty ones.
    offers.resize(std::min(offers.size(), recentFilesOnStartPage));
    if (offers.empty())
        column.addWidget(newStartLabel(AString::loadString(ResourceId("StartPage_NoRecent")), "startNote"));
    for (const FileOffer& offer : offers) {
        QPushButton* button = newStartButton("view-3d", offer.path.fileName(), offer.command);
        // The label is made empty first because its own font metrics are needed to measure the
        // folder text. That text gets at most 400 / 2 = 200 pixels, and cutting in the middle
        // keeps both ends of the path.
        QLabel* folder = newStartLabel({}, "startNote");
        folder->setText(folder->fontMetrics().elidedText(toQString(offer.path.directory().asAString()), Qt::ElideMiddle,
                                                         recentColumnWidth / 2));
        // The layout sits on the button itself: the button paints its icon and file name at the
        // left, and the stretch pushes the folder label to the right end.
        auto* row = new QHBoxLayout(button);
        row->setContentsMargins({});
        row->addStretch();
        row->addWidget(folder);
        column.addWidget(button);
    }
}

QWidget* newStartColumn(int width, void (*fill)(QBoxLayout&))
{
    auto* column = new QWidget;
    column->setFixedWidth(width);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    fill(*layout);
    // The stretch comes after the filled rows and takes the spare height, so columns of different
    // length both start at the top.
    layout->addStretch();
    return column;
}

/// What the main window shows in place of the views: the ways to start, and the recent files.
class StartPage final : public QFrame, public StartupPage {
public:
    StartPage() : m_layout(new QGridLayout(this))
    {
        setObjectName("startPage");
        // The page must not keep the window, whose other page holds the views, from being made small.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        m_layout->setSizeConstraint(QLayout::SetNoConstraint);
        // Rows 0 and 2 stay empty and share the spare height 2 to 3, so the card in row 1 sits a
        // little above the middle: of 500 spare pixels, 200 go above it and 300 below.
        m_layout->setRowStretch(0, 2);
        m_layout->setRowStretch(2, 3);
    }

    void showPage() override { stack().setCurrentWidget(this); }
    bool isPageShown() const override { return stack().currentWidget() == this; }

private:
    // The cast is unchecked. It holds once the page has been added to a QStackedWidget, which
    // becomes the parent of its pages.
    QStackedWidget& stack() const { return *static_cast<QStackedWidget*>(parentWidget()); }

    void showEvent(QShowEvent*) override
    {
        // The click that led here may have come from one of the old buttons.
        if (m_card) {
            // Deletion waits for the event loop, so the old card is hidden at once; otherwise it
            // would share the grid cell with the new one until then.
            m_card->hide();
            m_card->deleteLater();
        }
        m_card = new QWidget;
        auto* grid = new QGridLayout(m_card);
        grid->setHorizontalSpacing(startColumnGap);
        grid->addWidget(newStartLabel(AString::loadString(ResourceId("IDS_APP_TITLE")), "startTitle"), 0, 0, 1, 2);
        grid->addWidget(newStartColumn(startColumnWidth, fillStartColumn), 1, 0);
        grid->addWidget(newStartColumn(recentColumnWidth, fillRecentColumn), 1, 1);
        m_layout->addWidget(m_card, 1, 0, Qt::AlignCenter);
    }

    QGridLayout* m_layout;
    QWidget* m_card = nullptr;
};

// Only the factory is stored during static initialization. The page itself has to wait, since no
// QWidget may be made before the QApplication exists.
const FrameExtension<Backdrop> startPage{{[] { return new StartPage; }}};

} // namespace
} // namespace tlv
