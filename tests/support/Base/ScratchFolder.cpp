#include "ScratchFolder.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"

namespace tlv {

ScratchFolder::ScratchFolder() : m_path(FileUtil::createTemporaryDirectory("talvo-test"))
{
    fatalAssert(!m_path.empty());
}

ScratchFolder::~ScratchFolder()
{
    FileUtil::remove(m_path);
}

FilePath ScratchFolder::write(const FilePath& name, std::string_view bytes) const
{
    const FilePath file = m_path / name;
    fatalAssert(FileUtil::createDirectory(file.directory()) && FileUtil::memoryToFile(bytes, file));
    return file;
}

FilePath sourceDirectory()
{
    // In a build tree the resources are a link into the sources.
    return FileUtil::canonicalPath(AutoName::resourceDirectory()).directory();
}

} // namespace tlv
