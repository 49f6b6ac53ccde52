/*
 * Paints a Helmdial over a canvas. display copies the wheel, centers the widget on it and asks for
 * a repaint; paintEvent then draws the wedges, the hub and, for a mini wheel, a caption from that
 * copy. The painter's origin is moved to the widget's middle, so the helpers work in coordinates
 * relative to the wheel's center.
 */
#include "HelmdialWidget.h"

#include "ShellMFC/Qt/QtText.h"

#include <QPainter>
#include <QPainterPath>

namespace tlv {

namespace {

/// Room for the caption that a mini wheel has in place of labels.
constexpr int wheelMargin = 30;
constexpr QColor wedgeColor(250, 251, 253, 225);
constexpr QColor activeWedgeColor(47, 125, 225, 235);
constexpr QColor wheelLineColor(120, 132, 146);
constexpr QColor wheelTextColor(35, 40, 46);
constexpr int wheelFontPixels = 11;
constexpr int hubDarkeningPercent = 108;
constexpr double closeCrossReach = 5;
constexpr double closeCrossWeight = 1.5;
constexpr double labelOutwardFactor = 1.06;

QString labelOf(const Helmdial::Wedge& wedge)
{
    return toQString(AString::loadString(ResourceId(wedge.label)));
}

QRectF squareAround(double radius)
{
    return {-radius, -radius, 2 * radius, 2 * radius};
}

} // namespace

HelmdialWidget::HelmdialWidget(QWidget* canvas) : QWidget(canvas)
{
    // Without this the widget would take mouse events from the canvas beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void HelmdialWidget::display(const Helmdial& wheel)
{
    // Being a copy, it does not follow later changes to the caller's wheel until display is called
    // again.
    m_wheel = wheel;
    const int reach = int(wheel.radius()) + wheelMargin;
    // The wheel must have a center by now, as it is read without a check. A full wheel of radius
    // 100 gets a square of 260.
    setGeometry(qRound(wheel.center()->u) - reach, qRound(wheel.center()->v) - reach, 2 * reach, 2 * reach);
    show();
    update();
}

void HelmdialWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(rect()).center());
    QFont small = font();
    small.setPixelSize(wheelFontPixels);
    painter.setFont(small);

    for (std::size_t index = 0; index < m_wheel.wedges().size(); ++index)
        paintWedge(painter, index);
    paintHub(painter);
    if (m_wheel.isMini())
        paintCaption(painter);
}

void HelmdialWidget::paintWedge(QPainter& painter, std::size_t index) const
{
    const Arr<Helmdial::Wedge> wedges = m_wheel.wedges();
    const bool active = wedges[index].zone == m_wheel.activeZone();
    const double sweep = 360.0 / double(wedges.size());
    // Qt measures angles counterclockwise from three o'clock, while wedges run clockwise from the
    // top. The half sweep centers a wedge on its direction: of eight, the first spans 67.5 to
    // 112.5 degrees.
    const double start = 90 - (double(index) + 0.5) * sweep;

    QPainterPath outline;
    outline.arcMoveTo(squareAround(m_wheel.radius()), start);
    outline.arcTo(squareAround(m_wheel.radius()), start, sweep);
    // The inner arc runs backwards. arcTo first draws a line to its start, which makes one
    // straight side, and closing the path makes the other.
    outline.arcTo(squareAround(m_wheel.hubRadius()), start + sweep, -sweep);
    outline.closeSubpath();
    painter.setPen(wheelLineColor);
    painter.setBrush(active ? activeWedgeColor : wedgeColor);
    painter.drawPath(outline);

    if (!m_wheel.isMini()) {
        // Moves the label 6 percent outwards from the middle of the ring, on the full wheel from
        // 65 to 68.9.
        const UV middle = m_wheel.middleOfWedge(index) * labelOutwardFactor;
        painter.setPen(active ? QColor(Qt::white) : wheelTextColor);
        painter.drawText(squareAround(wheelMargin).translated(middle.u, middle.v), Qt::AlignCenter,
                         labelOf(wedges[index]));
    }
}

void HelmdialWidget::paintHub(QPainter& painter) const
{
    const bool active = m_wheel.activeZone() == HelmdialZone::Close;
    painter.setPen(wheelLineColor);
    painter.setBrush(active ? activeWedgeColor : wedgeColor.darker(hubDarkeningPercent));
    painter.drawEllipse(squareAround(m_wheel.hubRadius()));

    // A third of the hub, but at most 5: a mini wheel's hub of 7.2 gives 2.4, while the full
    // wheel's 30 is held to 5.
    const QRectF cross = squareAround(std::min(m_wheel.hubRadius() / 3, closeCrossReach));
    painter.setPen(QPen(active ? QColor(Qt::white) : wheelLineColor, closeCrossWeight));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

void HelmdialWidget::paintCaption(QPainter& painter) const
{
    // Null over the hub or outside any zone, and then there is no caption.
    const Helmdial::Wedge* active = Helmdial::wedgeOf(m_wheel.activeZone());
    if (!active)
        return;
    // The box ends 24 below the wheel, within the margin of 30 that display leaves; a larger one
    // could be clipped.
    const QRectF box(-wheelMargin, m_wheel.radius() + 6, 2 * wheelMargin, 18);
    painter.setPen(wheelLineColor);
    painter.setBrush(wedgeColor);
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(wheelTextColor);
    painter.drawText(box, Qt::AlignCenter, labelOf(*active));
}

} // namespace tlv
