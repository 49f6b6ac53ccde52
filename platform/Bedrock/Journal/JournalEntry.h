#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Text/AString.h"

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tlv {

/// A journal line is not what its reader expects. The player catches this and reports it with the line's number.
class JournalFormatError : public std::runtime_error {
public:
    explicit JournalFormatError(const AString& message);
};

/// One value of a journal line. It is kept as text; the `as...` accessors throw JournalFormatError on a wrong kind.
class JournalValue {
public:
    JournalValue(const AString& text);
    JournalValue(const char* text);
    JournalValue(bool value);
    JournalValue(double value);
    template <std::integral Integer>
    JournalValue(Integer value) : m_text(std::to_string(value))
    {
    }
    /// A text that is written without quotes where it can be: an id or a keyword.
    static JournalValue word(const AString& text);

    AString asString() const;
    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;

    friend bool operator==(const JournalValue& a, const JournalValue& b) { return a.m_text == b.m_text; }

private:
    friend class JournalEntry;

    std::string m_text;
    bool m_quoted = false;
};

/// One record of a journal, which is one line: `Name value key=value ...`.
class JournalEntry {
public:
    struct Attribute {
        std::string key; ///< Empty for a value that stands alone.
        JournalValue value;
        friend bool operator==(const Attribute&, const Attribute&) = default;
    };

    /// An entry to be written.
    explicit JournalEntry(std::string name);
    /// Reads a line that is neither blank nor a comment. Throws JournalFormatError.
    static JournalEntry parse(std::string_view line, int lineNumber);
    /// The line, in UTF-8 and without a line end.
    std::string toLine() const;

    const std::string& name() const { return m_name; }
    /// The line of the journal this was read from; 0 for an entry being written.
    int lineNumber() const { return m_lineNumber; }
    bool isWriting() const { return m_lineNumber == 0; }
    const Arr<Attribute>& attributes() const { return m_attributes; }

    JournalEntry& add(JournalValue value);
    JournalEntry& add(std::string key, JournalValue value);

    /// The first value with this key, or null.
    const JournalValue* find(std::string_view key) const;
    /// The first value with this key. Throws JournalFormatError when there is none.
    const JournalValue& get(std::string_view key) const;
    JournalValue get(std::string_view key, JournalValue fallback) const;
    /// The values that have no key, by position. Throws JournalFormatError beyond the last.
    const JournalValue& at(std::size_t position) const;
    std::size_t positionalCount() const;

    /// Writes `value` or reads it, as the entry goes, so that one `serialize` serves both ways.
    /// Reading takes the first unread value with this key, else the first unread one without a key.
    void field(std::string_view key, AString& value);
    void field(std::string_view key, bool& value);
    void field(std::string_view key, int& value);
    void field(std::string_view key, std::int64_t& value);
    void field(std::string_view key, double& value);

private:
    const JournalValue& takeField(std::string_view key);
    [[noreturn]] void throwMissing(std::string_view key) const;
    template <class Value>
    void exchange(std::string_view key, Value& value, Value (JournalValue::*read)() const);

    std::string m_name;
    Arr<Attribute> m_attributes;
    Arr<bool> m_taken;
    std::size_t m_firstUnread = 0;
    int m_lineNumber = 0;
};

} // namespace tlv
