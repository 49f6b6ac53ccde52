#include "JournalEntry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace tlv {
namespace {

constexpr std::string_view escapedCharacters = "\"\\\n\r\t";
constexpr std::string_view escapeLetters = "\"\\nrt";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isWordCharacter(char c)
{
    return static_cast<unsigned char>(c) > ' ' && c != '"' && c != '=' && c != '#';
}

void appendToken(std::string& line, std::string_view text, bool alwaysQuote = false)
{
    if (!alwaysQuote && !text.empty() && std::all_of(text.begin(), text.end(), isWordCharacter)) {
        line += text;
        return;
    }
    line += '"';
    for (const char c : text) {
        if (const auto escape = escapedCharacters.find(c); escape != std::string_view::npos)
            line += {'\\', escapeLetters[escape]};
        else
            line += c;
    }
    line += '"';
}

/// Cuts a line into bare words and quoted texts.
class LineScanner {
public:
    struct Token {
        std::string text;
        bool quoted = false;
    };

    explicit LineScanner(std::string_view line) : m_rest(line) {}

    /// Moves to the next token; false at the end of the line or at a comment.
    bool skipBlanks()
    {
        while (!m_rest.empty() && isBlank(m_rest.front()))
            m_rest.remove_prefix(1);
        return !m_rest.empty() && m_rest.front() != '#';
    }

    bool accept(char c)
    {
        if (!m_rest.starts_with(c))
            return false;
        m_rest.remove_prefix(1);
        return true;
    }

    Token token() { return accept('"') ? Token{quotedText(), true} : Token{word(), false}; }

    void expectSeparator() const
    {
        if (!m_rest.empty() && !isBlank(m_rest.front()) && m_rest.front() != '#')
            throw JournalFormatError("values must be separated by blanks");
    }

private:
    std::string word()
    {
        std::string text(m_rest.begin(), std::find_if_not(m_rest.begin(), m_rest.end(), isWordCharacter));
        if (text.empty())
            throw JournalFormatError("a word or a quoted text is missing");
        m_rest.remove_prefix(text.size());
        return text;
    }

    std::string quotedText()
    {
        std::string text;
        while (!accept('"'))
            text += accept('\\') ? unescape(takeQuoted()) : takeQuoted();
        return text;
    }

    char takeQuoted()
    {
        if (m_rest.empty())
            throw JournalFormatError("a quoted text is not closed");
        const char c = m_rest.front();
        m_rest.remove_prefix(1);
        return c;
    }

    static char unescape(char letter)
    {
        const auto escape = escapeLetters.find(letter);
        if (escape == std::string_view::npos)
            throw JournalFormatError("a backslash in a quoted text must be doubled");
        return escapedCharacters[escape];
    }

    std::string_view m_rest;
};

[[noreturn]] void throwWrongKind(const std::string& text, const char* kind)
{
    throw JournalFormatError(AString::format("\"%s\" is not %s", text, kind));
}

template <class Number>
Number parseJournalNumber(const std::string& text, const char* kind)
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<double>(number)))
        throwWrongKind(text, kind);
    return number;
}

} // namespace

JournalFormatError::JournalFormatError(const AString& message) : std::runtime_error(message.utf8()) {}

JournalValue::JournalValue(const AString& text) : m_text(text.utf8()), m_quoted(true) {}

JournalValue::JournalValue(const char* text) : m_text(text), m_quoted(true) {}

JournalValue::JournalValue(bool value) : m_text(value ? "true" : "false") {}

JournalValue::JournalValue(double value)
{
    // The shortest text that reads back as the same number.
    char buffer[32];
    m_text.assign(buffer, std::to_chars(std::begin(buffer), std::end(buffer), value).ptr);
}

JournalValue JournalValue::word(const AString& text)
{
    JournalValue value(text);
    value.m_quoted = false;
    return value;
}

AString JournalValue::asString() const
{
    return AString(m_text);
}

bool JournalValue::asBool() const
{
    if (m_text == "true" || m_text == "1")
        return true;
    if (m_text == "false" || m_text == "0")
        return false;
    throwWrongKind(m_text, "true or false");
}

int JournalValue::asInt() const
{
    return parseJournalNumber<int>(m_text, "a whole number");
}

