/*
 * Reads and writes exchange models as XML, either plain or packed in a zip archive. Writing goes
 * through `writeXml`, which fills an `XmlText` buffer; the buffer hands its pieces to a drain that
 * streams them into a file or gathers them into a string. Reading takes the bytes, unzipped first
 * where needed, lets pugixml parse them in place and copies the result into an `ExchangeModel`,
 * stopping with an error that names the path at the first damage found. Writer and reader must
 * agree on element names, attribute names and version, so a change of layout touches both.
 */
#include "ExchangeFiles.h"

#include <array>
#include <charconv>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tlv::gxp {
namespace {

constexpr const char* rootName = "gxp";
// Has to match exactly on reading: raising it to 2 makes `parseXml` refuse files written as 1
// unless the test there changes too.
constexpr int formatVersion = 1;
constexpr const char* xmlEntryName = "model.gxpx";

// Unlike `std::isspace`, this does not depend on the locale and accepts negative char values.
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

/// Reads numbers separated by blanks, `group` at a time, and hands each group to `take`; false when one is not a number
/// or the last group is short.
template <class Number, std::size_t group, class Take>
bool readGroups(std::string_view text, Take take)
{
    // One buffer is reused for group after group, so `take` must copy what it wants to keep.
    std::array<Number, group> values{};
    std::size_t filled = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (true) {
        // `std::from_chars` skips no leading blanks and would fail on one.
        while (at < end && isBlank(*at))
            ++at;
        // With groups of three, "1 2 3 4" arrives here with `filled` at 1 and is refused, while an
        // empty text arrives with 0 and counts as no groups at all.
        if (at == end)
            return filled == 0;
        const auto [next, error] = std::from_chars(at, end, values[filled]);
        if (error != std::errc())
            return false;
        at = next;
        if (++filled == group) {
            take(values);
            filled = 0;
        }
    }
}

std::optional<Mesh> readMesh(const pugi::xml_node& node)
{
    constexpr std::size_t perPoint = 3;
    constexpr std::size_t perTriangle = 3;
    Mesh mesh;
    // A missing child element reads as empty text and gives an empty list, not a failure; whether
    // such a mesh passes is left to `isSoundMesh`. The triangles are not read once the vertices
    // have failed.
    const bool read =
        readGroups<double, perPoint>(node.child_value("vertices"),
                                     [&mesh](const auto& xyz) {
                                         mesh.vertices.push_back({xyz[0], xyz[1], xyz[2]});
                                     }) &&
        readGroups<std::uint32_t, perTriangle>(node.child_value("triangles"),
                                               [&mesh](const auto& corners) { mesh.triangles.push_back(corners); });
    if (!read || !isSoundMesh(mesh))
        return std::nullopt;
    return mesh;
}

/// Reads the document in place: `bytes` are changed.
ExchangeResult<ExchangeModel> parseXml(const std::string& path, std::string& bytes)
{
    pugi::xml_document document;
    // The document's texts point into `bytes`, so the buffer must outlive `document`. The model
    // takes copies as `std::string` and depends on neither afterwards.
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(bytes.data(), bytes.size());
    if (!parsed)
        return Unexpected(errorAbout(path, std::string("the XML is damaged (") + parsed.description() + ")"));
    const pugi::xml_node root = document.child(rootName);
    if (!root)
        return Unexpected(errorAbout(path, "it is not an exchange model"));
    // A missing version reads as 0 and is refused here as well.
    if (root.attribute("version").as_int() != formatVersion)
        return Unexpected(errorAbout(path, "it was written in a version of the format this system does not know"));
    ExchangeModel model;
    model.name = root.attribute("name").value();
    for (const pugi::xml_node& node : root.children("object")) {
        // The reference stays valid because the list does not grow again before the next turn of
        // the loop.
        ExchangeObject& object = model.objects.emplace_back();
        object.id = node.attribute("id").value();
        object.name = node.attribute("name").value();
        object.className = node.attribute("class").value();
        object.category = node.attribute("category").value();
        // Catches an absent id as well as an empty one, since a missing attribute reads as empty
        // text. A missing name, class or category is accepted and stays empty.
        if (object.id.empty())
            return Unexpected(errorAbout(path, "an object has no id"));
        for (const pugi::xml_node& parameter : node.children("parameter"))
            object.parameters.emplace_back(parameter.attribute("name").value(), parameter.attribute("value").value());
        for (const pugi::xml_node& meshNode : node.children("mesh")) {
            std::optional<Mesh> mesh = readMesh(meshNode);
            if (!mesh)
                return Unexpected(errorAbout(path, "the mesh of object \"" + object.id + "\" is damaged"));
            object.meshes.push_back(std::move(*mesh));
        }
    }
    return model;
}

/// The text of the XML as it is made, handed on in pieces of about `pieceSize` bytes, so that the text of a large
/// model never stands whole in memory.
class XmlText {
public:
    /// Takes each piece; false when it could not, which ends the writing.
    using Drain = std::function<bool(std::string_view)>;

