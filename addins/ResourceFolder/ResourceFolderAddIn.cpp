// Keynote tables and linked models served from a folder of this machine, and what the user is told of them.

#include "Bedrock/Core/Expected.h"
#include "Bedrock/Core/Sha256.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Options/Options.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "TalvoDB/ExternalServices/ExternalServiceRegistry.h"
#include "TalvoDB/Resources/ExternalResourceLoadData.h"
#include "TalvoDB/Resources/ExternalResourceServiceUtils.h"
#include "TalvoDB/Resources/IExternalResourceServer.h"
#include "TalvoUI/Api/AddInInterface.h"
#include "TalvoUI/ExternalResources/IExternalResourceUIServer.h"


#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

using namespace tlv;

namespace {

constexpr GUIDvalue folderServerId{"9a4e2c71-5b8d-4f36-a0c9-3d7e1f6b8a53"};
constexpr GUIDvalue folderUIServerId{"9a4e2c71-5b8d-4f36-a0c9-3d7e1f6b8a54"};

constexpr const char* serverName = "Resource Folder";
constexpr const char* vendor = "Talvo";
constexpr const char* informationLink = "https://talvo.org/help/resource-folder";

/// The profile keeps where the folder is; without a setting it is "resources" in the user's data folder.
constexpr const char* settingsSection = "ResourceFolder";
constexpr const char* folderKey = "Folder";

/// What each type of resource is, in the folder.
struct ServedType {
    ExternalResourceType type;
    const char* extension;
};

constexpr ServedType servedTypes[] = {
    {BuiltInExternalResourceTypes::KeynoteTable, ".txt"},
    {BuiltInExternalResourceTypes::TalvoLink, ".tlx"},
};

const ServedType* servedType(const ExternalResourceType& type)
{
    const auto* found = std::ranges::find(servedTypes, type, &ServedType::type);
    return found == std::end(servedTypes) ? nullptr : found;
}

FilePath resourceFolder()
{
    const AString set = getOptions()->getProfileString(settingsSection, folderKey);
    return set.trimmed().empty() ? AutoName::userDataDirectory() / "resources" : FilePath(set.trimmed());
}

/// Whether the folder's own permissions let this process list it. They are read even for the superuser, who could
/// list it anyway: a folder that its owner made unreadable is not to be served.
bool permitsListing(const FilePath& folder)
{
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || ::access(folder.c_str(), R_OK | X_OK) != 0)
        return false;
    const uid_t user = ::geteuid();
    const mode_t wanted = user == 0 || user == status.st_uid ? (S_IRUSR | S_IXUSR)
                          : ::getegid() == status.st_gid     ? (S_IRGRP | S_IXGRP)
                                                             : (S_IROTH | S_IXOTH);
    return (status.st_mode & wanted) == wanted;
}

/// A folder that is gone or cannot be listed fails every resource of it: the server, not the resource, is at fault.
FilePath readableFolder()
{
    const FilePath folder = resourceFolder();
    if (!permitsListing(folder))
        throw std::runtime_error(AString::format("The resource folder %s cannot be read.", folder.asAString()).utf8());
    return folder;
}

/// The file of a resource path, only when it lies inside the folder: not absolute, no "..", and no symbolic link that
/// leads out of it. Empty otherwise, or when there is no such file.
FilePath fileInFolder(const FilePath& folder, const AString& path)
{
    const std::filesystem::path relative(path.utf8());
    if (path.empty() || relative.is_absolute() ||
        std::ranges::any_of(relative, [](const std::filesystem::path& part) { return part == ".."; }))
        return {};
    std::error_code error;
    const std::filesystem::path inside = std::filesystem::canonical(folder.native(), error);
    const std::filesystem::path file = std::filesystem::canonical(inside / relative, error);
    if (error || !std::filesystem::is_regular_file(file, error))
        return {};
    const auto [end, rest] = std::ranges::mismatch(inside, file);
    if (end != inside.end() || rest == file.end())
        return {};
    return file.string();
}

AString sha256Of(const std::string& bytes)
{
    const std::string digest = sha256Hex(bytes);
    if (digest.empty())
        throw std::runtime_error("The version of a resource could not be computed.");
    return AString(digest);
}

/// A keynote table has a row a line: its key, a tab, its text, and optionally a tab and the key of the row it falls
/// under. Empty lines and lines that begin with '#' are skipped. The answer names the first bad line.
Expected<Arr<KeynoteEntry>, AString> parseKeynoteTable(const std::string& bytes)
{
    Arr<KeynoteEntry> rows;
    const Arr<AString> lines = AString(bytes).split(u'\n');
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const AString line = lines[index].trimmedRight();
        if (line.trimmed().empty() || line.startsWith("#"))
            continue;
        const Arr<AString> fields = line.split(u'\t');
        if (fields.size() < 2 || fields.size() > 3 || fields[0].trimmed().empty() || fields[1].trimmed().empty())
            return Unexpected(AString::format(
                "Line %d is not a key, a tab and a text, with perhaps a tab and the key of its parent.",
                int(index + 1)));
        rows.push_back({fields[0].trimmed(), fields[1].trimmed(), fields.size() == 3 ? fields[2].trimmed() : AString()});
    }
    return rows;
}

class ResourceFolderServer final : public IExternalResourceServer {
public:
    GUIDvalue getServerId() const override { return folderServerId; }
    AString getName() const override { return serverName; }
    AString getVendorId() const override { return vendor; }
    AString getDescription() const override { return "Keynote tables and linked models kept in one folder."; }
    AString getInformationLink() const override { return informationLink; }
    bool supportsResourceType(const ExternalResourceType& type) const override { return servedType(type) != nullptr; }

