#pragma once

#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Files/FilePath.h"

#include <cstdio>

namespace tlv::FileUtil {

/// A UTF-8 text file, read or written in order.
class TextFile : NonCopyable {
public:
    enum class Access { Read = 0, Write = 1, Append = 2 };

    TextFile() = default;
    ~TextFile() { close(); }

    bool open(const FilePath& path, Access access);
    bool isOpen() const { return m_stream != nullptr; }

    /// The next line without its LF or CR LF; nothing at the end of the file.
    std::optional<AString> readLine();

    bool write(const AString& text);
    bool writeLine(const AString& line) { return write(line + "\n"); }

    /// Both answer false when anything written since the file was opened did not reach it.
    bool flush();
    bool close();

    /// A file of its own on the standard error stream.
    bool openStandardError();

    /// Asks other writers that take the same advisory lock to keep off while this file is open. False when one holds
    /// it.
    bool lockAgainstWriters();

private:
    std::FILE* m_stream = nullptr;
};

} // namespace tlv::FileUtil