    explicit XmlText(Drain drain) : m_drain(std::move(drain)), m_piece(pieceSize) {}

    // Text waiting in the piece goes out before a longer one is handed on directly, which keeps
    // the order. With 65,000 of 65,536 bytes used, a text of 600 exceeds the 536 left: the piece
    // is drained and the text starts the next one.
    void add(std::string_view text)
    {
        // An empty view may hold a null pointer, which `std::memcpy` must not be given even for
        // zero bytes.
        if (text.empty())
            return;
        if (text.size() > room()) {
            drain();
            if (text.size() > room()) {
                handOn(text);
                return;
            }
        }
        std::memcpy(m_piece.data() + m_used, text.data(), text.size());
        m_used += text.size();
    }

    /// `text` as an attribute's value between double quotes reads it back: markup characters and control characters
    /// become references; a control character written as itself would be read back as a blank.
    void addEscaped(std::string_view text)
    {
        // Start of the run not yet written, as ordinary characters are added in whole runs. For
        // "a&b" the run "a" and the reference go out at position 1, `plain` moves to 2, and "b"
        // follows after the loop.
        std::size_t plain = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            // Unsigned, so that UTF-8 bytes from 0x80 up compare above `firstPrintable` and pass
            // unchanged, instead of counting as negative.
            const auto c = static_cast<unsigned char>(text[at]);
            const char* reference = referenceFor(c);
            if (!reference && c >= firstPrintable)
                continue;
            add(text.substr(plain, at - plain));
            if (reference) {
                add(reference);
            } else {
                add("&#");
                addNumber(static_cast<unsigned>(c));
                add(";");
            }
            plain = at + 1;
        }
        add(text.substr(plain));
    }

    /// The shortest text that reads back as exactly this number.
    template <class Number>
    void addNumber(Number value)
    {
        // The shortest form of a double takes at most 24 characters, as in
        // -2.2250738585072014e-308, so `std::to_chars` cannot run out of room and its error code
        // needs no test.
        constexpr std::size_t longestNumber = 32;
        if (room() < longestNumber)
            drain();
        char* at = m_piece.data() + m_used;
        m_used = static_cast<std::size_t>(std::to_chars(at, at + longestNumber, value).ptr - m_piece.data());
    }

    /// Hands on what is left; false when a piece could not be taken.
    bool finish()
    {
        // Destruction flushes nothing, so text still in the piece is lost unless `finish` is
        // called last.
        drain();
        return m_sound;
    }

private:
    static constexpr std::size_t pieceSize = std::size_t(1) << 16;
    static constexpr unsigned char firstPrintable = 0x20;

    static const char* referenceFor(unsigned char c)
    {
        switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        default:
            return nullptr;
        }
    }

    std::size_t room() const { return m_piece.size() - m_used; }

    void handOn(std::string_view text)
    {
        // After a refusal `m_sound` stays false and the drain is not called again. Writing may
        // carry on, its pieces being dropped, so callers need no test before `finish`.
        if (m_sound && !text.empty())
            m_sound = m_drain(text);
    }

    void drain()
    {
        handOn({m_piece.data(), m_used});
        m_used = 0;
    }

    Drain m_drain;
    std::vector<char> m_piece;
    std::size_t m_used = 0;
    bool m_sound = true;
};

/// How deep each element stands, for the indentation of its lines.
enum Depth { rootDepth, objectDepth, partDepth, meshPartDepth };

void indent(XmlText& out, Depth depth)
{
    constexpr std::string_view indentation = "  ";
    // The root at depth 0 gets no blanks, a part at depth 2 gets four.
    for (int level = rootDepth; level < depth; ++level)
        out.add(indentation);
}

/// One element's start tag on a line of its own, with its attributes, as `<name a="..." b="..."`, left open for
/// `>` or ` />`.
void startTag(XmlText& out, Depth depth, std::string_view name,
              std::initializer_list<std::pair<std::string_view, std::string_view>> attributes)
{
    indent(out, depth);
    out.add("<");
    out.add(name);
    for (const auto& [attribute, value] : attributes) {
        out.add(" ");
        out.add(attribute);
        out.add("=\"");
        out.addEscaped(value);
        out.add("\"");
    }
}

void endTag(XmlText& out, Depth depth, std::string_view name)
{
    indent(out, depth);
    out.add("</");
    out.add(name);
    out.add(">\n");
}

/// An element whose text is the numbers that `each` hands to its argument, separated by blanks.
template <class Each>
void numbersElement(XmlText& out, std::string_view name, Each each)
{
    startTag(out, meshPartDepth, name, {});
    out.add(">");
    // Empty before the first number and a blank before later ones, so the text neither starts nor
    // ends with a blank.
    const char* separator = "";
    each([&](auto number) {
        out.add(separator);
        out.addNumber(number);
        separator = " ";
    });
    // Passing the root's depth adds no indentation: this end tag follows the last number on the
    // same line, and blanks there would become part of the text.
    endTag(out, rootDepth, name);
}

