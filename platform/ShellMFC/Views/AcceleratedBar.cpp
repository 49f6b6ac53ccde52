/*
 * Lays a bar over a view's canvas while that view is in accelerated graphics mode and the option
 * for the bar is on. The constructor builds the widget as a child of the canvas. Events that
 * report outdated views of the same document lead to update, which asks isShown and then places,
 * raises and shows the bar, or hides it.
 */
#include "AcceleratedBar.h"

#include "Bedrock/Events/EventArgs.h"
#include "Bedrock/Options/Options.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Qt/QtText.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Views/DBView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace tlv {
namespace {

constexpr const char* barStyle = "#AcceleratedBar { background: #2b3a4a; } QLabel { color: white; padding: 2px 8px; }";

} // namespace

AcceleratedBar::AcceleratedBar(QWidget& canvas, ADocument& document, ElementId view)
    : m_document(document), m_viewId(view), m_bar(new QWidget(&canvas))
{
    m_bar->setObjectName("AcceleratedBar");
    m_bar->setAttribute(Qt::WA_StyledBackground);
    m_bar->setStyleSheet(barStyle);
    auto* layout = new QHBoxLayout(m_bar);
    layout->setContentsMargins(0, 2, 4, 2);
    layout->addWidget(new QLabel(toQString(AString::loadString(ResourceId("IDS_ACCEL_BAR_TEXT")))), 1);
    auto* leave = new QPushButton(toQString(AString::loadString(ResourceId("IDS_ACCEL_BAR_LEAVE"))));
    leave->setObjectName("leaveAccelerated");
    // The click only runs the command; the bar goes away at the next update that finds the mode
    // off.
    QObject::connect(leave, &QPushButton::clicked,
                     [] { ManageEditing::instance().executeCommand(Cmd::AcceleratedGraphicsView); });
    layout->addWidget(leave);
    m_connections.push_back(observe<const ViewsOutdatedEvent>([this](const ViewsOutdatedEvent& event) {
        if (event.getDocument() == &m_document)
            update();
    }));
    update();
}

AcceleratedBar::~AcceleratedBar()
{
    // The canvas, as parent, may have deleted the bar already; the QPointer is then null and the
    // delete does nothing.
    delete m_bar;
}

bool AcceleratedBar::isShown() const
{
    const DBView* view = m_document.getElement<DBView>(m_viewId);
    return view && view->isAcceleratedGraphicsModeActive() && getOptions()->getShowAcceleratedTalvoGraphicsBar();
}

void AcceleratedBar::update()
{
    if (!m_bar)
        return;
    const bool shown = isShown();
    if (shown) {
        // Along the foot of the canvas, clear of the navigation bar at its top.
        const QWidget& canvas = *m_bar->parentWidget();
        const int height = m_bar->sizeHint().height();
        // With a canvas 600 high and a hint of 30, the bar starts at y 570.
        m_bar->setGeometry(0, canvas.height() - height, canvas.width(), height);
        m_bar->raise();
    }
    m_bar->setVisible(shown);
}

} // namespace tlv
