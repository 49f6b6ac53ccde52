#include "FunctionId.h"

#include "Bedrock/Diagnostics/DbgWarn.h"

#include <cctype>

namespace tlv {
namespace {

bool isNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// "close" of "std::function<void(int)> tlv::UIView::close(bool) const": the name before the first parenthesis
/// that stands outside template arguments. A lambda's signature gives the function that it stands in.
std::string_view unqualifiedName(std::string_view signature)
{
    int templateDepth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        const char c = signature[i];
        if (c == '(' && templateDepth == 0)
            return signature.substr(start, i - start);
        templateDepth += (c == '<') - (c == '>');
        if (!isNameCharacter(c))
            start = i + 1;
    }
    return {};
}

} // namespace

std::string_view FunctionId::file() const
{
    return sourceFileName(m_where);
}

bool FunctionId::isImplementationOf(std::string_view entrySignature) const
{
    const std::string_view entry = unqualifiedName(entrySignature);
    return !entry.empty() && unqualifiedName(signature()) == std::string(entry) + '_';
}

} // namespace tlv
