#pragma once

#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Files/FilePath.h"

namespace tlv {

/// A temporary folder that goes, with all in it, when the test is done.
/// (Every test also starts with an empty home, and so with an empty profile.)
class ScratchFolder : NonCopyable {
public:
    ScratchFolder();
    ~ScratchFolder();

    const FilePath& path() const { return m_path; }
    FilePath operator/(const FilePath& below) const { return m_path / below; }

    /// Writes a file into the folder and answers its path.
    FilePath write(const FilePath& name, std::string_view bytes) const;

private:
    FilePath m_path;
};

/// The root of the project's sources.
FilePath sourceDirectory();

} // namespace tlv
