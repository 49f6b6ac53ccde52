/*
 * Indents dump text and sends it to a file or keeps it in memory, and manages the one shared debug
 * output. `dbgOut` makes that context on demand with an opener, so the file appears at the first
 * text written, not at the first call.
 */
#include "ADumpContext.h"

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/TextFile.h"
#include "Bedrock/Journal/FYI.h"

#include <utility>

namespace tlv {

ADumpContext::ADumpContext() = default;

ADumpContext::ADumpContext(Owner<FileUtil::TextFile> file) : m_file(std::move(file)) {}

ADumpContext::ADumpContext(FileOpener opener) : m_opener(std::move(opener)) {}

// The header only declares `TextFile`; the owned file is destroyed here, where its type is
// complete.
ADumpContext::~ADumpContext() = default;

void ADumpContext::write(const AString& text)
{
    constexpr std::size_t indentWidth = 2;
    std::u16string indented;
    for (const char16_t unit : text) {
        // Blank lines get no spaces: at depth 2, "a\n\nb" becomes "    a\n\n    b". The flag
        // outlives the call, so a line written in pieces is indented once.
        if (m_atLineStart && unit != u'\n')
            indented.append(indentWidth * static_cast<std::size_t>(m_depth), u' ');
        indented += unit;
        m_atLineStart = unit == u'\n';
    }

    // The opener is cleared before it runs, so it is tried once, and a write made while it runs
    // goes to memory instead of opening again.
    if (m_opener && !text.empty())
        m_file = std::exchange(m_opener, nullptr)();
    if (m_file)
        m_file->write(AString(std::move(indented)));
    else
        m_text += AString(std::move(indented));
}

bool ADumpContext::Flush()
{
    return !m_file || m_file->flush();
}

namespace {

struct DebugOutput {
    Owner<ADumpContext> context;
    FilePath path;
};

DebugOutput& debugOutput()
{
    // Never destroyed, so that it serves at unload too.
    static DebugOutput* const output = new DebugOutput;
    return *output;
}

Owner<FileUtil::TextFile> openDebugOutputFile()
{
    const FilePath path = AutoName::newFile(AutoName::journalDirectory(), "debug_output", "log");
    auto file = std::make_unique<FileUtil::TextFile>();
    if (file->open(path, FileUtil::TextFile::Access::Write)) {
        file->lockAgainstWriters();
        debugOutput().path = path;
        FYI::fyiComment(AString::format("Debug output: %s", path.asAString()));
    } else if (!file->openStandardError()) {
        return nullptr;
    }
    return file;
}

} // namespace

ADumpContext& dbgOut()
{
    DebugOutput& output = debugOutput();
    if (!output.context)
        output.context = std::make_unique<ADumpContext>(&openDebugOutputFile);
    return *output.context;
}

namespace ManageLogging {

void startNewDebugOutput()
{
    DebugOutput& output = debugOutput();
    if (output.context)
        output.context->Flush();
    // References that `dbgOut` gave out earlier end here; ask it again for the next file.
    output.context.reset();
    output.path = FilePath();
}

FilePath debugOutputPath()
{
    return debugOutput().path;
}

} // namespace ManageLogging
} // namespace tlv
