#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Files/FilePath.h"
#include "Bedrock/Text/AString.h"

#include <functional>

namespace tlv {

namespace FileUtil {
class TextFile;
}

/// Where a diagnostic dump is written: into a file that it owns or, without one, into memory.
class ADumpContext : NonCopyable {
public:
    /// Indents the lines that begin during its life.
    class [[nodiscard]] IndentScope : NonCopyable {
    public:
        explicit IndentScope(ADumpContext& context) : m_context(context) { ++m_context.m_depth; }
        ~IndentScope() { --m_context.m_depth; }

    private:
        ADumpContext& m_context;
    };

    /// Asks for more detail during its life.
    class [[nodiscard]] VerbosityScope : NonCopyable {
    public:
        explicit VerbosityScope(ADumpContext& context) : m_context(context) { ++m_context.m_verbosity; }
        ~VerbosityScope() { --m_context.m_verbosity; }

    private:
        ADumpContext& m_context;
    };

    /// Opens the file that a context writes to, when it first has something to write; null to keep to memory.
    using FileOpener = std::function<Owner<FileUtil::TextFile>()>;

    ADumpContext();
    explicit ADumpContext(Owner<FileUtil::TextFile> file);
    explicit ADumpContext(FileOpener opener);
    ~ADumpContext();

    template <class... Args>
    void printf(const AString& pattern, const Args&... args)
    {
        write(AString::format(pattern, args...));
    }
    void write(const AString& text);

    /// False when anything written so far did not reach the file.
    bool Flush();

    int verbosity() const { return m_verbosity; }
    /// For the length of a dump that asks for a given amount of detail.
    void setVerbosity(int verbosity) { m_verbosity = verbosity; }

    /// What a context without a file has been given.
    const AString& text() const { return m_text; }

private:
    FileOpener m_opener;
    Owner<FileUtil::TextFile> m_file;
    AString m_text;
    int m_depth = 0;
    int m_verbosity = 0;
    bool m_atLineStart = true;
};

/// The debug output: a file in the journal directory, made at its first write and named in the journal by a comment.
/// After `ManageLogging::startNewDebugOutput` the next write begins the next numbered file.
ADumpContext& dbgOut();

/// Keeps the debug output.
namespace ManageLogging {

/// Closes the current file of the debug output, if there is one.
void startNewDebugOutput();
/// The file that the debug output writes to; empty before its first write.
FilePath debugOutputPath();

} // namespace ManageLogging

} // namespace tlv
