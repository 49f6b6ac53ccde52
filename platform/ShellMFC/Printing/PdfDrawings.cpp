/*
 * Paints flat drawings through QPainter into a PDF held in memory, which is then written to disk
 * in one go. Each page is an A3 landscape sheet with the title at a fixed size and the drawing
 * scaled into the space left below it. Layout is reckoned in millimetres and turned into dots at
 * the last step, and a Placement carries the scale and corner that take drawing coordinates to the
 * page.
 */
#include "PdfDrawings.h"

#include "Bedrock/Files/FileUtil.h"
#include "ShellMFC/Qt/QtText.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>

namespace tlv {
namespace {

constexpr int pdfResolution = 600; ///< dots an inch
constexpr double millimetresPerInch = 25.4;
constexpr double pageMargin = 10;   ///< millimetres
constexpr double titleHeight = 5;   ///< millimetres, of a capital letter
constexpr double titleGap = 6;      ///< millimetres between the title and the drawing
constexpr double capitalToEm = 0.7; ///< a capital letter's share of the font's size
constexpr double pixelToMillimetre = 0.25;

QColor toQColor(const Color& color)
{
    return QColor(color.red, color.green, color.blue, color.alpha);
}

/// Where the drawing goes on the page, in dots: the lower left corner and millimetres of drawing to a dot.
struct Placement {
    QPointF origin;
    double dotsPerMillimetre = 1;
    double scale = 1;

    QPointF map(const UV& point) const
    {
        // The vertical part is subtracted because v grows upwards in the drawing while y grows
        // downwards on the page.
        return {origin.x() + point.u * scale * dotsPerMillimetre, origin.y() - point.v * scale * dotsPerMillimetre};
    }
};

// On a page of 420 by 297 the space is 400 by 266. A drawing of 800 by 266 gets the scale min(0.5,
// 1) = 0.5 and so covers 400 by 133, which puts its left edge at 10 and its bottom at 297 - 10 -
// 66.5 = 220.5. A drawing with no width or no height keeps the scale 1, which avoids dividing by
// zero.
Placement placeOnPage(const FlatDrawing& drawing, QSizeF pageMillimetres, double dotsPerMillimetre)
{
    const double width = pageMillimetres.width() - 2 * pageMargin;
    const double height = pageMillimetres.height() - 2 * pageMargin - titleHeight - titleGap;
    double scale = 1;
    if (drawing.size.u > 0 && drawing.size.v > 0)
        scale = std::min(width / drawing.size.u, height / drawing.size.v);
    const double left = pageMargin + (width - drawing.size.u * scale) / 2;
    const double bottom = pageMillimetres.height() - pageMargin - (height - drawing.size.v * scale) / 2;
    return {QPointF(left * dotsPerMillimetre, bottom * dotsPerMillimetre), dotsPerMillimetre, scale};
}

QFont fontForCapitalHeight(double dots)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Qt wants the em size, not the capital's height: 70 dots ask for about 100 pixels. Tiny text
    // is held at 1, since Qt rejects a pixel size of zero.
    font.setPixelSize(std::max(1, int(dots / capitalToEm)));
    return font;
}

QPolygonF polygon(const Arr<UV>& points, const Placement& place)
{
    QPolygonF result;
    result.reserve(qsizetype(points.size()));
    for (const UV& point : points)
        result << place.map(point);
    return result;
}

void drawPage(QPainter& painter, const FlatDrawing& drawing, QSizeF pageMillimetres, double dotsPerMillimetre)
{
    painter.setPen(Qt::black);
    painter.setFont(fontForCapitalHeight(titleHeight * dotsPerMillimetre));
    painter.drawText(QPointF(pageMargin * dotsPerMillimetre, (pageMargin + titleHeight) * dotsPerMillimetre),
                     toQString(drawing.title));

    const Placement place = placeOnPage(drawing, pageMillimetres, dotsPerMillimetre);
    painter.setPen(Qt::NoPen);
    // Fills are painted first, then lines, then texts, so that a later kind stays visible over an
    // earlier one.
    for (const FlatDrawing::Fill& fill : drawing.fills) {
        painter.setBrush(toQColor(fill.color));
        painter.drawPolygon(polygon(fill.outline, place));
    }
    painter.setBrush(Qt::NoBrush);
    for (const FlatDrawing::Line& line : drawing.lines) {
        QPen pen(toQColor(line.color));
        // Line widths ignore the drawing's scale, unlike text heights: a weight of 2 is 0.5 mm on
        // every page, and anything under 0.4 is held at 0.1 mm.
        pen.setWidthF(std::max(0.1, line.weight * pixelToMillimetre) * dotsPerMillimetre);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawPolyline(polygon(line.points, place));
    }
    for (const FlatDrawing::Text& text : drawing.texts) {
        painter.setPen(toQColor(text.color));
        painter.setFont(fontForCapitalHeight(text.height * place.scale * dotsPerMillimetre));
        // The translation and rotation add to the painter's state, so without save and restore
        // they would shift every later text. The angle is negated because QPainter turns clockwise
        // for positive degrees.
        painter.save();
        painter.translate(place.map(text.anchor));
        painter.rotate(-text.angle);
        painter.drawText(QPointF(0, 0), toQString(text.text));
        painter.restore();
    }
}

} // namespace

std::string drawingsToPdf(const Arr<FlatDrawing>& drawings)
{
    QByteArray bytes;
    {
        // The inner block destroys the writer and the buffer before the bytes are read.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(pdfResolution);
        writer.setPageSize(QPageSize(QPageSize::A3));
        writer.setPageOrientation(QPageLayout::Landscape);
        // With no margins the painter's origin is the corner of the sheet, which matches the full
        // page size that the layout is reckoned from.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("Talvo"));
        const QSizeF page = writer.pageLayout().fullRect(QPageLayout::Millimeter).size();
        const double dotsPerMillimetre = pdfResolution / millimetresPerInch;
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        for (std::size_t index = 0; index < drawings.size(); ++index) {
            // The first page exists once the painter has begun, so a new one is started only
            // before the second and later drawings.
            if (index > 0)
                writer.newPage();
            drawPage(painter, drawings[index], page, dotsPerMillimetre);
        }
        painter.end();
    }
    return bytes.toStdString();
}

bool saveDrawingsPdf(const FilePath& path, const Arr<FlatDrawing>& drawings)
{
    return FileUtil::memoryToFile(drawingsToPdf(drawings), path);
}

} // namespace tlv
