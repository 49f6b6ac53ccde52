/*
 * Builds solids from planar faces and measures or cuts them. Boxes and extrusions both end in
 * `loft`, which makes the two caps, the walls and the edges. Volume and section then work face by
 * face and depend on the fronts looking outwards.
 */
#include "Geometry.h"

#include "Loops.h"
#include "Trf.h"

namespace tlv {

Geometry Geometry::box(const Outline& bounds)
{
    return extrusion(Face::rectangle(bounds.min, bounds.max), {0, 0, bounds.size().z});
}

Geometry Geometry::extrusion(const Face& profile, const XYZ& offset)
{
    return loft(profile, profile.transformed(Trf::translation(offset)));
}

Geometry Geometry::loft(const Face& from, const Face& to)
{
    if (from.loops.empty() || from.loops.front().empty())
        return {};

    // `from` looks towards `to`, hence into the solid, so its cap is reversed. A box gets 2 caps
    // and 4 walls, with 3 edges for each of its 4 corners, 12 in all.
    Geometry solid{{from.reversed(), to}, {}};
    for (std::size_t index = 0; index < from.loops.size(); ++index) {
        const Loop& near = from.loops[index];
        // `to` is read with the counts of `from`, so it must have at least as many loops and
        // points.
        const Loop& far = to.loops[index];
        for (std::size_t i = 0; i < near.size(); ++i) {
            const std::size_t next = (i + 1) % near.size();
            solid.faces.push_back({{Loop{near[i], near[next], far[next], far[i]}}});
            solid.edges.insert(solid.edges.end(),
                               {Edge{{near[i], near[next]}}, Edge{{far[i], far[next]}}, Edge{{near[i], far[i]}}});
        }
    }
    // If `to` lies behind `from`, the faces built above look inwards, and turning all of them puts
    // that right. The edges need no change.
    if (from.normal().dot(to.loops.front().front() - from.loops.front().front()) < 0) {
        for (Face& face : solid.faces)
            face = face.reversed();
    }
    return solid;
}

Outline Geometry::outline() const
{
    Outline box;
    for (const Face& face : faces)
        box.add(face.outline());
    return box;
}

double Geometry::volume() const
{
    double sum = 0;
    for (const Face& face : faces) {
        // Adds the signed pyramid from the origin to the face; any corner gives the same height
        // over its plane. For a unit cube with a corner at the origin, three faces add 0 and three
        // add 1/3. Faces that look inwards make the sum negative.
        if (const double area = face.area(); area > 0)
            sum += face.loops.front().front().dot(face.normal()) * area / 3;
    }
    return sum;
}

CrossSection Geometry::section(const Plane& plane) const
{
    CrossSection cut;
    std::vector<Segment> border;
    for (std::size_t index = 0; index < faces.size(); ++index) {
        for (const Segment& piece : faces[index].intersect(plane)) {
            border.push_back(piece);
            // The index links the piece to its face, which is lost once the pieces are chained
            // into loops.
            cut.traces.push_back({{piece}, static_cast<int>(index)});
        }
    }
    cut.face.loops = chainIntoLoops(std::move(border));
    return cut;
}

} // namespace tlv
