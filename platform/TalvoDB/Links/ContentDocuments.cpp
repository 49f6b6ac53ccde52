/*
 * Derives a GUID from a model's path and answers each lookup by walking the loaded models afresh,
 * so there is no table to keep in step with loads and closes.
 */
#include "ContentDocuments.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Links/LinkedModels.h"

#include <functional>

namespace tlv {
namespace {

/// Two halves hashed apart from the path of the file.
GUIDvalue guidOfPath(const AString& path)
{
    const std::string text = path.utf8();
    const std::size_t halves[] = {std::hash<std::string>()(text), std::hash<std::string>()(text + "\n")};
    GUIDvalue::Bytes bytes{};
    // Spreads the hashes low byte first: with an 8-byte size_t, bytes 0 to 7 come from the first
    // hash and 8 to 15 from the second.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(halves[i / sizeof(std::size_t) % 2] >> (8 * (i % sizeof(std::size_t))));
    return GUIDvalue(bytes);
}

} // namespace

GUIDvalue ContentDocuments::guidOf(const ADocument& loaded)
{
    for (const auto& [path, document] : LinkedModels::get().loaded()) {
        if (document == &loaded)
            return guidOfPath(path);
    }
    return {};
}

ADocument* ContentDocuments::find(const GUIDvalue& guid)
{
    for (const auto& [path, document] : LinkedModels::get().loaded()) {
        if (guid.isValid() && guidOfPath(path) == guid)
            return document;
    }
    return nullptr;
}

GUIDvalue ContentDocuments::findGUID4ElementId(const ADocument& host, ElementId id)
{
    // The host is asked first, so an id that is valid in both the host and a linked model counts
    // as the host's.
    if (host.isElementValid(id))
        return {};
    for (const auto& [path, document] : LinkedModels::get().loaded()) {
        if (document && document->isElementValid(id))
            return guidOfPath(path);
    }
    return {};
}

} // namespace tlv
