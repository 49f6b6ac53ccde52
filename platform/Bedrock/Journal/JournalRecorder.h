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
    /// Takes the place of the last line, and answers true, if that was written this way too and not kept since.
    bool writeProvisionalLine(std::string_view line);
    void keepProvisionalLine();

    static bool isLocked(const FilePath& path);

private:
    static constexpr int noFile = -1;

    mutable std::recursive_mutex m_mutex;
    int m_file = noFile;
    std::size_t m_bytes = 0;
    std::size_t m_provisionalBytes = 0; ///< At the end of the file.
};

} // namespace tlv
