/*
 * Turns a node tree into flat fills, lines and texts on paper and writes them as a text format
 * with one record per line. `Flattener` first gathers everything in the camera's frame, because
 * the paper origin is the lower left of the full extent and is known only after the walk.
 * `project` then sorts the faces, shifts and scales all points, and `writeFlatDrawings` prints the
 * result.
 */
#include "FlatDrawing.h"

#include "Bedrock/Files/FileUtil.h"
#include "DrawKernel/Nodes/GText.h"
#include "DrawKernel/Nodes/GVisitor.h"
#include "DrawKernel/View/GSystem.h"
#include "ShapeKit/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tlv {
namespace {

constexpr const char* formatHeading = "TALVO FLAT DRAWING 1";

// The mean depth of the corners, which must not be empty; triangles always bring three.
double depthOf(const Arr<XYZ>& corners)
{
    double sum = 0;
    for (const XYZ& corner : corners)
        sum += corner.z;
    return sum / static_cast<double>(corners.size());
}

/// Collects in the camera's frame; the picture is laid on paper once its extent is known.
class Flattener final : public GVisitor {
public:
    explicit Flattener(const Camera& camera) : m_toView(camera.frame().inverse()) {}

    struct Face {
        Arr<XYZ> corners;
        Color color;
        double depth = 0; ///< of its middle, which orders the faces from the farthest
    };

    Arr<Face> faces;
    Arr<std::pair<Arr<XYZ>, GStyle>> lines;
    Arr<std::pair<FlatDrawing::Text, XYZ>> texts; ///< with the anchor in the frame

    Outline extent() const
    {
        Outline box;
        for (const Face& face : faces)
            for (const XYZ& corner : face.corners)
                box.add(corner);
        for (const auto& [points, style] : lines)
            for (const XYZ& point : points)
                box.add(point);
        // A text counts only with its anchor, so its letters may reach beyond the extent and thus
        // beyond the size of the drawing.
        for (const auto& [text, anchor] : texts)
            box.add(anchor);
        return box;
    }

private:
    bool isDrawn(const GContext& context) const
    {
        return !context.hasFlag(GNodeFlag::Control) && !context.hasFlag(GNodeFlag::HighlightOnly) &&
               !context.hasFlag(GNodeFlag::PickOnly);
    }

    XYZ toView(const GContext& context, const XYZ& point) const
    {
        return m_toView.transformPoint(context.trf.transformPoint(point));
    }

    void visitTriangles(const GNode&, const Mesh& mesh, const GContext& context) override
    {
        // A fully transparent fill is dropped here, as the written colour has no alpha to tell it
        // by.
        if (!isDrawn(context) || context.style.fill.alpha == 0)
            return;
        // Each triangle becomes a face of its own, so that depth can order the parts of one mesh
        // among those of others.
        for (const Mesh::Triangle& triangle : mesh.triangles) {
            Face face{{}, context.style.fill};
            face.corners.reserve(triangle.size());
            for (const std::uint32_t corner : triangle)
                face.corners.push_back(toView(context, mesh.vertices[corner]));
            face.depth = depthOf(face.corners);
            faces.push_back(std::move(face));
        }
    }

    void visitLines(const GNode&, std::span<const XYZ> points, const GContext& context) override
    {
        if (!isDrawn(context))
            return;
        Arr<XYZ> inView;
        for (const XYZ& point : points)
            inView.push_back(toView(context, point));
        lines.emplace_back(std::move(inView), context.style);
    }

    void visitText(const GText& text, const GContext& context) override
    {
        // A screen-sized text has no fixed height in the model that could be put on paper.
        if (!isDrawn(context) || text.placement().screenSized)
            return;
        const TextPlacement& placement = text.placement();
        const XYZ right = m_toView.transformVector(context.trf.transformVector(placement.right));
        FlatDrawing::Text flat;
        // A text inside a viewport is scaled with the view it stands in, as its direction is.
        const double along = placement.right.length();
        // If the transforms shorten the direction from 1 to 0.5, a height of 3 becomes 1.5. A
        // direction with almost no length gives no usable ratio, so the height stays.
        flat.height = placement.height * (along > lengthTolerance ? right.length() / along : 1);
        // In degrees, counter-clockwise from the picture's right: a text running straight up gets
        // 90.
        flat.angle = std::atan2(right.y, right.x) * 180 / std::numbers::pi;
        flat.color = context.style.line;
        flat.text = text.text();
        texts.emplace_back(std::move(flat), toView(context, placement.anchor));
    }

