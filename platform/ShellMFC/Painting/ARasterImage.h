#pragma once

#include "Bedrock/Core/Containers.h"

class QImage;

namespace tlv {

/// A picture of 24 bits a pixel, as a capture of a view makes it.
class ARasterImage {
public:
    ARasterImage();
    explicit ARasterImage(const QImage& image);
    ~ARasterImage();
    ARasterImage(ARasterImage&&) noexcept;
    ARasterImage& operator=(ARasterImage&&) noexcept;

    bool isNull() const;
    int width() const;
    int height() const;
    const QImage& image() const { return *m_image; }

private:
    Owner<QImage> m_image;
};

} // namespace tlv