    Arr<AString> getResources(const ExternalResourceType& type) const override
    {
        const ServedType* served = servedType(type);
        if (!served)
            return {};
        const FilePath folder = readableFolder();
        Arr<AString> paths;
        std::error_code error;
        for (auto entry = std::filesystem::recursive_directory_iterator(folder.native(), error);
             !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
            if (entry->path().extension() != served->extension)
                continue;
            const AString path = std::filesystem::relative(entry->path(), folder.native()).string();
            if (!fileInFolder(folder, path).empty())
                paths.push_back(path);
        }
        std::ranges::sort(paths, [](const AString& a, const AString& b) { return a.compareNoCase(b) < 0; });
        return paths;
    }

    void loadResource(const GUIDvalue&, const ExternalResourceReference& reference, const ExternalResourceLoadContext&,
                      ExternalResourceLoadContent& content) override
    {
        const FilePath file = fileInFolder(readableFolder(), reference.getInSessionPath());
        const std::optional<std::string> bytes = file.empty() ? std::nullopt : FileUtil::readFile(file);
        if (!bytes || !servedType(reference.getResourceType())) {
            content.setLoadStatus(ExternalResourceLoadStatus::NotFound);
            return;
        }
        if (auto* table = dynamic_cast<KeynoteTableLoadContent*>(&content)) {
            Expected<Arr<KeynoteEntry>, AString> rows = parseKeynoteTable(*bytes);
            if (!rows) {
                content.setFailureReason(rows.error());
                content.setLoadStatus(ExternalResourceLoadStatus::Unreadable);
                return;
            }
            table->entries() = std::move(*rows);
        }
        content.setLoadedFilePath(file.asAString());
        content.setVersion(sha256Of(*bytes));
        content.setLoadStatus(ExternalResourceLoadStatus::Success);
    }

    AString getCurrentVersion(const ExternalResourceReference& reference) const override
    {
        const FilePath file = fileInFolder(readableFolder(), reference.getInSessionPath());
        const std::optional<std::string> bytes = file.empty() ? std::nullopt : FileUtil::readFile(file);
        return bytes ? sha256Of(*bytes) : AString();
    }
};

AString describeLoad(const ExternalResourceLoadData& load)
{
    const ExternalResourceLoadContent* content = load.getLoadContent_();
    const AString reason = content ? content->getFailureReason() : AString();
    switch (load.getLoadStatus()) {
    case ExternalResourceLoadStatus::Success:
        if (const auto* table = dynamic_cast<const KeynoteTableLoadContent*>(content))
            return AString::format("read, %d rows", int(table->entries().size()));
        return "read";
    case ExternalResourceLoadStatus::ResourceAlreadyCurrent:
        return "unchanged since it was read last";
    case ExternalResourceLoadStatus::NotFound:
        return "not in the folder";
    case ExternalResourceLoadStatus::Unreadable:
        return "cannot be read. " + reason;
    default:
        return reason.empty() ? AString("the folder could not be read") : reason;
    }
}

/// Tells the user, in its own words, what came of loading and browsing the folder's resources.
class ResourceFolderUIServer final : public IExternalResourceUIServer {
public:
    GUIDvalue getServerId() const override { return folderUIServerId; }
    AString getName() const override { return serverName; }
    AString getVendorId() const override { return vendor; }
    AString getDescription() const override { return "Tells what came of loading and choosing folder resources."; }

protected:
    GUIDvalue getDBServerId_() const override { return folderServerId; }

    void handleLoadResourceResults_(ADocument*, const OwnerArr<ExternalResourceLoadData>& results) const override
    {
        AString summary;
        for (const Owner<ExternalResourceLoadData>& load : results) {
            if (!load)
                continue;
            const AString type = ExternalResourceUtils::getResourceTypeName(load->getExternalResourceType());
            summary += AString::format("%s%s %s: %s", summary.empty() ? "" : "\n", type,
                                       load->getExternalResourceReference().getPathForUser(), describeLoad(*load));
        }
        if (!summary.empty())
            ATaskDialog::show("TaskDialog_ResourceFolder_Load_Summary",
                              {{"folder", resourceFolder().asAString()}, {"summary", summary}});
    }

    void handleBrowseResult_(ExternalResourceUIBrowseResultType::Enum type, const AString& text) const override
    {
        if (type == ExternalResourceUIBrowseResultType::ResourceSelected)
            ATaskDialog::show("TaskDialog_ResourceFolder_Resource_Chosen",
                              {{"resource", text}, {"folder", resourceFolder().asAString()}});
        else if (type == ExternalResourceUIBrowseResultType::Failed)
            ATaskDialog::show("TaskDialog_ResourceFolder_Browse_Failed", {{"reason", text}});
    }
};

} // namespace

TALVO_ADDIN_ENTRY void talvoAddInStart(AddInContext*)
{
    if (!ExternalResourceServiceUtils::addServer(std::make_shared<ResourceFolderServer>()))
        throw std::runtime_error("Another resource server has the id of the resource folder's.");
    // A run that only lists the commands starts no application, and so has no notifications to hear.
    if (!ExternalServiceRegistry::getService(externalResourceUIServiceId))
        return;
    Owner<IExternalServer> notifications = std::make_unique<ResourceFolderUIServer>();
    if (!ExternalServiceRegistry::addServer(notifications))
        throw std::runtime_error("The resource notification service does not take the resource folder's.");
}

TALVO_ADDIN_ENTRY void talvoAddInStop()
{
    ExternalServiceRegistry::removeServer(externalResourceUIServiceId, folderUIServerId);
    ExternalResourceServiceUtils::removeServer(folderServerId);
}
