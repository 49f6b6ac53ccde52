/*
 * Reads and writes shapes as lines of words, and builds a geometry node from collected faces. A
 * reader splits the whole file into lines first; the heading on the first line then selects the
 * function that consumes the rest in order. Faults are thrown as ShapeFileError inside and become
 * a reason or an error code at the public functions. The edges of a solid are not stored: they are
 * derived from the face loops both on reading and on building, so the writer and the readers have
 * only the loops to agree on.
 */
#include "ShapeFiles.h"

#include "Bedrock/Files/FileUtil.h"
#include "ShapeKit/GeometryChecks.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <system_error>

namespace tlv {
namespace {

/// Larger files are refused before they are read.
constexpr std::uintmax_t largestShapeFile = std::uintmax_t(256) << 20;
// Written into each heading and compared on reading, so raising it makes files with the earlier
// number unreadable; the message in heading() spells the number out as well.
constexpr int formatVersion = 1;

constexpr const char* geometryHeading = "talvo-geometry";
constexpr const char* meshHeading = "talvo-mesh";
constexpr const char* groupHeading = "talvo-group";
constexpr const char* vertexHeading = "talvo-vertices";

// Carries the message meant for the caller. It is thrown while a file is opened or parsed, and
// caught in loadGNodeFromFile and dbgReadFaceSetOrCurvesFromVertexFile.
class ShapeFileError {
public:
    explicit ShapeFileError(AString reason) : m_reason(std::move(reason)) {}
    const AString& reason() const { return m_reason; }

private:
    AString m_reason;
};

/// Reads a shape file a line at a time, each line as its words; any fault is an error naming the line.
class ShapeFileReader {
public:
    ShapeFileReader(const FilePath& path, std::string text) : m_name(path.fileName())
    {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::vector<std::string> split;
            for (std::string word; words >> word;)
                split.push_back(word);
            // Blank lines are kept as empty entries, so that an index into `m_lines` still matches
            // the line number in the file.
            m_lines.push_back(std::move(split));
        }
    }

    static ShapeFileReader open(const FilePath& path)
    {
        std::error_code error;
        // The overload with an error code does not throw, so a missing file ends up as a
        // ShapeFileError like the other faults.
        const std::uintmax_t size = std::filesystem::file_size(path.native(), error);
        if (error)
            throw ShapeFileError(AString::format("%s cannot be read.", path.fileName()));
        if (size > largestShapeFile)
            throw ShapeFileError(AString::format("%s is too large to be a shape file.", path.fileName()));
        std::optional<std::string> bytes = FileUtil::readFile(path);
        if (!bytes)
            throw ShapeFileError(AString::format("%s cannot be read.", path.fileName()));
        return ShapeFileReader(path, std::move(*bytes));
    }

    /// The kind that the first line names, after checking the version.
    std::string heading()
    {
        // The version is compared as text: "1" passes, while "01" or a third word on the line does
        // not.
        const std::vector<std::string>& first = next("the name of its kind");
        if (first.size() != 2 || first[1] != std::to_string(formatVersion))
            fail("this is no shape file of version 1");
        return first[0];
    }

    // Skips blank and comment lines first, so that such lines at the end of a file are not taken
    // for the start of another face, node or block.
    bool atEnd()
    {
        skipBlank();
        return m_next >= m_lines.size();
    }

    /// The next line that is not blank.
    const std::vector<std::string>& next(const char* expected)
    {
        skipBlank();
        if (m_next >= m_lines.size())
            throw ShapeFileError(AString::format("%s ends where %s should be.", m_name, expected));
        // The reference points into `m_lines`, which does not change after construction, so it
        // stays valid while further lines are read.
        return m_lines[m_next++];
    }

    /// A count of lines to come, which the file must still hold.
    std::size_t count(const std::string& word) const
    {
        const std::size_t value = integer<std::size_t>(word);
        // Bounds the loops and the memory that a count can ask for before anything is read. Blank
        // and comment lines are included in what is left, so a count may pass here and still run
        // out of lines in next(). The subtraction cannot wrap, as `m_next` never passes the number
        // of lines.
        if (value > m_lines.size() - m_next)
            fail(AString::format("the count %s is more than the file holds", AString(word)));
        return value;
    }

    // The whole word must be a number that fits the type: "12x" fails because parsing stops before
    // the x, and a value out of range fails too. For an unsigned type "-1" is refused, which keeps
    // negative counts and vertex indices out.
    template <class Integer>
    Integer integer(const std::string& word) const
    {
        Integer value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size())
            fail(AString::format("\"%s\" is no whole number", AString(word)));
        return value;
    }

