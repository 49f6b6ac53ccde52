/*
 * Turns a planar face into triangles that look the same way as the face. A single convex loop
 * becomes a fan; anything else is moved into the xy plane, sliced at its corner heights and moved
 * back. The slicer first collects the sides, then makes the rows of vertices, and only then fills
 * between neighbouring rows, since each step reads what the one before has stored.
 */
#include "Face.h"
#include "Trf.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr double sweepTolerance = 1e-7;

// Looks for a corner that turns against the normal. Corners on a straight line give 0 and do not
// count against the loop.
bool isConvex(const Loop& loop, const XYZ& normal)
{
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const XYZ& next = loop[(i + 1) % loop.size()];
        if ((next - loop[i]).cross(loop[(i + 2) % loop.size()] - next).dot(normal) < 0)
            return false;
    }
    return true;
}

Mesh triangleFan(const Loop& loop)
{
    Mesh mesh{loop, {}};
    for (std::uint32_t i = 2; i < loop.size(); ++i)
        mesh.triangles.push_back({0, i - 1, i});
    return mesh;
}

void sortDistinct(std::vector<double>& values)
{
    std::sort(values.begin(), values.end());
    // The lowest value of a close group survives, so a row's height is exactly that of some
    // corner.
    values.erase(std::unique(values.begin(), values.end(), [](double a, double b) { return b - a < sweepTolerance; }),
                 values.end());
}

/// Triangulates a face in the xy plane by slicing it at the height of every corner. Within a slice the region is a
/// row of trapezoids, whatever holes the face has and however its loops touch.
class SliceTriangulator {
public:
    explicit SliceTriangulator(const Face& flat)
    {
        std::vector<double> heights;
        for (const Loop& loop : flat.loops) {
            for (std::size_t i = 0; i < loop.size(); ++i) {
                m_sides.push_back({loop[i], loop[(i + 1) % loop.size()]});
                heights.push_back(loop[i].y);
            }
        }
        sortDistinct(heights);
        for (const double y : heights)
            addRow(y);
        for (std::size_t i = 1; i < m_rows.size(); ++i)
            fillSlice(m_rows[i - 1], m_rows[i]);
    }

    Mesh takeMesh() { return std::move(m_mesh); }

private:
    /// The vertices at one height, left to right. The slices above and below share them, which leaves no cracks.
    struct Row {
        double y;
        std::uint32_t first;
        std::uint32_t last;
    };

    static bool spans(const Segment& side, double y)
    {
        // Both comparisons are strict, so a horizontal side spans no height. That keeps `xAt` from
        // dividing by zero for the sides chosen this way.
        return std::min(side.start.y, side.end.y) < y && y < std::max(side.start.y, side.end.y);
    }

    static double xAt(const Segment& side, double y)
    {
        // Merged heights may put a row slightly past the end of a side; the clamp then gives the
        // end itself.
        return side.evaluate(std::clamp((y - side.start.y) / (side.end.y - side.start.y), 0.0, 1.0)).x;
    }

    void addRow(double y)
    {
        std::vector<double> xs;
        for (const Segment& side : m_sides) {
            // Only the start is tested, because the end of a side is the start of the next one in
            // its loop. A horizontal side thus still adds both its corners.
            if (std::abs(side.start.y - y) < sweepTolerance)
                xs.push_back(side.start.x);
            else if (spans(side, y))
                xs.push_back(xAt(side, y));
        }
        sortDistinct(xs);
        const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
        for (const double x : xs)
            m_mesh.vertices.push_back({x, y, 0});
        // `last` is inclusive, which needs at least one vertex. The row's height comes from a
        // corner, and that corner supplies it.
        m_rows.push_back({y, first, static_cast<std::uint32_t>(m_mesh.vertices.size()) - 1});
    }

    std::uint32_t vertexOn(const Row& row, const Segment& side) const
    {
        const double x = xAt(side, row.y);
        std::uint32_t index = row.first;
        // Moves right while x is past the midpoint to the next vertex, and so stops at the nearest
        // one. With vertices at 0, 4 and 10, x = 6.9 passes 2 but not 7 and gives 4. Searching by
        // nearness finds the vertex even where close values were merged.
        while (index < row.last && (m_mesh.vertices[index].x + m_mesh.vertices[index + 1].x) / 2 < x)
            ++index;
        return index;
    }

    void fillSlice(const Row& bottom, const Row& top)
    {
        // No row lies between these two, so the sides found at the middle run through the whole
        // slice and keep their order from left to right.
        const double middle = (bottom.y + top.y) / 2;
        std::vector<std::pair<double, const Segment*>> crossings;
        for (const Segment& side : m_sides) {
            if (spans(side, middle))
                crossings.emplace_back(xAt(side, middle), &side);
        }
        // Between an odd crossing and the next one lies the region, and after that a gap.
        // Crossings at 0, 3, 5 and 10 fill 0 to 3 and 5 to 10.
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 1; i < crossings.size(); i += 2)
            fillTrapezoid(bottom, top, *crossings[i - 1].second, *crossings[i].second);
    }

    void fillTrapezoid(const Row& bottom, const Row& top, const Segment& left, const Segment& right)
    {
        const std::uint32_t topLeft = vertexOn(top, left);
        const std::uint32_t topRight = vertexOn(top, right);
        const std::uint32_t bottomRight = vertexOn(bottom, right);
        // The bottom vertices fan to the top left corner, then the top ones to the bottom right.
        // Every vertex between the corners is used, as the neighbouring slice may have a corner
        // there. Three vertices below and two above give 2 + 1 triangles; a top that shrinks to a
        // point adds none.
        for (std::uint32_t i = vertexOn(bottom, left); i < bottomRight; ++i)
            m_mesh.triangles.push_back({i, i + 1, topLeft});
        for (std::uint32_t i = topLeft; i < topRight; ++i)
            m_mesh.triangles.push_back({bottomRight, i + 1, i});
    }

    std::vector<Segment> m_sides;
    std::vector<Row> m_rows;
    Mesh m_mesh;
};

} // namespace

Mesh Face::triangulate() const
{
    const XYZ front = normal();
    if (front.isZero() || !front.isFinite())
        return {};
    if (loops.size() == 1 && isConvex(loops.front(), front))
        return triangleFan(loops.front());

    const XYZ across = front.anyPerpendicular();
    // A normal that is not zero implies a loop with at least three points, so the search succeeds.
    const Loop& anchor = *std::find_if(loops.begin(), loops.end(), [](const Loop& loop) { return !loop.empty(); });
    // The second axis is chosen so that x cross y is the front, which keeps counter-clockwise
    // triangles facing the way the face does.
    const Trf frame = Trf::frame(anchor.front(), across, front.cross(across));
    Mesh mesh = SliceTriangulator(transformed(frame.inverse())).takeMesh();
    for (XYZ& vertex : mesh.vertices)
        vertex = frame.transformPoint(vertex);
    return mesh;
}

} // namespace tlv
