#include "LocalAnalytics.h"

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Options/Options.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <mutex>

namespace tlv::LocalAnalytics {
namespace {

constexpr char featureFlagsSection[] = "FeatureFlags";

struct Whitelist {
    std::mutex mutex;
    bool gathering = false;
    Set<AString> names;
};

Whitelist& whitelist()
{
    static Whitelist gathered;
    return gathered;
}

} // namespace

FilePath requestsFile()
{
    return AutoName::stateDirectory() / "analytics.jsonl";
}

bool logAnalyticsRequest(const Map<AString, AString>& values)
{
    nlohmann::json line = nlohmann::json::object();
    for (const auto& [key, value] : values)
        line[key.utf8()] = value.utf8();
    {
        Whitelist& names = whitelist();
        const std::scoped_lock lock(names.mutex);
        if (names.gathering) {
            for (const auto& [key, value] : values)
                names.names.insert(key);
        }
    }
    const FilePath file = requestsFile();
    std::error_code error;
    std::filesystem::create_directories(file.directory().native(), error);
    std::ofstream stream(file.native(), std::ios::app);
    stream << line.dump() << "\n";
    stream.flush();
    return static_cast<bool>(stream);
}

bool isEnabled(const AString& feature)
{
    return getOptions()->getProfileInt(featureFlagsSection, feature, 0) != 0;
}

void startWhitelist()
{
    Whitelist& names = whitelist();
    const std::scoped_lock lock(names.mutex);
    names.gathering = true;
    names.names.clear();
}

FilePath stopWhitelist()
{
    Set<AString> gathered;
    {
        Whitelist& names = whitelist();
        const std::scoped_lock lock(names.mutex);
        if (!names.gathering)
            return {};
        names.gathering = false;
        gathered = std::move(names.names);
        names.names.clear();
    }
    const FilePath path = AutoName::newFile(AutoName::journalDirectory(), "whitelist", "txt");
    std::ofstream stream(path.native());
    for (const AString& name : gathered)
        stream << name.utf8() << "\n";
    stream.flush();
    return stream ? path : FilePath();
}

} // namespace tlv::LocalAnalytics
