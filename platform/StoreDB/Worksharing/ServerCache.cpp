/*
 * Keeps downloaded stream data on disk and holds no state in memory, so the file names are the
 * only index. Storing and fetching build their path through the same helper, which is why a stream
 * that one refuses the other never finds. Listing goes the other way and reads the versions back
 * out of the names, so the name format and its parser must change together.
 */
#include "ServerCache.h"

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace tlv {
namespace {

constexpr const char* serverFileName = "server.txt";

FilePath centralFolder(const GUIDvalue& central)
{
    return ServerCache::folder() / central.asAString();
}

constexpr std::size_t longestStreamName = 18;

bool isNumberName(const std::string& stream)
{
    // An empty name passes too, as `all_of` holds for no characters; `versionFile` gives it a form
    // of its own.
    return stream.size() <= longestStreamName &&
           std::ranges::all_of(stream, [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<FilePath> versionFile(const GUIDvalue& central, std::int64_t version, int key, const std::string& stream)
{
    if (!isNumberName(stream))
        return std::nullopt;
    // Version 12, key 3 and stream "7" give `12-3-7.bin`; without a stream it is `12-3.bin`.
    const AString name = stream.empty() ? AString::format("%d-%d.bin", version, key)
                                        : AString::format("%d-%d-%s.bin", version, key, stream);
    return centralFolder(central) / name;
}

/// The version that names a file of the cache.
std::optional<std::int64_t> versionOfFile(const std::string& name)
{
    std::int64_t version = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), version);
    // `12-3.bin` gives 12, while `server.txt` and `12.bin` give nothing. For a name of digits
    // alone `end` is at the string's terminating null, which may be read and is no dash.
    return error == std::errc() && end != name.data() && *end == '-' ? std::optional(version) : std::nullopt;
}

} // namespace

FilePath ServerCache::folder()
{
    return AutoName::cacheDirectory() / "centrals";
}

void ServerCache::store(const GUIDvalue& central, const AString& server, std::int64_t version, int key,
                        const std::string& stream, const std::string& data)
{
    const std::optional<FilePath> file = versionFile(central, version, key, stream);
    const FilePath where = centralFolder(central);
    // The directory is made last, so a refused stream or a file already kept leaves the disk
    // untouched.
    if (!file || FileUtil::fileExists(*file) || !FileUtil::createDirectory(where))
        return;
    // The address of the first store stays, even if a later one names another server.
    if (!FileUtil::fileExists(where / serverFileName))
        FileUtil::memoryToFile(server.utf8(), where / serverFileName);
    FileUtil::memoryToFile(data, *file);
}

std::optional<std::string> ServerCache::fetch(const GUIDvalue& central, std::int64_t version, int key,
                                              const std::string& stream)
{
    const std::optional<FilePath> file = versionFile(central, version, key, stream);
    return file ? FileUtil::readFile(*file) : std::nullopt;
}

Arr<ServerCache::Entry> ServerCache::list()
{
    Arr<Entry> entries;
    std::error_code error;
    // With `error` passed, a folder that does not exist yet gives an empty range instead of
    // throwing.
    for (const auto& item : std::filesystem::directory_iterator(folder().native(), error)) {
        const std::optional<GUIDvalue> guid = GUIDvalue::parse(item.path().filename().string());
        if (!guid || !item.is_directory())
            continue;
        Entry entry{.central = *guid};
        entry.server = AString(FileUtil::readFile(FilePath(item.path().string()) / serverFileName).value_or(""));
        // A set, as one version may have several files: `12-3.bin`, `12-4.bin` and `13-3.bin`
        // count as two.
        Set<std::int64_t> versions;
        for (const auto& file : std::filesystem::directory_iterator(item.path(), error)) {
            const std::optional<std::int64_t> version = versionOfFile(file.path().filename().string());
            if (file.path().extension() == ".bin" && version) {
                entry.bytes += file.file_size(error);
                versions.insert(*version);
            }
        }
        entry.versions = static_cast<int>(versions.size());
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool ServerCache::clear()
{
    // The second test makes clearing a cache that was never filled a success.
    return FileUtil::remove(folder()) || !FileUtil::dirExists(folder());
}

} // namespace tlv
