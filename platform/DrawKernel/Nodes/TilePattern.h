#pragma once

#include "Bedrock/Resources/ResourceId.h"

#include <string_view>

namespace tlv {

/// A pattern of tiles that a surface can be laid with, and the pictures of it at three sizes.
class TilePattern {
public:
    constexpr TilePattern(std::string_view name, const char* bitmap32, const char* bitmap64, const char* bitmap128)
        : m_name(name), m_bitmaps{ResourceId(bitmap32), ResourceId(bitmap64), ResourceId(bitmap128)}
    {
    }

    std::string_view name() const { return m_name; }
    const ResourceId& get32xPatternBitmapResourceId() const { return m_bitmaps[0]; }
    const ResourceId& get64xPatternBitmapResourceId() const { return m_bitmaps[1]; }
    const ResourceId& get128xPatternBitmapResourceId() const { return m_bitmaps[2]; }

    /// Null for a name that no pattern has.
    static const TilePattern* find(std::string_view name);

private:
    std::string_view m_name;
    ResourceId m_bitmaps[3];
};

} // namespace tlv
