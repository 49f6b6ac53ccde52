#include "FamilyFileUtils.h"

#include "Bedrock/Files/FileUtil.h"

#include <filesystem>

namespace tlv {

bool FamilyFileUtils::moveBadFilesOut(const FilePath& file, const FilePath& root, const FilePath& failureFolder)
{
    const std::filesystem::path relative =
        std::filesystem::path(file.native()).lexically_relative(std::filesystem::path(root.native()));
    if (relative.empty() || *relative.begin() == ".." || relative.is_absolute())
        return false;
    const FilePath target = failureFolder / FilePath(relative.string());
    if (FileUtil::fileExists(target) || FileUtil::dirExists(target))
        return false;
    return FileUtil::createDirectory(target.directory()) && FileUtil::rename(file, target);
}

} // namespace tlv
