/*
 * Puts a coloured frame and a caption over a view's canvas while the view has active temporary
 * view modes. update builds the caption from those modes and shows the frame when it is not empty;
 * the constructor calls it once, and two kinds of document event call it again. An event filter on
 * the canvas keeps the frame at the canvas's size.
 */
#include "TempViewModeFrame.h"

#include "ShellMFC/Qt/QtText.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Views/DBView.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace tlv {
namespace {

constexpr const char* frameStyle = "#TempViewModeFrame { border: 4px solid #1f9bd7; background: transparent; }";
constexpr const char* labelStyle = "background: #1f9bd7; color: white; padding: 2px 8px; font-weight: bold;";
constexpr const char* captionSeparator = ", ";

/// Keeps the frame the size of the canvas that it lies on.
class FollowParentSize final : public QObject {
public:
    // Made a child of the frame, so Qt deletes it with the frame and the reference does not
    // outlive its target.
    explicit FollowParentSize(QWidget& frame) : QObject(&frame), m_frame(frame) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_frame.resize(m_frame.parentWidget()->size());
        // False lets the canvas still handle the event itself.
        return false;
    }

private:
    QWidget& m_frame;
};

} // namespace

AString tempViewModesCaption(const DBView& view)
{
    AString caption;
    // Modes named A and B give "A, B"; with no active mode the caption stays empty, which update
    // takes as the sign to hide the frame.
    for (const TemporaryViewMode mode : view.getActiveTempViewModes()) {
        if (!caption.empty())
            caption += AString(captionSeparator);
        caption += getNameForTempViewMode(mode, &view);
    }
    return caption;
}

TempViewModeFrame::TempViewModeFrame(QWidget& canvas, ADocument& document, ElementId view)
    : m_document(document), m_viewId(view), m_frame(new QWidget(&canvas)), m_label(new QLabel(m_frame))
{
    m_frame->setObjectName("TempViewModeFrame");
    // The frame covers the whole canvas and would otherwise take the mouse input meant for the
    // view.
    m_frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frame->setAttribute(Qt::WA_StyledBackground);
    m_frame->setStyleSheet(frameStyle);
    m_label->setStyleSheet(labelStyle);
    auto* layout = new QVBoxLayout(m_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label, 0, Qt::AlignTop | Qt::AlignLeft);
    canvas.installEventFilter(new FollowParentSize(*m_frame));
    m_frame->resize(canvas.size());
    m_frame->hide();

    const auto ofThisDocument = [this](const DocumentEvent& event) {
        if (event.getDocument() == &m_document)
            update();
    };
    m_connections.push_back(observe<const ViewsOutdatedEvent>(ofThisDocument));
    m_connections.push_back(observe<const DocumentChangedEventArgs>(ofThisDocument));
    update();
}

TempViewModeFrame::~TempViewModeFrame() = default;

void TempViewModeFrame::update()
{
    const DBView* view = m_document.getElement<DBView>(m_viewId);
    // A view that no longer exists gives an empty caption, and so a hidden frame.
    m_caption = view ? tempViewModesCaption(*view) : AString();
    if (!m_frame)
        return;
    m_label->setText(toQString(m_caption));
    m_frame->setVisible(!m_caption.empty());
}

} // namespace tlv
