/*
 * Holds what both database engines share: rewriting marked statements into an engine's dialect,
 * reading a value as a number or text, and running soundness checks. An engine's query() passes
 * its SqlDialect to inDialect() before it sends a statement. A check goes the other way:
 * findsSound() calls the engine's query() and turns a report of damage into false.
 */
#include "SqlConnection.h"

#include "CentralExceptions.h"

#include <cstdlib>
#include <string>

namespace tlv {
namespace {

constexpr std::string_view blobMark = "{blob}";
constexpr std::string_view idsMark = "{ids ?}";
constexpr std::string_view idRowsMark = "{idrows ?}";
constexpr std::string_view indexedTableMark = "INDEX {T:";
constexpr std::string_view lockMark = "{lock T:";
constexpr std::string_view tableMark = "{T:";
constexpr char markEnd = '}';

// Searches from the start after each replacement, so the new text must not contain the mark
// itself, or the loop would not end.
void replaceAll(std::string& text, std::string_view mark, std::string_view by)
{
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
        text.replace(at, mark.size(), by);
}

/// Puts `by(name)` in place of each mark that opens with `opening` and ends with the name and a brace.
template <class By>
void replaceNamed(std::string& text, std::string_view opening, std::size_t keptOpening, const By& by)
{
    // Every opening needs its closing brace after the name. For INDEX {T:Rows} the opening has 9
    // characters, 6 of them kept, so the name Rows is read from position 9 and only {T:Rows} is
    // replaced.
    for (std::size_t at; (at = text.find(opening)) != std::string::npos;) {
        const std::size_t nameAt = at + opening.size();
        const std::size_t end = text.find(markEnd, nameAt);
        const std::string name = text.substr(nameAt, end - nameAt);
        text.replace(at + keptOpening, end + 1 - at - keptOpening, by(name));
    }
}

} // namespace

std::string inDialect(std::string_view sql, const SqlDialect& dialect)
{
    std::string text(sql);
    replaceAll(text, blobMark, dialect.blob);
    replaceAll(text, idsMark, dialect.ids);
    replaceAll(text, idRowsMark, dialect.idRows);
    // "INDEX " stays; only the table's mark after it is replaced.
    replaceNamed(text, indexedTableMark, indexedTableMark.size() - tableMark.size(),
                 [&](std::string_view name) { return dialect.table(name, true); });
    replaceNamed(text, lockMark, 0, dialect.lock);
    // Has to follow the index pass: this opening also matches inside an index mark, which would
    // then get the table's form of the name.
    replaceNamed(text, tableMark, 0, [&](std::string_view name) { return dialect.table(name, false); });
    return text;
}

// Text is read up to the first character that is not part of a number, so 12abc gives 12. Null and
// bytes give 0, which a caller cannot tell from a stored 0.
std::int64_t sqlInt(const SqlValue& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return *number;
    if (const auto* text = std::get_if<std::string>(&value))
        return std::strtoll(text->c_str(), nullptr, 10);
    return 0;
}

// Bytes come back unchanged and null becomes an empty string.
std::string sqlText(const SqlValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* blob = std::get_if<SqlBlob>(&value))
        return blob->bytes;
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return std::to_string(*number);
    return {};
}

// Catches the damage exception alone, so a lock or a lost connection still reaches the caller as
// an exception. The predicate is a plain function pointer, so a lambda passed here cannot capture.
bool SqlConnection::findsSound(std::string_view check, bool (*sound)(const Arr<SqlRow>& rows))
{
    try {
        return sound(query(check));
    } catch (const CentralModelCorruptException&) {
        return false;
    }
}

} // namespace tlv
