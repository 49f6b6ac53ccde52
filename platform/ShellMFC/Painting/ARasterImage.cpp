/*
 * Wraps an owned QImage, converted to 24-bit RGB888 on the way in, behind a few plain accessors.
 */
#include "ARasterImage.h"

#include <QImage>

namespace tlv {

// An empty image rather than no image, so that the accessors can dereference the pointer.
ARasterImage::ARasterImage() : m_image(std::make_unique<QImage>()) {}

ARasterImage::ARasterImage(const QImage& image)
    : m_image(std::make_unique<QImage>(image.convertToFormat(QImage::Format_RGB888)))
{
}

ARasterImage::~ARasterImage() = default;
ARasterImage::ARasterImage(ARasterImage&&) noexcept = default;
ARasterImage& ARasterImage::operator=(ARasterImage&&) noexcept = default;

bool ARasterImage::isNull() const
{
    return m_image->isNull();
}

int ARasterImage::width() const
{
    return m_image->width();
}

int ARasterImage::height() const
{
    return m_image->height();
}

} // namespace tlv
