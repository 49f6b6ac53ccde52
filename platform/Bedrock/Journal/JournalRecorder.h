#pragma once

#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Files/FilePath.h"

#include <mutex>

namespace tlv {

/// The file of the journal being recorded. It is locked while open, and no line ever waits in a buffer.
/// Any thread may write.
class JournalRecorder : NonCopyable {
public:
    ~JournalRecorder() { close(); }

    /// False when the file cannot be written or another run holds it.
    bool open(const FilePath& path);
    void close();
    bool isOpen() const;

    /// Does nothing while closed. A line that cannot be written closes the file, which then reads as cut off.
    void writeLine(std::string_view line);

    static bool isLocked(const FilePath& path);

private:
    static constexpr int noFile = -1;

    mutable std::recursive_mutex m_mutex;
    int m_file = noFile;
};

} // namespace tlv
