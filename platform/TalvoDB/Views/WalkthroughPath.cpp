/*
 * Describes a camera's travel along a smooth curve through key points, each with its own look
 * direction. Two scales run along it: the parameter, a whole number at each key point, and the
 * frame, which starts at 1 and advances evenly by length. Tables of sampled lengths convert
 * between them, so the camera keeps a steady speed however unevenly the key points lie. Editing
 * keeps the points and the looks as parallel lists, and evaluation blends the looks on either side
 * of a place.
 */
#include "WalkthroughPath.h"

#include "TalvoDB/Controls/WalkthroughControl.h"
#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "Viewer.h"

#include <algorithm>
#include <cmath>

namespace tlv {
namespace {

/// Straight pieces per stretch between key points, for lengths, drawing and finding the nearest place.
constexpr int samplesPerSpan = 24;
/// Halvings of the search around the nearest sample.
constexpr int refinements = 30;

WalkthroughRepresentation& representation()
{
    // There is one flag for the whole program, so changing it affects the controls generated for
    // every path.
    static WalkthroughRepresentation flag = WalkthroughRepresentation::NotEditing;
    return flag;
}

/// Centripetal curves would suit sharp turns better; a uniform one keeps the key points' spacing in the frames.
XYZ catmullRom(const XYZ& p0, const XYZ& p1, const XYZ& p2, const XYZ& p3, double t)
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    // The curve passes through p1 at 0 and p2 at 1, while p0 and p3 only shape the tangents there.
    // Neighbouring spans therefore meet at the key points without a kink.
    return 0.5 * ((2 * p1) + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

/// Turns from `a` to `b` at a steady rate, and changes the length steadily; opposite directions turn about the
/// vertical.
XYZ turnBetween(const XYZ& a, const XYZ& b, double t)
{
    const XYZ from = a.asUnitOrZero();
    const XYZ to = b.asUnitOrZero();
    const double length = std::lerp(a.length(), b.length(), t);
    // Rounding can take the product of two unit vectors slightly past 1, for which acos would give
    // NaN.
    const double cosine = std::clamp(from.dot(to), -1.0, 1.0);
    const double angle = std::acos(cosine);
    // Directions this close have no dependable axis between them, so only the length is blended.
    if (angle < 1e-9)
        return from * length;
    XYZ axis = from.cross(to);
    // Opposite directions have a zero cross product. The vertical serves as axis, except for a
    // look straight up or down, which it could not turn; then any perpendicular does.
    if (axis.isZero())
        axis = XYZ::basisZ().cross(from).isZero() ? from.anyPerpendicular() : XYZ::basisZ();
    axis = axis.asUnitOrZero();
    const double turned = angle * t;
    // This is Rodrigues' rotation formula. Halfway from a look of length 2 along x to one of
    // length 4 along y, the result points at 45 degrees with length 3.
    const XYZ rotated =
        from * std::cos(turned) + axis.cross(from) * std::sin(turned) + axis * axis.dot(from) * (1 - std::cos(turned));
    return rotated.asUnitOrZero() * length;
}

} // namespace

WalkthroughPath WalkthroughPath::through(Arr<XYZ> points, double targetDistance)
{
    WalkthroughPath path;
    path.keyPoints = std::move(points);
    for (int index = 0; index < path.getKeyPointCount(); ++index) {
        // The direction of travel is measured over a tenth of a span on either side, or on one
        // side at the ends. Only pointAt can be used here, because the path is not valid until
        // every look is in place. Dropping the height keeps the looks level; a purely vertical
        // stretch gives a zero look, which evaluate replaces.
        const XYZ ahead = path.pointAt(std::min<double>(index + 0.1, path.getKeyPointCount() - 1));
        const XYZ behind = path.pointAt(std::max<double>(index - 0.1, 0));
        path.lookDirections.push_back((ahead - behind).withZ(0).asUnitOrZero() * targetDistance);
    }
    return path;
}

WalkthroughRepresentation WalkthroughPath::getRepresentationFlag()
{
    return representation();
}

void WalkthroughPath::setRepresentationFlag(WalkthroughRepresentation flag)
{
    representation() = flag;
}

bool WalkthroughPath::isValid() const
{
    // Two frames are the least that leave a non-zero divisor where frames are spread over the
    // length.
    return keyPoints.size() >= minKeyPointCount && lookDirections.size() == keyPoints.size() && frameCount >= 2;
}

XYZ WalkthroughPath::pointAt(double parameter) const
{
    const int count = getKeyPointCount();
    if (count == 0)
        return {};
    if (count == 1)
        return keyPoints.front();
    const double clamped = std::clamp(parameter, 0.0, static_cast<double>(count - 1));
    // The last key point belongs to the span before it: with four points, parameter 3 becomes span
    // 2 at its end, not a span 3 that does not exist.
    const int span = std::min(static_cast<int>(clamped), count - 2);
    // Beyond each end a point is made up by mirroring the neighbour through the end point. With
    // only two key points this makes the curve a straight line travelled evenly.
    const auto at = [&](int index) {
        if (index < 0)
            return 2 * keyPoints[0] - keyPoints[1];
        if (index >= count)
            return 2 * keyPoints[count - 1] - keyPoints[count - 2];
        return keyPoints[static_cast<std::size_t>(index)];
    };
    return catmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), clamped - span);
}

