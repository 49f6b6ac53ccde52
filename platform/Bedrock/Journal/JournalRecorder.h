#pragma once

#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Files/FilePath.h"

#include <mutex>
#include <optional>

namespace tlv {

/// The file of the journal being recorded. It is locked while open, and no line ever waits in a buffer: each is in the
/// system's copy of the file when the call returns, so that the journal of a run that dies, however it dies, leads up
/// to its end. Any thread may write.
///
/// Lines are copied into a mapping of the file, which the file's blocks are reserved for first. A hover, which takes
/// the place of the one before, then costs no call of the system at all. Where the file cannot be mapped, or its
/// blocks cannot be reserved ahead, each line is written with a call.
class JournalRecorder : NonCopyable {
public:
    ~JournalRecorder() { close(); }

    /// False when the file cannot be written or another run holds it.
    bool open(const FilePath& path);
    void close();
    bool isOpen() const;

    /// Does nothing while closed. A line that cannot be written closes the file, which then reads as cut off, and
    /// leaves the reason in `failure`.
    void writeLine(std::string_view line);
    /// Takes the place of the last line, and answers true, if that was written this way too and not kept since.
    bool writeProvisionalLine(std::string_view line);
    void keepProvisionalLine();

    /// The `errno` of the write that closed the file, until it is opened again; 0 while none failed.
    int failure() const;

    static bool isLocked(const FilePath& path);

    /// Writes that would take the journals of this process beyond this many more bytes fail as on a full disk;
    /// none for no limit. For showing what a full disk does.
    static void limitSpaceLeft(std::optional<std::size_t> bytes);

private:
    static constexpr int noFile = -1;

    /// Puts `text` at the end of what is kept, and answers whether all of it is there.
    bool put(std::string_view text);
    bool putMapped(std::string_view text);
    bool putByCalls(std::string_view text);
    /// Takes `bytes` more of the space that `limitSpaceLeft` leaves, or sets `errno` as a full disk does.
    static bool reserveSpace(std::size_t bytes);
    void unmap();

    mutable std::recursive_mutex m_mutex;
    int m_file = noFile;
    std::size_t m_bytes = 0;
    std::size_t m_provisionalBytes = 0; ///< At the end of the file.
    std::size_t m_fileBytes = 0;        ///< The length of the file, never more than has been written.
    char* m_mapping = nullptr;
    std::size_t m_mappedBytes = 0;
    int m_failure = 0;
};

} // namespace tlv
