/*
 * Checks whether a solid is finite, closed, rightly oriented and free of short sides and of faces
 * that cross, and computes its centroid. The finite test comes first and ends the validation,
 * since the later ones round and compare coordinates. The others each add their problem to the
 * report, so one run may give several. Face against face is decided by cutting one with the plane
 * of the other and testing where the pieces lie.
 */
#include "GeometryChecks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace tlv {
namespace {

/// Points nearer than this, in feet, are one corner.
constexpr double cornerTolerance = 1e-6;

using CornerKey = std::tuple<std::int64_t, std::int64_t, std::int64_t>;

// Counts whole steps of the tolerance, so 0.5 becomes 500000, and gives corners an order for use
// as map keys. `llround` has no defined result for infinity or NaN, which is why `allFinite` must
// have passed.
CornerKey cornerKey(const XYZ& point)
{
    const auto round = [](double value) { return std::llround(value / cornerTolerance); };
    return {round(point.x), round(point.y), round(point.z)};
}

using DirectedEdge = std::pair<CornerKey, CornerKey>;

bool isFinite(const XYZ& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

void report(GeomValidationInfo* info, std::string problem)
{
    if (info)
        info->problems.push_back(std::move(problem));
}

template <class Visit>
void forEachSide(const Face& face, const Visit& visit)
{
    for (const Loop& loop : face.loops) {
        for (std::size_t i = 0; i < loop.size(); ++i)
            visit(loop[i], loop[(i + 1) % loop.size()]);
    }
}

bool allFinite(const Geometry& solid)
{
    for (const Face& face : solid.faces) {
        for (const Loop& loop : face.loops) {
            if (!std::all_of(loop.begin(), loop.end(), isFinite))
                return false;
        }
    }
    // The edges are a list of their own beside the faces, so finite faces do not vouch for them.
    return std::all_of(solid.edges.begin(), solid.edges.end(),
                       [](const Edge& edge) { return isFinite(edge.start) && isFinite(edge.end); });
}

/// Each side of a face must meet exactly one side of another face, running the other way.
bool isClosed(const Geometry& solid, GeomValidationInfo* info)
{
    std::map<DirectedEdge, int> sides;
    for (const Face& face : solid.faces) {
        forEachSide(face, [&](const XYZ& from, const XYZ& to) {
            // Sides that shrink to one corner would be their own opposite and are left out.
            if (cornerKey(from) != cornerKey(to))
                ++sides[{cornerKey(from), cornerKey(to)}];
        });
    }
    // A box gives 24 directed sides, each found once and each with its opposite. A missing face
    // leaves sides without an opposite, and a face turned the wrong way repeats the direction of
    // its neighbours. The first problem ends the check, so it is reported once.
    for (const auto& [side, count] : sides) {
        const auto opposite = sides.find({side.second, side.first});
        if (count != 1 || opposite == sides.end() || opposite->second != 1) {
            report(info, "an edge is not shared by exactly two faces in opposite senses");
            return false;
        }
    }
    return true;
}

bool hasShortEdges(const Geometry& solid, GeomValidationInfo* info)
{
    bool found = false;
    for (const Face& face : solid.faces) {
        forEachSide(face, [&](const XYZ& from, const XYZ& to) {
            // Sides up to the corner tolerance count as a single corner rather than a short edge,
            // just as `isClosed` leaves out sides whose ends coincide.
            const double length = from.distanceTo(to);
            found |= length > cornerTolerance && length < shortEdgeLength;
        });
    }
    if (found)
        report(info, "an edge is shorter than the tolerance");
    return found;
}

/// Where a point lies against a face in its plane.
enum class Side { Outside, Border, Inside };

Side sideOfFace(const Face& face, const XYZ& point)
{
    // Dropping the largest component of the normal keeps the flattened face from collapsing to a
    // line: a wall with normal (1, 0, 0) is measured in y and z.
    const XYZ normal = face.normal();
    // Project onto the plane of the two axes in which the face is widest.
    const int drop = std::abs(normal.x) >= std::abs(normal.y) && std::abs(normal.x) >= std::abs(normal.z) ? 0
                     : std::abs(normal.y) >= std::abs(normal.z)                                           ? 1
                                                                                                          : 2;
    const auto flat = [drop](const XYZ& p) {
        return drop == 0 ? UV{p.y, p.z} : drop == 1 ? UV{p.z, p.x} : UV{p.x, p.y};
    };
    const UV target = flat(point);
    bool inside = false;
    bool border = false;
    forEachSide(face, [&](const XYZ& from3, const XYZ& to3) {
        const UV from = flat(from3);
        const UV to = flat(to3);
        const Segment side{from3, to3};
        // Measured in space and not in the flattened plane, where distances may come out shorter.
        if (side.evaluate(side.closestParameter(point)).distanceTo(point) < cornerTolerance)
            border = true;
        // Counts the sides crossed on the way towards larger u; an odd number means inside. In a
        // square from 0 to 4, the point (1, 2) crosses the side at u = 4 but not the one at 0.
        // Having `>` at both ends counts a corner at the same height once and rules out horizontal
        // sides, so the division is by a nonzero number.
        if ((from.v > target.v) != (to.v > target.v)) {
            const double u = from.u + (target.v - from.v) * (to.u - from.u) / (to.v - from.v);
            if (u > target.u)
                inside = !inside;
        }
    });
    // The border comes first, because there the parity may fall either way.
    return border ? Side::Border : inside ? Side::Inside : Side::Outside;
}

bool sharesSide(const Face& a, const Face& b, const Segment& piece)
{
    bool shared = false;
    const auto matches = [&piece](const XYZ& from, const XYZ& to) {
        const Segment side{from, to};
        // The piece may be shorter than the side; it is enough that both its ends lie on it.
        return side.evaluate(side.closestParameter(piece.start)).distanceTo(piece.start) < cornerTolerance &&
               side.evaluate(side.closestParameter(piece.end)).distanceTo(piece.end) < cornerTolerance;
    };
    forEachSide(a, [&](const XYZ& from, const XYZ& to) {
        if (matches(from, to))
            forEachSide(b, [&](const XYZ& bFrom, const XYZ& bTo) { shared |= matches(bFrom, bTo); });
    });
    return shared;
}

/// Whether the face has corners on both sides of the plane, rather than ending in it.
bool passesThrough(const Face& face, const Plane& plane)
{
    bool above = false, below = false;
    for (const Loop& loop : face.loops) {
        for (const XYZ& point : loop) {
            const double distance = plane.signedDistance(point);
            above |= distance > cornerTolerance;
            below |= distance < -cornerTolerance;
        }
    }
    return above && below;
}

/// Where `other` meets `face`: passing through its inside is a crossing; ending on it, or meeting its border, is a
/// touch, unless along a side that both share.
Side meeting(const Face& face, const Face& other)
{
    const XYZ normal = face.normal();
    // A face without area has no plane to cut with, so it meets nothing here.
    if (normal.lengthSquared() == 0 || face.loops.empty() || face.loops.front().empty())
        return Side::Outside;
    const Plane plane{face.loops.front().front(), normal};
    const bool crosses = passesThrough(other, plane);
    Side worst = Side::Outside;
    for (const Segment& piece : other.intersect(plane)) {
        // Neighbours in a closed solid meet along their common side, which is no fault.
        if (piece.length() < cornerTolerance || sharesSide(face, other, piece))
            continue;
        constexpr double samples[] = {0.25, 0.5, 0.75};
        // The samples keep away from the ends of the piece, which often lie on a border even when
        // its middle runs through the inside.
        for (const double at : samples) {
            const Side side = sideOfFace(face, piece.evaluate(at));
            if (side == Side::Inside && crosses)
                return Side::Inside;
            // An inside point counts as a touch when `other` merely ends in the plane. The loop
            // goes on, as a later piece may still be a crossing.
            if (side != Side::Outside)
                worst = Side::Border;
        }
    }
    return worst;
}

/// Faces are swept along x, so that only those whose boxes overlap are compared.
bool facesCross(const Geometry& solid, const GeomValidationOptions& options, GeomValidationInfo* info)
{
    std::vector<std::pair<Outline, std::size_t>> boxes;
    boxes.reserve(solid.faces.size());
    // The boxes are grown so that faces which only touch still overlap, and they carry the face's
    // index because sorting changes their order.
    for (std::size_t i = 0; i < solid.faces.size(); ++i)
        boxes.emplace_back(solid.faces[i].outline().grown(cornerTolerance), i);
    std::sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.first.min.x < b.first.min.x; });

    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Once a box starts beyond the end of box i, so do all later ones. With x ranges 0 to 1,
        // 0.5 to 2 and 3 to 4, the first is compared with the second and stops at the third.
        for (std::size_t j = i + 1; j < boxes.size() && boxes[j].first.min.x <= boxes[i].first.max.x; ++j) {
            if (!boxes[i].first.intersects(boxes[j].first))
                continue;
            const Face& a = solid.faces[boxes[i].second];
            const Face& b = solid.faces[boxes[j].second];
            // Both ways are needed, as each call tests the pieces of one face against the other.
            // The maximum relies on `Side` being declared in rising order of severity.
            const Side side = std::max(meeting(a, b), meeting(b, a));
            if (side == Side::Inside) {
                report(info, "two faces cross");
                return true;
            }
            if (side == Side::Border && !options.allowBorderlineIntersections) {
                report(info, "two faces touch other than along a shared edge");
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Sums signed tetrahedra from the origin to each triangle; the parts outside the solid cancel.
// Turning all faces round changes the sign of both volume and moment, so the quotient stays the
// same. Without volume the centre of the bounding box stands in.
XYZ computeCentroid(const Geometry& solid)
{
    double volume = 0;
    XYZ moment;
    for (const Face& face : solid.faces) {
        const Mesh mesh = face.triangulate();
        for (const Mesh::Triangle& triangle : mesh.triangles) {
            const XYZ& a = mesh.vertices[triangle[0]];
            const XYZ& b = mesh.vertices[triangle[1]];
            const XYZ& c = mesh.vertices[triangle[2]];
            const double tetrahedron = a.dot(b.cross(c)) / 6;
            volume += tetrahedron;
            // The centroid of a tetrahedron is the mean of its four corners, and the fourth is the
            // origin, hence the 4 with only three terms.
            moment = moment + (a + b + c) * (tetrahedron / 4);
        }
    }
    return std::abs(volume) > 0 ? moment / volume : solid.outline().center();
}

bool debugValidate(const Geometry& solid, const GeomValidationOptions& options, GeomValidationInfo* info)
{
    if (!allFinite(solid)) {
        report(info, "a point is not finite");
        return false;
    }
    bool valid = true;
    if (closedGeomValidationType(options.type)) {
        if (!isClosed(solid, info)) {
            // The sign of the volume tells the orientation only when the faces are closed, so it
            // is asked after `isClosed`. A solid needs a volume above 0 and a void one below;
            // exactly 0 fails both.
            valid = false;
        } else if (const double volume = solid.volume();
                   options.type == GeomValidationType::Solid ? volume <= 0 : volume >= 0) {
            report(info, options.type == GeomValidationType::Solid ? "the faces do not look outwards"
                                                                   : "the faces of the void do not look inwards");
            valid = false;
        }
    }
    if (options.checkForShortEdges && hasShortEdges(solid, info))
        valid = false;
    // Runs even when an earlier check has failed, so that its problem is reported too.
    if (facesCross(solid, options, info))
        valid = false;
    return valid;
}

const char* getSurfTypeStr(int /*surfaceType*/)
{
    // The faces of this kit are planar, so the argument makes no difference.
    return "Plane";
}

bool Geometry::validate(const GeomValidationOptions& options, GeomValidationInfo* info) const
{
    return debugValidate(*this, options, info);
}

} // namespace tlv
