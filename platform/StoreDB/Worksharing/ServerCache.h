#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Files/FilePath.h"
#include "TalvoDB/Worksharing/ModelServerStates.h"

#include <optional>
#include <string>

namespace tlv {

/// The data of versions of server-based central models, kept on this computer: a version never changes once
/// written, so what was downloaded once is read from here. Under the XDG cache folder, a folder per central model
/// named by its GUID and a file per version, key and stream named by their numbers; nothing from the server names a
/// file, and a stream whose name is not a number is not kept.
namespace ServerCache {

struct Entry {
    GUIDvalue central;
    AString server; ///< the address it was downloaded from
    std::uint64_t bytes = 0;
    int versions = 0;
};

FilePath folder();

/// `stream` is empty for a key of one stream, else decimal digits.
void store(const GUIDvalue& central, const AString& server, std::int64_t version, int key, const std::string& stream,
           const std::string& data);
std::optional<std::string> fetch(const GUIDvalue& central, std::int64_t version, int key, const std::string& stream);

Arr<Entry> list();
/// Removes all of it; false when something could not be removed.
bool clear();

} // namespace ServerCache
} // namespace tlv