    ElementId id(const std::string& word) const { return ElementId(integer<std::int64_t>(word)); }

    XYZ point()
    {
        const std::vector<std::string>& words = next("a point");
        if (words.size() != 3)
            fail("a point has three coordinates");
        return {real(words[0]), real(words[1]), real(words[2])};
    }

    // `m_next` is already past the line last read, so as a number it is that line counted from 1:
    // after the first line it is 1. Callers rely on this not returning and go on without a check
    // of their own.
    [[noreturn]] void fail(const AString& what) const
    {
        throw ShapeFileError(AString::format("Line %d of %s: %s.", static_cast<int>(m_next), m_name, what));
    }

    /// The value after `key` among the words from `from` on, as in "ref 7"; `fallback` when it is not there.
    std::string option(const std::vector<std::string>& words, std::size_t from, const char* key,
                       const std::string& fallback) const
    {
        // Words are taken in pairs of key and value. In "curve 5 ref 7 tag 2" the pairs start at
        // word 2, so "tag" is compared at word 4 and yields "2". Unknown keys are passed over, and
        // a last key without a value is ignored.
        for (std::size_t i = from; i + 1 < words.size(); i += 2) {
            if (words[i] == key)
                return words[i + 1];
        }
        return fallback;
    }

private:
    double real(const std::string& word) const
    {
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // std::from_chars also accepts "inf" and "nan", so finiteness needs its own test.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
            fail(AString::format("\"%s\" is no finite number", AString(word)));
        return value;
    }

    void skipBlank()
    {
        // The test for an empty line must come first, as front() needs at least one word. A line
        // is a comment when its first word starts with a hash sign.
        while (m_next < m_lines.size() && (m_lines[m_next].empty() || m_lines[m_next].front().starts_with('#')))
            ++m_next;
    }

    AString m_name;
    std::vector<std::vector<std::string>> m_lines;
    // The index of the next unread line; it only moves forward.
    std::size_t m_next = 0;
};

std::vector<XYZ> readPoints(ShapeFileReader& reader, std::size_t count)
{
    std::vector<XYZ> points;
    for (std::size_t i = 0; i < count; ++i)
        points.push_back(reader.point());
    return points;
}

/// The segments of the faces' borders, each once, as the edges of their solid.
std::vector<Edge> edgesOf(const std::vector<Face>& faces)
{
    // Keyed by the two end points in sorted order, so the direction of travel does not matter. If
    // one face runs from (0,0,0) to (1,0,0) and its neighbour runs back, both give the same key
    // and one edge results. Coordinates must match exactly; there is no tolerance.
    std::map<std::pair<std::array<double, 3>, std::array<double, 3>>, bool> seen;
    std::vector<Edge> edges;
    for (const Face& face : faces) {
        for (const Loop& loop : face.loops) {
            for (std::size_t i = 0; i < loop.size(); ++i) {
                XYZ a = loop[i];
                XYZ b = loop[(i + 1) % loop.size()];
                std::array<double, 3> first{a.x, a.y, a.z};
                std::array<double, 3> second{b.x, b.y, b.z};
                if (second < first)
                    std::swap(first, second);
                // The edge keeps the direction in which it was first met; only the key is sorted.
                if (seen.try_emplace({first, second}, true).second)
                    edges.push_back(Edge{{a, b}});
            }
        }
    }
    return edges;
}

// Expects lines such as "face 1 category 5 style 9", then for each loop a line "loop 4" followed
// by that many points. Faces follow one another until the file ends, without a count of their own.
Owner<ShapeNode> readGeometry(ShapeFileReader& reader)
{
    auto node = std::make_unique<ShapeNode>();
    node->kind = ShapeNodeClass::Geometry;
    while (!reader.atEnd()) {
        const std::vector<std::string> words = reader.next("a face");
        if (words.size() < 2 || words[0] != "face")
            reader.fail("a face was expected");
        Face face;
        for (std::size_t loops = reader.count(words[1]); loops > 0; --loops) {
            const std::vector<std::string> loop = reader.next("a loop");
            if (loop.size() != 2 || loop[0] != "loop")
                reader.fail("a loop was expected");
            const std::size_t count = reader.count(loop[1]);
            if (count < 3)
                reader.fail("a loop has at least three points");
            face.loops.push_back(readPoints(reader, count));
        }
        // Categories, styles and faces are parallel lists, so each face adds one entry to each,
        // with -1 where the file gives none.
        node->faceCategories.push_back(reader.id(reader.option(words, 2, "category", "-1")));
        node->faceStyles.push_back(reader.id(reader.option(words, 2, "style", "-1")));
        node->solid.faces.push_back(std::move(face));
    }
    if (node->solid.faces.empty())
        reader.fail("a geometry has at least one face");
    // Derived once all the faces are in, since neighbouring faces share edges.
    node->solid.edges = edgesOf(node->solid.faces);
    return node;
}

