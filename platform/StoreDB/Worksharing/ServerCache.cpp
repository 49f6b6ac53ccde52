#include "ServerCache.h"

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"

#include <filesystem>

namespace tlv {
namespace {

constexpr const char* serverFileName = "server.txt";

FilePath centralFolder(const GUIDvalue& central)
{
    return ServerCache::folder() / central.asAString();
}

FilePath versionFile(const GUIDvalue& central, std::int64_t version, int key)
{
    return centralFolder(central) / AString::format("%d-%d.bin", version, key);
}

} // namespace

FilePath ServerCache::folder()
{
    return AutoName::cacheDirectory() / "centrals";
}

void ServerCache::store(const GUIDvalue& central, const AString& server, std::int64_t version, int key,
                        const std::string& data)
{
    const FilePath where = centralFolder(central);
    if (!FileUtil::createDirectory(where))
        return;
    if (!FileUtil::fileExists(where / serverFileName))
        FileUtil::memoryToFile(server.utf8(), where / serverFileName);
    FileUtil::memoryToFile(data, versionFile(central, version, key));
}

std::optional<std::string> ServerCache::fetch(const GUIDvalue& central, std::int64_t version, int key)
{
    return FileUtil::readFile(versionFile(central, version, key));
}

Arr<ServerCache::Entry> ServerCache::list()
{
    Arr<Entry> entries;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder().native(), error)) {
        const std::optional<GUIDvalue> guid = GUIDvalue::parse(item.path().filename().string());
        if (!guid || !item.is_directory())
            continue;
        Entry entry{.central = *guid};
        entry.server = AString(FileUtil::readFile(FilePath(item.path().string()) / serverFileName).value_or(""));
        for (const auto& file : std::filesystem::directory_iterator(item.path(), error)) {
            if (file.path().extension() == ".bin") {
                entry.bytes += file.file_size(error);
                ++entry.versions;
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool ServerCache::clear()
{
    return FileUtil::remove(folder()) || !FileUtil::dirExists(folder());
}

} // namespace tlv