std::int64_t JournalValue::asInt64() const
{
    return parseJournalNumber<std::int64_t>(m_text, "a whole number");
}

double JournalValue::asDouble() const
{
    return parseJournalNumber<double>(m_text, "a number");
}

JournalEntry::JournalEntry(std::string name) : m_name(std::move(name)) {}

JournalEntry JournalEntry::parse(std::string_view line, int lineNumber)
{
    LineScanner scanner(line);
    scanner.skipBlanks();
    JournalEntry entry(scanner.token().text);
    entry.m_lineNumber = lineNumber;
    scanner.expectSeparator();

    while (scanner.skipBlanks()) {
        std::string key;
        LineScanner::Token token = scanner.token();
        if (scanner.accept('='))
            key = std::exchange(token, scanner.token()).text;
        scanner.expectSeparator();

        JournalValue value("");
        value.m_text = std::move(token.text);
        value.m_quoted = token.quoted;
        entry.add(std::move(key), std::move(value));
    }
    return entry;
}

std::string JournalEntry::toLine() const
{
    std::string line;
    appendToken(line, m_name);
    for (const auto& [key, value] : m_attributes) {
        line += ' ';
        if (!key.empty()) {
            appendToken(line, key);
            line += '=';
        }
        appendToken(line, value.m_text, value.m_quoted);
    }
    return line;
}

JournalEntry& JournalEntry::add(JournalValue value)
{
    return add({}, std::move(value));
}

JournalEntry& JournalEntry::add(std::string key, JournalValue value)
{
    m_attributes.push_back({std::move(key), std::move(value)});
    return *this;
}

const JournalValue* JournalEntry::find(std::string_view key) const
{
    for (const Attribute& attribute : m_attributes) {
        if (attribute.key == key)
            return &attribute.value;
    }
    return nullptr;
}

const JournalValue& JournalEntry::get(std::string_view key) const
{
    if (const JournalValue* value = find(key))
        return *value;
    throwMissing(key);
}

JournalValue JournalEntry::get(std::string_view key, JournalValue fallback) const
{
    const JournalValue* value = find(key);
    return value ? *value : fallback;
}

const JournalValue& JournalEntry::at(std::size_t position) const
{
    for (const Attribute& attribute : m_attributes) {
        if (attribute.key.empty() && position-- == 0)
            return attribute.value;
    }
    throwMissing({});
}

std::size_t JournalEntry::positionalCount() const
{
    return std::count_if(m_attributes.begin(), m_attributes.end(), [](const Attribute& a) { return a.key.empty(); });
}

void JournalEntry::field(std::string_view key, AString& value)
{
    exchange(key, value, &JournalValue::asString);
}

void JournalEntry::field(std::string_view key, bool& value)
{
    exchange(key, value, &JournalValue::asBool);
}

void JournalEntry::field(std::string_view key, int& value)
{
    exchange(key, value, &JournalValue::asInt);
}

void JournalEntry::field(std::string_view key, std::int64_t& value)
{
    exchange(key, value, &JournalValue::asInt64);
}

void JournalEntry::field(std::string_view key, double& value)
{
    exchange(key, value, &JournalValue::asDouble);
}

template <class Value>
void JournalEntry::exchange(std::string_view key, Value& value, Value (JournalValue::*read)() const)
{
    if (isWriting())
        add(std::string(key), value);
    else
        value = (takeField(key).*read)();
}

const JournalValue& JournalEntry::takeField(std::string_view key)
{
    m_taken.resize(m_attributes.size());
    while (m_firstUnread < m_taken.size() && m_taken[m_firstUnread])
        ++m_firstUnread;

    for (const std::string_view wanted : {key, std::string_view()}) {
        for (std::size_t i = m_firstUnread; i < m_attributes.size(); ++i) {
            if (!m_taken[i] && m_attributes[i].key == wanted) {
                m_taken[i] = true;
                return m_attributes[i].value;
            }
        }
    }
    throwMissing(key);
}

void JournalEntry::throwMissing(std::string_view key) const
{
    throw JournalFormatError(key.empty() ? AString::format("%s lacks a value", m_name)
                                         : AString::format("%s lacks the value %s", m_name, key));
}

} // namespace tlv