// The sections come in a fixed order: references, vertices, triangles. The vertices must precede
// the triangles, because each corner is checked against the number of vertices read.
Owner<ShapeNode> readMesh(ShapeFileReader& reader)
{
    auto node = std::make_unique<ShapeNode>();
    node->kind = ShapeNodeClass::PolyMesh;
    const std::vector<std::string> refs = reader.next("the references");
    if (refs.size() != 4 || refs[0] != "refs")
        reader.fail("the three references of the mesh were expected");
    // Shifted by one to step over the word "refs".
    for (std::size_t i = 0; i < node->meshRefs.size(); ++i)
        node->meshRefs[i] = reader.id(refs[i + 1]);
    const std::vector<std::string> vertices = reader.next("the vertices");
    if (vertices.size() != 2 || vertices[0] != "vertices")
        reader.fail("the vertices were expected");
    node->mesh.vertices = readPoints(reader, reader.count(vertices[1]));
    const std::vector<std::string> triangles = reader.next("the triangles");
    if (triangles.size() != 2 || triangles[0] != "triangles")
        reader.fail("the triangles were expected");
    for (std::size_t count = reader.count(triangles[1]); count > 0; --count) {
        const std::vector<std::string> corners = reader.next("a triangle");
        if (corners.size() != 3)
            reader.fail("a triangle has three corners");
        Mesh::Triangle triangle{};
        for (std::size_t i = 0; i < triangle.size(); ++i) {
            triangle[i] = reader.integer<std::uint32_t>(corners[i]);
            // Mesh looks up vertices by these indices without checking them, so one out of range
            // must stop here. With 8 vertices, 7 is the highest index accepted.
            if (triangle[i] >= node->mesh.vertices.size())
                reader.fail("a triangle names a vertex that the mesh lacks");
        }
        node->mesh.triangles.push_back(triangle);
    }
    return node;
}

// Each node starts with a word that names its kind, and next() returns no blank line, so
// `words[0]` exists. A "curve" without a count falls through to the error at the end of the chain.
Owner<ShapeNode> readGroup(ShapeFileReader& reader)
{
    auto group = std::make_unique<ShapeNode>();
    group->kind = ShapeNodeClass::Group;
    while (!reader.atEnd()) {
        const std::vector<std::string> words = reader.next("a node");
        auto node = std::make_unique<ShapeNode>();
        if (words[0] == "empty") {
            // A null sub-node keeps the place of an empty one, so the positions of the nodes after
            // it are preserved; writeNode turns it back into "empty".
            group->attachSubNode(nullptr);
            continue;
        }
        if (words[0] == "curve" && words.size() >= 2) {
            node->kind = ShapeNodeClass::Curve;
            const std::size_t count = reader.count(words[1]);
            if (count < 2)
                reader.fail("a curve has at least two points");
            // The options belong to the line already held in `words`; the points on the lines
            // below are read after them.
            node->reference = reader.id(reader.option(words, 2, "ref", "-1"));
            node->tag = reader.integer<int>(reader.option(words, 2, "tag", "0"));
            node->points = readPoints(reader, count);
        } else if (words[0] == "point") {
            node->kind = ShapeNodeClass::Point;
            node->reference = reader.id(reader.option(words, 1, "ref", "-1"));
            node->points = {reader.point()};
        } else if (words[0] == "text") {
            node->kind = ShapeNodeClass::Text;
            // The line was split at white space, so the words are joined again with single spaces.
            for (std::size_t i = 1; i < words.size(); ++i)
                node->text += AString(i > 1 ? " " : "") + AString(words[i]);
        } else {
            reader.fail(AString::format("\"%s\" is no node of a group", AString(words[0])));
        }
        group->attachSubNode(std::move(node));
    }
    return group;
}