    Trf m_toView;
};

AString quoted(const AString& text)
{
    // Backslashes go first; later they would also double the ones added for quotes and line
    // breaks. Escaping the line breaks keeps a record on one line.
    return "\"" + text.replaced("\\", "\\\\").replaced("\"", "\\\"").replaced("\n", "\\n").replaced("\r", "") + "\"";
}

AString colorText(const Color& color)
{
    return AString::format("%d %d %d", color.red, color.green, color.blue);
}

AString pointsText(const Arr<UV>& points)
{
    AString text = AString::number(static_cast<int>(points.size()));
    for (const UV& point : points)
        text += AString::format(" %.3f %.3f", point.u, point.v);
    return text;
}

} // namespace

const char* flatKindName(FlatKind kind)
{
    // Indexed by the number of the kind, so the order must match the enumeration and the number
    // must lie between 0 and 2.
    constexpr const char* names[] = {"KRZ", "HBQ", "DGN"};
    return names[static_cast<int>(kind)];
}

FlatDrawing FlatDrawing::project(const GNode& picture, const Camera& camera, double paperPerModel, AString title)
{
    Flattener flattener(camera);
    flattener.traverse(picture);
    // Depth grows towards the eye, so ascending order puts the farthest faces first and nearer
    // ones cover them when painted in turn. The stable sort leaves faces of equal depth in the
    // order of the walk.
    std::ranges::stable_sort(flattener.faces, {}, &Flattener::Face::depth);

    const Outline extent = flattener.extent();
    const XYZ origin = extent.isEmpty() ? XYZ() : extent.min;
    const auto onPaper = [&](const XYZ& point) {
        // Depth is simply dropped, so the projection is parallel even for a perspective camera.
        // With the origin at 5 and a scale of 2, a point at 8 lands at 6.
        return UV{(point.x - origin.x) * paperPerModel, (point.y - origin.y) * paperPerModel};
    };

    FlatDrawing drawing;
    drawing.title = std::move(title);
    // An empty picture keeps the default size, and its origin falls back to zero.
    if (!extent.isEmpty())
        drawing.size = {(extent.max.x - extent.min.x) * paperPerModel, (extent.max.y - extent.min.y) * paperPerModel};
    drawing.fills.reserve(flattener.faces.size());
    for (const Flattener::Face& face : flattener.faces) {
        Fill fill{{}, face.color};
        fill.outline.reserve(face.corners.size());
        for (const XYZ& corner : face.corners)
            fill.outline.push_back(onPaper(corner));
        drawing.fills.push_back(std::move(fill));
    }
    drawing.lines.reserve(flattener.lines.size());
    for (const auto& [points, style] : flattener.lines) {
        Line line{{}, style.line, style.lineWeight};
        line.points.reserve(points.size());
        for (const XYZ& point : points)
            line.points.push_back(onPaper(point));
        drawing.lines.push_back(std::move(line));
    }
    for (auto& [text, anchor] : flattener.texts) {
        text.anchor = onPaper(anchor);
        // The height was already brought to the view's scale during the walk and needs only the
        // paper scale. The angle stays, since both axes are scaled alike.
        text.height *= paperPerModel;
        drawing.texts.push_back(std::move(text));
    }
    return drawing;
}

std::string writeFlatDrawings(FlatKind kind, const Arr<FlatDrawing>& drawings)
{
    // The header states millimetres, so the scale given to `project` has to yield them. The time
    // stamp makes two runs over the same drawings differ.
    AString text =
        AString(formatHeading) + "\nkind " + flatKindName(kind) + "\nunits mm\ndate " + GSystem::dateTimeStamp() + "\n";
    for (const FlatDrawing& drawing : drawings) {
        text += AString::format("drawing %s %.3f %.3f\n", quoted(drawing.title), drawing.size.u, drawing.size.v);
        // Fills are written before lines and texts, in their sorted order from far to near; a
        // reader that paints records in turn depends on this.
        for (const FlatDrawing::Fill& fill : drawing.fills)
            text += "fill " + colorText(fill.color) + " " + pointsText(fill.outline) + "\n";
        for (const FlatDrawing::Line& line : drawing.lines)
            text += AString::format("line %s %.2f %s\n", colorText(line.color), line.weight, pointsText(line.points));
        for (const FlatDrawing::Text& label : drawing.texts) {
            text += AString::format("text %s %.3f %.3f %.3f %.2f %s\n", colorText(label.color), label.anchor.u,
                                    label.anchor.v, label.height, label.angle, quoted(label.text));
        }
        text += "end\n";
    }
    return text.utf8();
}

bool saveFlatDrawings(const FilePath& path, FlatKind kind, const Arr<FlatDrawing>& drawings)
{
    // The whole text is built in memory before the file is written, and the result of that write
    // is passed on to the caller.
    return FileUtil::memoryToFile(writeFlatDrawings(kind, drawings), path);
}

} // namespace tlv
