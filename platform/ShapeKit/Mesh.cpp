/*
 * Builds a faceted ellipsoid as rings of vertices joined by triangles, and measures meshes. Area
 * and normals both come from one cross product per triangle, and the order of a triangle's corners
 * decides which way it faces.
 */
#include "Mesh.h"

#include <algorithm>

namespace tlv {
namespace {

// The cross product of two sides: its length is twice the area, and it points to the side from
// which the corners run counter-clockwise. It is zero for a degenerate triangle.
XYZ twiceAreaVector(const Mesh& mesh, const Mesh::Triangle& triangle)
{
    const XYZ& first = mesh.vertices[triangle[0]];
    return (mesh.vertices[triangle[1]] - first).cross(mesh.vertices[triangle[2]] - first);
}

} // namespace

Mesh Mesh::ellipsoid(const Outline& box, int segments)
{
    const auto around = static_cast<std::uint32_t>(std::max(segments, 4));
    // With 8 segments there are 4 bands between 5 rings, so 40 vertices and 48 triangles. Fewer
    // than 4 segments are raised to 4, which leaves 2 bands.
    const std::uint32_t bands = around / 2;
    const XYZ half = box.size() / 2;

    Mesh mesh;
    for (std::uint32_t ring = 0; ring <= bands; ++ring) {
        const double latitude = pi * ring / bands - pi / 2;
        for (std::uint32_t step = 0; step < around; ++step) {
            const double longitude = 2 * pi * step / around;
            mesh.vertices.push_back(box.center() + XYZ{half.x * std::cos(latitude) * std::cos(longitude),
                                                       half.y * std::cos(latitude) * std::sin(longitude),
                                                       half.z * std::sin(latitude)});
        }
    }
    for (std::uint32_t band = 0; band < bands; ++band) {
        for (std::uint32_t step = 0; step < around; ++step) {
            const std::uint32_t here = band * around + step;
            // The last step wraps round to the first vertex of the same ring.
            const std::uint32_t next = band * around + (step + 1) % around;
            // The first and last rings each shrink to a pole, so the bands next to them get one
            // triangle a step instead of two; the other would have no area.
            if (band > 0)
                mesh.triangles.push_back({here, next, next + around});
            if (band + 1 < bands)
                mesh.triangles.push_back({here, next + around, here + around});
        }
    }
    return mesh;
}

XYZ Mesh::normalOf(const Triangle& triangle) const
{
    return twiceAreaVector(*this, triangle).asUnitOrZero();
}

double Mesh::area() const
{
    double sum = 0;
    for (const Triangle& triangle : triangles)
        sum += twiceAreaVector(*this, triangle).length() / 2;
    return sum;
}

Outline Mesh::outline() const
{
    Outline box;
    for (const XYZ& vertex : vertices)
        box.add(vertex);
    return box;
}

} // namespace tlv