void writePoints(std::ostringstream& out, const std::vector<XYZ>& points)
{
    for (const XYZ& point : points)
        out << AString::number(point.x).utf8() << ' ' << AString::number(point.y).utf8() << ' '
            << AString::number(point.z).utf8() << '\n';
}

// Writes the layouts that readGeometry, readMesh and readGroup expect, so a change here needs the
// same change there. The result is empty for a lone curve, point or text, which have no file kind
// of their own and are written only as nodes of a group.
std::string writeNode(const ShapeNode& node)
{
    std::ostringstream out;
    switch (node.kind) {
    case ShapeNodeClass::Geometry:
        out << geometryHeading << ' ' << formatVersion << '\n';
        for (std::size_t i = 0; i < node.solid.faces.size(); ++i) {
            const Face& face = node.solid.faces[i];
            out << "face " << face.loops.size();
            // The lists may be shorter than the faces: build() leaves them empty. An option left
            // out here is read back as -1.
            if (i < node.faceCategories.size())
                out << " category " << node.faceCategories[i].value();
            if (i < node.faceStyles.size())
                out << " style " << node.faceStyles[i].value();
            out << '\n';
            for (const Loop& loop : face.loops) {
                out << "loop " << loop.size() << '\n';
                writePoints(out, loop);
            }
        }
        break;
    case ShapeNodeClass::PolyMesh:
        out << meshHeading << ' ' << formatVersion << "\nrefs";
        for (const ElementId ref : node.meshRefs)
            out << ' ' << ref.value();
        out << "\nvertices " << node.mesh.vertices.size() << '\n';
        writePoints(out, node.mesh.vertices);
        out << "triangles " << node.mesh.triangles.size() << '\n';
        for (const Mesh::Triangle& triangle : node.mesh.triangles)
            out << triangle[0] << ' ' << triangle[1] << ' ' << triangle[2] << '\n';
        break;
    case ShapeNodeClass::Group:
        out << groupHeading << ' ' << formatVersion << '\n';
        for (const Owner<ShapeNode>& sub : node.subNodes) {
            if (!sub) {
                out << "empty\n";
            } else if (sub->kind == ShapeNodeClass::Curve) {
                out << "curve " << sub->points.size() << " ref " << sub->reference.value() << " tag " << sub->tag
                    << '\n';
                writePoints(out, sub->points);
            } else if (sub->kind == ShapeNodeClass::Point) {
                out << "point ref " << sub->reference.value() << '\n';
                writePoints(out, sub->points);
            } else {
                out << "text " << sub->text.utf8() << '\n';
            }
        }
        break;
    case ShapeNodeClass::Curve:
    case ShapeNodeClass::Point:
    case ShapeNodeClass::Text:
        return {};
    }
    return out.str();
}

} // namespace

// A deep copy: sub-nodes are cloned recursively and null ones stay null. The members are copied
// one by one, so a new member of ShapeNode has to be added here as well.
Owner<ShapeNode> ShapeNode::clone() const
{
    auto copy = std::make_unique<ShapeNode>();
    copy->kind = kind;
    copy->tag = tag;
    copy->solid = solid;
    copy->faceCategories = faceCategories;
    copy->faceStyles = faceStyles;
    copy->mesh = mesh;
    copy->meshRefs = meshRefs;
    copy->points = points;
    copy->reference = reference;
    copy->text = text;
    for (const Owner<ShapeNode>& sub : subNodes)
        copy->subNodes.push_back(sub ? sub->clone() : nullptr);
    return copy;
}

// Chooses the parser by the heading. A file of vertices is refused as an unknown kind, since it is
// read by dbgReadFaceSetOrCurvesFromVertexFile instead.
Expected<Owner<ShapeNode>, AString> DbgGeometryObjectFileOperator::loadGNodeFromFile(const FilePath& path)
{
    try {
        ShapeFileReader reader = ShapeFileReader::open(path);
        const std::string kind = reader.heading();
        if (kind == geometryHeading)
            return readGeometry(reader);
        if (kind == meshHeading)
            return readMesh(reader);
        if (kind == groupHeading)
            return readGroup(reader);
        reader.fail(AString::format("\"%s\" is no kind of geometry file", AString(kind)));
    } catch (const ShapeFileError& error) {
        return Unexpected(error.reason());
    }
}

Err DbgGeometryObjectFileOperator::saveGNodeToFile(const ShapeNode& node, const FilePath& path)
{
    const std::string text = writeNode(node);
    // Empty text means that the node's kind cannot stand alone in a file. That is BadInput, while
    // a failed write is Failure.
    if (text.empty())
        return Err::BadInput;
    return FileUtil::memoryToFile(text, path) ? Err::Success : Err::Failure;
}

