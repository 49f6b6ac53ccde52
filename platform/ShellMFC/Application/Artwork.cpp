/*
 * Turns SVG files below the resource directory into Qt icons and cursors. An icon is found by its
 * file name alone. A cursor goes through a JSON table, read once and then kept, whose entries give
 * either a picture with its hot spot or one of Qt's own shapes.
 */
#include "Artwork.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Resources/ResourceId.h"

#include <QGuiApplication>
#include <QMetaEnum>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <nlohmann/json.hpp>

namespace tlv {
namespace {

constexpr int cursorSize = 32;

QString artworkPath(const char* folder, const AString& name)
{
    return QString::fromStdString((AutoName::resourceDirectory() / folder / FilePath(name + ".svg")).native());
}

QCursor drawCursor(const std::string& image, int hotX, int hotY)
{
    // The pixmap is made in device pixels: at a ratio of 2 it is 64x64. Setting the ratio after
    // painting makes it count as 32x32 again, so the hot spot stays in logical units.
    const qreal ratio = qGuiApp->devicePixelRatio();
    QPixmap pixmap(QSize(cursorSize, cursorSize) * ratio);
    pixmap.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is handed to the cursor.
        QPainter painter(&pixmap);
        QSvgRenderer(artworkPath("cursors", image)).render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    return QCursor(pixmap, hotX, hotY);
}

const nlohmann::json& cursorTable()
{
    // A missing file counts as an empty table. A malformed one does not throw but parses to a
    // discarded value, in which no name is found, so every lookup ends at the arrow.
    static const nlohmann::json table = nlohmann::json::parse(
        FileUtil::readFile(AutoName::resourceDirectory() / "cursors/cursors.json").value_or("{}"), nullptr, false);
    return table;
}

} // namespace

QIcon loadIcon(const AString& name)
{
    const QString path = artworkPath("icons", name);
    return FileUtil::fileExists(path.toStdString()) ? QIcon(path) : QIcon();
}

QCursor loadCursor(const ResourceId& id)
{
    if (!id.isValid())
        return Qt::ArrowCursor;

    const auto entry = cursorTable().find(std::string(id.name()));
    if (entry == cursorTable().end()) {
        dbgWarn(AString::format("There is no cursor %s.", AString(id.name())));
        return Qt::ArrowCursor;
    }
    if (entry->contains("image"))
        return drawCursor(entry->at("image"), entry->at("hotSpot").at(0), entry->at("hotSpot").at(1));

    // An entry without a picture must name a key of `Qt::CursorShape`, such as "CrossCursor".
    const std::string shape = entry->at("shape");
    return static_cast<Qt::CursorShape>(QMetaEnum::fromType<Qt::CursorShape>().keyToValue(shape.c_str()));
}

} // namespace tlv
