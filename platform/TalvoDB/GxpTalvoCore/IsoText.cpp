// What the text files of the ISO 10303-21 kind share, and the gzip wrapping that some of them come in.

#include "ExchangeFiles.h"

#include <algorithm>
#include <cctype>
#include <zlib.h>

namespace tlv::gxp {
namespace {

constexpr std::string_view isoOpening = "ISO-10303-21;";
constexpr std::string_view isoClosing = "END-ISO-10303-21;";
constexpr std::string_view schemaKeyword = "FILE_SCHEMA";
/// Window bits that make zlib expect a gzip header.
constexpr int gzipWindowBits = 16 + MAX_WBITS;
constexpr std::size_t inflateChunk = std::size_t(1) << 16;

std::string_view trimmed(std::string_view text)
{
    // The cast matters because std::isspace is undefined for a negative char, which a byte above
    // 127 can be.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<std::string> isoTextProblem(std::string_view bytes)
{
    // Blanks around the text are dropped first, so a line break after the closing keyword does not
    // count as a cut-off file. Only the two ends are looked at, not what stands between them.
    const std::string_view text = trimmed(bytes);
    if (!text.starts_with(isoOpening))
        return std::string("it is not an exchange file of the ISO 10303-21 kind");
    if (!text.ends_with(isoClosing))
        return std::string("the file is cut off: it lacks its closing \"END-ISO-10303-21;\"");
    return std::nullopt;
}

std::vector<std::string> isoTextSchemas(std::string_view bytes)
{
    std::vector<std::string> schemas;
    // The search for the keyword stops at the first "ENDSEC;"; without one, substr takes the whole
    // text.
    const std::size_t headerEnd = bytes.find("ENDSEC;");
    const std::size_t keyword = bytes.substr(0, headerEnd).find(schemaKeyword);
    if (keyword == std::string_view::npos)
        return schemas;
    // The entry runs up to its semicolon, and each quoted text in it is one schema:
    // FILE_SCHEMA(('Ifc2x3')); gives "IFC2X3". Without a semicolon the entry is empty and so is
    // the list.
    const std::size_t end = bytes.find(';', keyword);
    const std::string_view entry = bytes.substr(keyword, end == std::string_view::npos ? 0 : end - keyword);
    for (std::size_t at = entry.find('\''); at != std::string_view::npos;) {
        const std::size_t close = entry.find('\'', at + 1);
        if (close == std::string_view::npos)
            break;
        std::string schema(entry.substr(at + 1, close - at - 1));
        std::ranges::transform(schema, schema.begin(), [](unsigned char c) { return std::toupper(c); });
        schemas.push_back(std::move(schema));
        at = entry.find('\'', close + 1);
    }
    return schemas;
}

std::optional<std::string> gunzip(std::string_view bytes)
{
    // The zeroed allocator fields make zlib use its own allocation.
    z_stream stream{};
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    int status = Z_OK;
    while (status == Z_OK) {
        const std::size_t used = out.size();
        // The limit is tested before the buffer grows, so a small input that expands enormously is
        // stopped without the memory being taken.
        if (used + inflateChunk > largestExchangeFile) {
            status = Z_MEM_ERROR;
            break;
        }
        out.resize(used + inflateChunk);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        stream.avail_out = static_cast<uInt>(inflateChunk);
        status = inflate(&stream, Z_NO_FLUSH);
        // Cuts the buffer back to what inflate wrote: with 60000 of the 65536 bytes still free,
        // 5536 are kept, and the next round appends right after them.
        out.resize(used + inflateChunk - stream.avail_out);
    }
    inflateEnd(&stream);
    // Anything else is a damaged stream, one cut off before its end, or one too large.
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}

} // namespace tlv::gxp