// Writes each block as "points 4" and then its points, as dbgReadFaceSetOrCurvesFromVertexFile
// reads them. An empty block is written as "points 0" and keeps its place.
Err DbgGeometryObjectFileOperator::saveVertexFile(const std::vector<std::vector<XYZ>>& blocks, const FilePath& path)
{
    std::ostringstream out;
    out << vertexHeading << ' ' << formatVersion << '\n';
    for (const std::vector<XYZ>& block : blocks) {
        out << "points " << block.size() << '\n';
        writePoints(out, block);
    }
    return FileUtil::memoryToFile(out.str(), path) ? Err::Success : Err::Failure;
}

// Adds each block of points to `faces` as a face with one loop, or to `curves` when `faces` is
// null. With both null the file is still parsed, which checks its form. Results are appended as
// the blocks are read, so the blocks before a faulty one have been added by the time BadInput is
// returned. `closeCurves` has no effect on faces.
Err TessShapeFactory::dbgReadFaceSetOrCurvesFromVertexFile(const FilePath& path, bool closeCurves, FaceSet* faces,
                                                           OwnerArr<ShapeNode>* curves, AString* reason)
{
    try {
        ShapeFileReader reader = ShapeFileReader::open(path);
        if (reader.heading() != vertexHeading)
            reader.fail("this is no file of vertices");
        while (!reader.atEnd()) {
            const std::vector<std::string> words = reader.next("a block of points");
            if (words.size() != 2 || words[0] != "points")
                reader.fail("a block of points was expected");
            std::vector<XYZ> points = readPoints(reader, reader.count(words[1]));
            if (faces) {
                faces->push_back(Face{{std::move(points)}});
                continue;
            }
            if (!curves)
                continue;
            if (points.size() < 2) {
                // Too few points for a curve. The null entry keeps the curves in step with the
                // blocks of the file.
                curves->push_back(nullptr);
                continue;
            }
            // Closes the curve by repeating its first point, so 4 distinct corners become 5
            // points. A curve whose ends already coincide exactly is left as it is.
            if (closeCurves && points.front() != points.back())
                points.push_back(points.front());
            auto curve = std::make_unique<ShapeNode>();
            curve->kind = ShapeNodeClass::Curve;
            curve->points = std::move(points);
            curves->push_back(std::move(curve));
        }
    } catch (const ShapeFileError& error) {
        if (reason)
            *reason = error.reason();
        return Err::BadInput;
    }
    return Err::Success;
}

void TessShapeFactory::addFaceSet(const FaceSet& faces)
{
    m_faces.insert(m_faces.end(), faces.begin(), faces.end());
}

// Appends one node made of the usable faces collected so far. A node that fails validation is
// appended too, with `notAsAsked` set and Success returned, so callers have to look at the flag.
// The collected faces are kept, so the same set can be built again in another mode.
Err TessShapeFactory::build(TessBuildMode mode, OwnerArr<ShapeNode>& nodes, bool& notAsAsked, bool& droppedFaces,
                            std::vector<std::string>& issues) const
{
    auto node = std::make_unique<ShapeNode>();
    node->kind = ShapeNodeClass::Geometry;
    droppedFaces = false;
    for (const Face& face : m_faces) {
        // The order matters: `front()` needs a loop to exist. Only the first loop is tested for
        // three points.
        if (face.loops.empty() || face.loops.front().size() < 3 || face.area() <= 0)
            droppedFaces = true;
        else
            node->solid.faces.push_back(face);
    }
    // Nothing usable is left, or nothing was added. Of the outputs only `droppedFaces` has been
    // set at this point.
    if (node->solid.faces.empty())
        return Err::BadInput;
    node->solid.edges = edgesOf(node->solid.faces);
    GeomValidationInfo info;
    // Modes other than Solid are checked as a sheet, which may be open. The options not named here
    // keep their defaults, so borderline intersections are allowed and short edges are reported.
    const GeomValidationOptions options{.type = mode == TessBuildMode::Solid ? GeomValidationType::Solid
                                                                             : GeomValidationType::Sheet};
    notAsAsked = !node->solid.validate(options, &info);
    // Replaces what the caller had in `issues`, whereas `nodes` is added to.
    issues = info.problems;
    nodes.push_back(std::move(node));
    return Err::Success;
}

} // namespace tlv
