/*
 * Turns an element's fields into bytes, back into fields, or into readable text, each time by
 * passing a visitor to visitFields. The bytes carry neither names nor type marks, so a reader has
 * to visit the same fields in the same order as the writer did. Flags, integers, ids and counts
 * share a variable-length form, while doubles and text are copied as raw memory. The reader
 * measures every request against the bytes left and throws MalformedData when they fall short.
 */
#include "ElementState.h"

#include "Element.h"

#include <bit>
#include <charconv>
#include <cstring>

namespace tlv {
namespace {

static_assert(std::endian::native == std::endian::little, "doubles and text are stored as they lie in memory");

// Integers are stored seven bits a byte, the lowest first; the high bit says that more follow.
constexpr unsigned bitsPerByte = 7;
constexpr unsigned moreFollows = 0x80;

/// Interleaves negative and positive numbers, so that small ones of either sign are short.
std::uint64_t foldSign(std::int64_t value)
{
    // The shift is done unsigned, so that it is defined for every value. 0, -1, 1, -2 become 0, 1,
    // 2, 3.
    const auto doubled = static_cast<std::uint64_t>(value) << 1;
    return value < 0 ? ~doubled : doubled;
}

std::int64_t unfoldSign(std::uint64_t folded)
{
    // The lowest bit tells the sign: 3 is odd, so it gives ~1, which is -2.
    return static_cast<std::int64_t>((folded & 1) ? ~(folded >> 1) : folded >> 1);
}

class FieldDescriber final : public FieldVisitor {
public:
    std::string text;

private:
    void visitBool(const char* name, bool& value) override { put(name, value ? "true" : "false"); }
    void visitInteger(const char* name, std::int64_t& value) override { put(name, std::to_string(value)); }
    void visitString(const char* name, AString& value) override { put(name, '"' + value.utf8() + '"'); }
    void visitId(const char* name, ElementId& id, Link) override { put(name, '#' + std::to_string(id.value())); }
    void enter(const char* name) override { put(name, "{"); }
    void leave() override { text += '}'; }

    void visitDouble(const char* name, double& value) override
    {
        char digits[32];
        // Without a precision, to_chars writes the shortest digits that read back as the same
        // double, at most 24 characters, so the buffer suffices.
        put(name, std::string(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr));
    }

    void put(const char* name, const std::string& value)
    {
        // A space separates fields but does not follow an opening brace, and an unnamed value
        // stands without an equals sign.
        if (!text.empty() && text.back() != '{')
            text += ' ';
        if (*name)
            text.append(name).append("=");
        text += value;
    }
};

} // namespace

ElementState captureState(const Element& element)
{
    ElementState state;
    FieldWriter writer(state);
    const_cast<Element&>(element).visitFields(writer);
    return state;
}

void restoreState(Element& element, std::string_view state)
{
    // Fields are assigned as they are read, so a MalformedData thrown midway leaves the earlier
    // ones changed.
    FieldReader reader(state);
    element.visitFields(reader);
}

AString describeFields(const Element& element)
{
    FieldDescriber describer;
    const_cast<Element&>(element).visitFields(describer);
    return AString(describer.text);
}

void FieldWriter::writeUnsigned(std::uint64_t value)
{
    // 300 is written as 0xAC 0x02: its low seven bits, 0x2C, with the high bit set, then the
    // remaining 2. Zero still takes one byte.
    for (; value >= moreFollows; value >>= bitsPerByte)
        m_bytes.push_back(static_cast<char>(value | moreFollows));
    m_bytes.push_back(static_cast<char>(value));
}

void FieldWriter::visitBool(const char*, bool& value)
{
    writeUnsigned(value);
}

void FieldWriter::visitInteger(const char*, std::int64_t& value)
{
    writeUnsigned(foldSign(value));
}

void FieldWriter::visitDouble(const char*, double& value)
{
    m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void FieldWriter::visitString(const char*, AString& value)
{
    const std::u16string_view units = value.view();
    // The length counts UTF-16 units, not bytes; the reader doubles it again.
    writeUnsigned(units.size());
    m_bytes.append(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t));
}

void FieldWriter::visitId(const char*, ElementId& id, Link)
{
    writeUnsigned(foldSign(id.value()));
}

void FieldWriter::visitCount(std::size_t& count)
{
    writeUnsigned(count);
}

std::string_view FieldReader::take(std::size_t size)
{
    if (size > m_bytes.size())
        throw MalformedData("the data ends too early");
    const std::string_view taken = m_bytes.substr(0, size);
    m_bytes.remove_prefix(size);
    return taken;
}

std::uint64_t FieldReader::readUnsigned()
{
    std::uint64_t value = 0;
    // Ten bytes, with shifts 0 to 63, are enough for 64 bits. If the tenth still announces
    // another, the loop ends and the number is refused.
    for (unsigned shift = 0; shift < 64; shift += bitsPerByte) {
        const auto byte = static_cast<unsigned char>(take(1).front());
        value |= std::uint64_t(byte & ~moreFollows) << shift;
        if (!(byte & moreFollows))
            return value;
    }
    throw MalformedData("a number is too long");
}

void FieldReader::visitBool(const char*, bool& value)
{
    const std::uint64_t stored = readUnsigned();
    if (stored > 1)
        throw MalformedData("a flag is neither set nor clear");
    value = stored == 1;
}

void FieldReader::visitInteger(const char*, std::int64_t& value)
{
    value = unfoldSign(readUnsigned());
}

void FieldReader::visitDouble(const char*, double& value)
{
    // Copied bytewise because a double may start at any offset in the data, aligned or not.
    std::memcpy(&value, take(sizeof value).data(), sizeof value);
}

void FieldReader::visitString(const char*, AString& value)
{
    std::size_t length = 0;
    visitCount(length);
    // visitCount has already held the length to the bytes left, so doubling it cannot overflow.
    // With 10 bytes left, a length of 8 passes there, but take refuses the 16 bytes.
    const std::string_view bytes = take(length * sizeof(char16_t));
    std::u16string units(length, u'\0');
    std::memcpy(units.data(), bytes.data(), bytes.size());
    value = AString(std::move(units));
}

void FieldReader::visitId(const char*, ElementId& id, Link)
{
    id = ElementId(unfoldSign(readUnsigned()));
}

void FieldReader::visitCount(std::size_t& count)
{
    count = readUnsigned();
    // Refused before a caller sizes anything by it, so a few bad bytes cannot cause a huge
    // allocation.
    if (count > m_bytes.size())
        throw MalformedData("a count exceeds the data");
}

} // namespace tlv