WalkthroughPath::Station WalkthroughPath::evaluate(double parameter) const
{
    // An invalid path may lack looks to blend, so it still gives a position but looks along y.
    if (!isValid())
        return {pointAt(parameter), XYZ::basisY()};
    const int last = getKeyPointCount() - 1;
    const double clamped = std::clamp(parameter, 0.0, static_cast<double>(last));
    const int span = std::min(static_cast<int>(clamped), last - 1);
    const XYZ look = turnBetween(lookDirections[static_cast<std::size_t>(span)],
                                 lookDirections[static_cast<std::size_t>(span + 1)], clamped - span);
    return {pointAt(clamped), look.isZero() ? XYZ::basisY() : look};
}

Arr<double> WalkthroughPath::cumulativeLengths() const
{
    // Entry i is the length from the start to parameter i / 24. Three key points give 49 entries;
    // one or none gives a single zero, which callers take as a path that cannot be travelled.
    const int samples = std::max(getKeyPointCount() - 1, 0) * samplesPerSpan;
    Arr<double> lengths{0};
    XYZ previous = pointAt(0);
    for (int sample = 1; sample <= samples; ++sample) {
        const XYZ next = pointAt(static_cast<double>(sample) / samplesPerSpan);
        lengths.push_back(lengths.back() + previous.distanceTo(next));
        previous = next;
    }
    return lengths;
}

double WalkthroughPath::parameterOfFrame(double frame) const
{
    const Arr<double> lengths = cumulativeLengths();
    if (lengths.size() < 2 || lengths.back() <= 0 || frameCount < 2)
        return 0;
    // On a straight path of length 10 with 11 frames, frame 4 wants length 3. Each of the 24
    // pieces is 10/24 long, so the place is 7.2 pieces along, at parameter 0.3.
    const double wanted = lengths.back() * std::clamp((frame - 1) / (frameCount - 1), 0.0, 1.0);
    // Starting at the second entry guarantees that there is one before the match to interpolate
    // from. The limit below keeps the index within the table.
    const auto above = std::lower_bound(lengths.begin() + 1, lengths.end(), wanted);
    const auto sample = std::min(above - lengths.begin(), static_cast<std::ptrdiff_t>(lengths.size() - 1));
    const double before = lengths[static_cast<std::size_t>(sample - 1)];
    const double piece = lengths[static_cast<std::size_t>(sample)] - before;
    // Samples that coincide make a piece of no length, which must not be divided by.
    const double within = piece > 0 ? (wanted - before) / piece : 0;
    return (static_cast<double>(sample - 1) + within) / samplesPerSpan;
}

double WalkthroughPath::frameOfParameter(double parameter) const
{
    const Arr<double> lengths = cumulativeLengths();
    if (lengths.size() < 2 || lengths.back() <= 0 || frameCount < 2)
        return 1;
    const double scaled = std::clamp(parameter * samplesPerSpan, 0.0, static_cast<double>(lengths.size() - 1));
    // Stopping at the last but one entry lets the very end of the path be read as the full last
    // piece.
    const auto sample = std::min(static_cast<std::size_t>(scaled), lengths.size() - 2);
    const double length = std::lerp(lengths[sample], lengths[sample + 1], scaled - static_cast<double>(sample));
    // The answer is a whole frame, so converting back may land elsewhere: in the example of 11
    // frames, parameter 0.32 gives frame 4, which lies at 0.3.
    return 1 + std::round(length / lengths.back() * (frameCount - 1));
}

void WalkthroughPath::setActiveFrame(double frame)
{
    // The inner maximum keeps the upper limit from falling below 1, since clamp needs ordered
    // limits. Fractions of a frame are kept.
    activeFrame = std::clamp(frame, 1.0, static_cast<double>(std::max(frameCount, 1)));
}

Arr<XYZ> WalkthroughPath::tessellate() const
{
    Arr<XYZ> points;
    const int samples = std::max(getKeyPointCount() - 1, 0) * samplesPerSpan;
    for (int sample = 0; sample <= samples; ++sample)
        points.push_back(pointAt(static_cast<double>(sample) / samplesPerSpan));
    return points;
}

