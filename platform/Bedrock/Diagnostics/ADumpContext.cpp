#include "ADumpContext.h"

#include "Bedrock/Files/TextFile.h"

namespace tlv {

ADumpContext::ADumpContext() = default;

ADumpContext::ADumpContext(Owner<FileUtil::TextFile> file) : m_file(std::move(file)) {}

ADumpContext::~ADumpContext() = default;

void ADumpContext::write(const AString& text)
{
    constexpr std::size_t indentWidth = 2;
    std::u16string indented;
    for (const char16_t unit : text) {
        if (m_atLineStart && unit != u'\n')
            indented.append(indentWidth * static_cast<std::size_t>(m_depth), u' ');
        indented += unit;
        m_atLineStart = unit == u'\n';
    }

    if (m_file)
        m_file->write(AString(std::move(indented)));
    else
        m_text += AString(std::move(indented));
}

bool ADumpContext::Flush()
{
    return !m_file || m_file->flush();
}

ADumpContext& dbgOut()
{
    // Never destroyed, so that it serves at unload too.
    static ADumpContext* const output = [] {
        auto stream = std::make_unique<FileUtil::TextFile>();
        stream->openStandardError();
        return new ADumpContext(std::move(stream));
    }();
    return *output;
}

} // namespace tlv
