#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Text/AString.h"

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

    ADumpContext();
    explicit ADumpContext(Owner<FileUtil::TextFile> file);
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

    /// What a context without a file has been given.
    const AString& text() const { return m_text; }

private:
    Owner<FileUtil::TextFile> m_file;
    AString m_text;
    int m_depth = 0;
    int m_verbosity = 0;
    bool m_atLineStart = true;
};

/// The debug output: the standard error stream.
ADumpContext& dbgOut();

} // namespace tlv
