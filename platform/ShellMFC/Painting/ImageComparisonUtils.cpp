/*
 * Checks an image against a reference PNG pixel by pixel, and creates the reference when there is
 * none. Failures go through fail(), which reports them if asked and answers false for the caller
 * to return.
 */
#include "ImageComparisonUtils.h"

#include "ARasterImage.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Text/AString.h"
#include "ShellMFC/Qt/QtText.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>

#include <cstdlib>

namespace tlv {
namespace {

// Each channel is held to the tolerance by itself: at 2, a pixel off by 2 in all three still
// agrees, but one off by 3 in red alone does not. Alpha plays no part.
bool channelsAgree(QRgb one, QRgb other, int tolerance)
{
    return std::abs(qRed(one) - qRed(other)) <= tolerance && std::abs(qGreen(one) - qGreen(other)) <= tolerance &&
           std::abs(qBlue(one) - qBlue(other)) <= tolerance;
}

bool fail(const AString& message, bool reportErrors)
{
    if (reportErrors)
        FYI::reportError(message);
    return false;
}

} // namespace

bool ImageComparisonUtils::performImageComparison(const AString& path, const ARasterImage& image, int tolerance,
                                                  double fraction, bool reportErrors)
{
    const QString file = toQString(path);
    // Both images are brought to 32 bits a pixel, so that their rows can be read as QRgb below.
    const QImage now = image.image().convertToFormat(QImage::Format_RGB32);
    if (!QFileInfo::exists(file)) {
        return now.save(file, "PNG") ||
               fail(AString::format("The reference image %s cannot be written.", path), reportErrors);
    }
    const QImage reference = QImage(file).convertToFormat(QImage::Format_RGB32);
    if (reference.isNull())
        return fail(AString::format("The reference image %s cannot be read.", path), reportErrors);
    // The loops below take the size of `now` for both images, so a smaller reference would be read
    // past its end.
    if (reference.size() != now.size()) {
        return fail(AString::format("The image is %d by %d pixels, and its reference %s %d by %d.", now.width(),
                                    now.height(), path, reference.width(), reference.height()),
                    reportErrors);
    }
    long long differing = 0;
    for (int y = 0; y < now.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        const auto* referenceRow = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        for (int x = 0; x < now.width(); ++x)
            differing += channelsAgree(row[x], referenceRow[x], tolerance) ? 0 : 1;
    }
    const double share = now.isNull() ? 0 : double(differing) / (double(now.width()) * now.height());
    // With a fraction of 0.001, an image of 1000 by 500 pixels may have up to 500 that differ.
    if (share <= fraction)
        return true;
    return fail(AString::format("%lld pixels of the image (%.4f of them) differ from its reference %s by more than %d.",
                                differing, share, path, tolerance),
                reportErrors);
}

} // namespace tlv
