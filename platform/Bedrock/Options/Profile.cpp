/*
 * Holds an INI file as nested maps whose section and key names ignore case. The file is parsed
 * once at construction and reads are answered from memory. A write updates memory, then parses the
 * file afresh, adds its one value and prints everything back.
 */
#include "Profile.h"

#include "Bedrock/Files/FileUtil.h"

namespace tlv {
namespace {

/// A value stays on one line, whatever it holds, with these characters percent-encoded.
constexpr std::pair<const char*, const char*> profileEscapes[] = {{"%", "%25"}, {"\n", "%0A"}, {"\r", "%0D"}};

// The percent sign goes first, so that later escapes keep theirs: a line break becomes "%0A",
// which the opposite order would turn into "%250A".
AString escapeValue(AString value)
{
    for (const auto& [plain, escaped] : profileEscapes)
        value = value.replaced(plain, escaped);
    return value;
}

AString unescapeValue(AString value)
{
    // Runs backwards to undo the escapes: "%250A" must give the text "%0A", but decoding the
    // percent first would make it a line break.
    for (auto escape = std::rbegin(profileEscapes); escape != std::rend(profileEscapes); ++escape)
        value = value.replaced(escape->second, escape->first);
    return value;
}

} // namespace

// `m_path` must stay declared before `m_sections`, whose parse reads from it. An unreadable file
// gives no settings.
Profile::Profile(FilePath path) : m_path(std::move(path)), m_sections(parse(FileUtil::readFile(m_path).value_or(""))) {}

std::optional<AString> Profile::read(const AString& section, const AString& key) const
{
    const Section* values = findValue(m_sections, section);
    const AString* value = values ? findValue(*values, key) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

bool Profile::write(const AString& section, const AString& key, const AString& value)
{
    m_sections[section][key] = value;
    if (m_path.empty())
        return true;

    // Other programs' changes go back to the file but not into `m_sections`.
    Sections stored = parse(FileUtil::readFile(m_path).value_or(""));
    stored[section][key] = value;
    FileUtil::createDirectory(m_path.directory());
    return FileUtil::memoryToFile(print(stored).utf8(), m_path);
}

Profile::Sections Profile::parse(const AString& text)
{
    Sections sections;
    AString section;
    for (const AString& untrimmed : text.split(u'\n')) {
        const AString line = untrimmed.trimmed();
        if (line.startsWith(";") || line.startsWith("#"))
            continue;
        if (line.startsWith("[") && line.endsWith("]"))
            section = line.mid(1, line.length() - 2);
        else if (const int equals = line.find("="); equals != AString::notFound)
            sections[section][line.left(equals).trimmed()] = unescapeValue(line.mid(equals + 1).trimmed());
    }
    return sections;
}

AString Profile::print(const Sections& sections)
{
    AString text;
    for (const auto& [name, values] : sections) {
        text += AString::format("[%s]\n", name);
        for (const auto& [key, value] : values)
            text += AString::format("%s=%s\n", key, escapeValue(value));
        text += u'\n';
    }
    return text;
}

} // namespace tlv