bool WalkthroughPath::projectPoint(double tolerance, bool toFrame, const XYZ& viewDirection, const XYZ& point,
                                   XYZ* onPath, double* parameter) const
{
    const XYZ along = viewDirection.asUnitOrZero();
    if (getKeyPointCount() < minKeyPointCount || along.isZero() || tolerance < 0)
        return false;
    // Distance is measured across the line of sight through the point, so depth along the view
    // does not count.
    const auto offLine = [&](double t) {
        const XYZ offset = pointAt(t) - point;
        return (offset - along * offset.dot(along)).length();
    };

    const int samples = (getKeyPointCount() - 1) * samplesPerSpan;
    int best = 0;
    for (int sample = 1; sample <= samples; ++sample) {
        if (offLine(static_cast<double>(sample) / samplesPerSpan) < offLine(static_cast<double>(best) / samplesPerSpan))
            best = sample;
    }
    // The nearest sample only brackets the place, which may lie on either side of it. Each
    // following step drops the outer third with the farther end, so 30 steps shrink the bracket to
    // about 5 millionths of its width.
    double low = std::max(best - 1, 0) / static_cast<double>(samplesPerSpan);
    double high = std::min(best + 1, samples) / static_cast<double>(samplesPerSpan);
    for (int step = 0; step < refinements; ++step) {
        const double third = (high - low) / 3;
        if (offLine(low + third) < offLine(high - third))
            high -= third;
        else
            low += third;
    }
    double found = (low + high) / 2;
    if (offLine(found) > tolerance)
        return false;
    // Snapping comes after the tolerance test, so the point returned can lie farther off than the
    // tolerance. The outputs are written only on success.
    if (toFrame)
        found = parameterOfFrame(frameOfParameter(found));
    *parameter = found;
    *onPath = pointAt(found);
    return true;
}

bool WalkthroughPath::insertKeyPoint(double parameter)
{
    const double nearest = std::round(parameter);
    if (!isValid() || parameter <= 0 || parameter >= getKeyPointCount() - 1 || std::abs(parameter - nearest) < 1e-6)
        return false;
    const Station station = evaluate(parameter);
    // Parameter 1.4 inserts at index 2, between key points 1 and 2. The station is evaluated
    // beforehand, while the indices still match the parameter, and both lists grow at the same
    // place.
    const auto at = static_cast<std::ptrdiff_t>(std::ceil(parameter));
    keyPoints.insert(keyPoints.begin() + at, station.eye);
    lookDirections.insert(lookDirections.begin() + at, station.look);
    return true;
}

bool WalkthroughPath::deleteKeyPoint(int index)
{
    if (!isValid() || index < 0 || index >= getKeyPointCount() || getKeyPointCount() <= minKeyPointCount)
        return false;
    // Both lists lose the same index; otherwise the looks would shift to other points and the path
    // would become invalid.
    keyPoints.erase(keyPoints.begin() + index);
    lookDirections.erase(lookDirections.begin() + index);
    return true;
}

bool WalkthroughPath::moveKeyPoint(int index, const XYZ& point)
{
    if (!isValid() || index < 0 || index >= getKeyPointCount())
        return false;
    // A point may not land on either neighbour, as the span between them would lose its extent.
    // Points farther along the path are not compared, so it may cross or close on itself.
    for (const int neighbour : {index - 1, index + 1}) {
        if (neighbour >= 0 && neighbour < getKeyPointCount() && getKeyPoint(neighbour).distanceTo(point) < 1e-6)
            return false;
    }
    keyPoints[static_cast<std::size_t>(index)] = point;
    return true;
}

int WalkthroughPath::nearestKeyPoint(double parameter) const
{
    // A parameter of 1.5 rounds up to key point 2. The path needs at least one key point, or the
    // upper limit would be -1.
    return std::clamp(static_cast<int>(std::lround(parameter)), 0, getKeyPointCount() - 1);
}

bool WalkthroughPath::lookAtFromActiveFrame(const XYZ& target)
{
    if (!isValid())
        return false;
    const double parameter = parameterOfFrame(activeFrame);
    const XYZ look = target - evaluate(parameter).eye;
    if (look.isZero())
        return false;
    // The look is measured from the active frame but stored at a key point. At parameter 1.3 key
    // point 1 takes it, and the view from the frame itself is still blended with the look of key
    // point 2.
    lookDirections[static_cast<std::size_t>(nearestKeyPoint(parameter))] = look;
    return true;
}

void WalkthroughPath::generatePathControls(ADocument& document, Arr<ElementId>* controlIds, ElementId view,
                                           const Viewer3d& viewer) const
{
    using Kind = WalkthroughControl::Kind;
    switch (getRepresentationFlag()) {
    case WalkthroughRepresentation::NotEditing:
    case WalkthroughRepresentation::KeyPoints:
        for (int point = 0; point < getKeyPointCount(); ++point)
            ControlElem::add(document, std::make_unique<WalkthroughControl>(viewer, Kind::KeyPoint, point), view,
                             controlIds);
        return;
    case WalkthroughRepresentation::Camera:
        for (const Kind kind : {Kind::Camera, Kind::Target})
            ControlElem::add(document, std::make_unique<WalkthroughControl>(viewer, kind), view, controlIds);
        return;
    // These modes show no handles along the path.
    case WalkthroughRepresentation::Insert:
    case WalkthroughRepresentation::Delete:
        return;
    }
}

void WalkthroughPath::visitFields(FieldVisitor& visit)
{
    visit("keyPoints", keyPoints);
    if (visit.since(ModelFormat::v2)) {
        visit("lookDirections", lookDirections);
        visit("frameCount", frameCount);
        visit("activeFrame", activeFrame);
    } else if (visit.isLoading()) {
        *this = through(std::move(keyPoints), earlierTargetDistance);
    }
}

} // namespace tlv