// Coordinates go out as x, y, z for each vertex, the order in which `readMesh` takes them back in
// threes. The triangles are indices into that list, counted from 0, so the order of the vertices
// must be kept.
void meshElement(XmlText& out, const Mesh& mesh)
{
    constexpr std::string_view name = "mesh";
    startTag(out, partDepth, name, {});
    out.add(">\n");
    numbersElement(out, "vertices", [&mesh](const auto& add) {
        for (const XYZ& point : mesh.vertices) {
            add(point.x);
            add(point.y);
            add(point.z);
        }
    });
    numbersElement(out, "triangles", [&mesh](const auto& add) {
        for (const Mesh::Triangle& triangle : mesh.triangles)
            for (const std::uint32_t corner : triangle)
                add(corner);
    });
    endTag(out, partDepth, name);
}

/// Writes the document as it goes, element by element, in the layout that `parseXml` reads.
bool writeXml(const ExchangeModel& model, const WriteOptions& options, XmlText::Drain drain)
{
    constexpr std::string_view objectName = "object";
    XmlText out(std::move(drain));
    const std::string version = std::to_string(formatVersion);
    out.add("<?xml version=\"1.0\"?>\n");
    startTag(out, rootDepth, rootName, {{"version", version}, {"units", "m"}, {"name", model.name}});
    out.add(">\n");
    for (const ExchangeObject& object : model.objects) {
        startTag(
            out, objectDepth, objectName,
            {{"id", object.id}, {"name", object.name}, {"class", object.className}, {"category", object.category}});
        out.add(">\n");
        if (options.withParameters)
            for (const auto& [name, value] : object.parameters) {
                startTag(out, partDepth, "parameter", {{"name", name}, {"value", value}});
                out.add(" />\n");
            }
        // The `xdata` elements do not come back on reading, as `parseXml` looks for `parameter`
        // and `mesh` children of an object.
        if (ExportXDataUtil::s_DebugExportElementIdXData) {
            startTag(out, partDepth, "xdata", {{"elementId", object.id}});
            out.add(" />\n");
        }
        if (ExportXDataUtil::s_DebugExportAdditionalInfoXData) {
            // Counts the object's parameters even when `withParameters` is off and none were
            // written above.
            const std::string count = std::to_string(object.parameters.size());
            startTag(out, partDepth, "xdata",
                     {{"class", object.className}, {"category", object.category}, {"parameters", count}});
            out.add(" />\n");
        }
        for (const Mesh& mesh : object.meshes)
            meshElement(out, mesh);
        endTag(out, objectDepth, objectName);
    }
    endTag(out, rootDepth, rootName);
    return out.finish();
}

std::string composeXml(const ExchangeModel& model, const WriteOptions& options)
{
    std::string text;
    // This drain refuses no piece, so the answer of `writeXml` can be ignored.
    writeXml(model, options, [&text](std::string_view piece) {
        text.append(piece);
        return true;
    });
    return text;
}

// Both `write` and `compose` end in `writeXml` and give the same document for the same options;
// they differ in where the pieces go.
class GxpXmlFormat : public WholeFileFormat {
public:
    /// Streams the document into the file: a large model's text is never made whole.
    ExchangeResult<void> write(const ExchangeModel& model, const std::string& path,
                               const WriteOptions& options) const override
    {
        return replaceFileWith(path, [&](std::ostream& file) {
            return writeXml(model, options, [&file](std::string_view piece) {
                // A failed stream write becomes false, which stops further pieces and reaches
                // `replaceFileWith` as the answer of `writeXml`.
                return static_cast<bool>(file.write(piece.data(), static_cast<std::streamsize>(piece.size())));
            });
        });
    }

protected:
    ExchangeResult<ExchangeModel> parse(const std::string& path, std::string bytes) const override
    {
        // `bytes` was taken by value, so the parser may overwrite it without touching the caller's
        // data.
        return parseXml(path, bytes);
    }
    std::optional<std::string> compose(const ExchangeModel& model, const WriteOptions& options) const override
    {
        return composeXml(model, options);
    }
};

/// The same XML, zipped.
class GxpXFormat : public WholeFileFormat {
protected:
    ExchangeResult<ExchangeModel> parse(const std::string& path, std::string bytes) const override
    {
        std::optional<std::string> xml = unzipEntry(bytes);
        if (!xml)
            return Unexpected(errorAbout(path, "it is not a sound zip archive"));
        return parseXml(path, *xml);
    }
    std::optional<std::string> compose(const ExchangeModel& model, const WriteOptions& options) const override
    {
        return zipEntry(xmlEntryName, composeXml(model, options));
    }
};

} // namespace

const ExchangeFormat& gxpXmlFormat()
{
    // Built once, on the first call, even when several threads arrive together; later calls return
    // the same object.
    static const GxpXmlFormat format;
    return format;
}

const ExchangeFormat& gxpXFormat()
{
    static const GxpXFormat format;
    return format;
}

} // namespace tlv::gxp
