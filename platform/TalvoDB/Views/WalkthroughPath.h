#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "ShapeKit/XYZ.h"

namespace tlv {

class ADocument;
class FieldVisitor;
class Viewer3d;

/// What the controls of walkthroughs show while a path is edited. One setting for the whole program.
enum class WalkthroughRepresentation : int {
    NotEditing = -1,
    Camera = 0,    ///< The camera at the active frame and its target.
    KeyPoints = 1, ///< The key points, as outside editing.
    Insert = 2,    ///< None: the insert tool draws its marker.
    Delete = 3,    ///< None: the delete tool draws its marker.
};

/// The way along which the camera of a walkthrough travels: a smooth curve through its key points, which the frames
/// divide into equal lengths. Each key point keeps the direction in which the camera looks there, the length of
/// which is the distance to the target, and the camera turns smoothly from one to the next.
///
/// A path parameter runs from 0 at the first key point to one less than their number at the last, a whole number at
/// each key point. Frames are numbered from 1.
struct WalkthroughPath {
    static constexpr int defaultFrameCount = 300;
    static constexpr int minKeyPointCount = 2;
    /// How far ahead a path of a file that kept no look directions looks.
    static constexpr double earlierTargetDistance = 10;

    Arr<XYZ> keyPoints;
    Arr<XYZ> lookDirections;
    int frameCount = defaultFrameCount;
    double activeFrame = 1;

    /// A path through `points` that looks ahead along itself, `targetDistance` away.
    static WalkthroughPath through(Arr<XYZ> points, double targetDistance);

    static WalkthroughRepresentation getRepresentationFlag();
    static void setRepresentationFlag(WalkthroughRepresentation flag);

    int getKeyPointCount() const { return static_cast<int>(keyPoints.size()); }
    XYZ getKeyPoint(int index) const { return keyPoints.at(static_cast<std::size_t>(index)); }
    /// Whether the path has what it takes to be travelled: two key points, a look at each, two frames.
    bool isValid() const;

    /// Where the camera stands, and from there towards its target.
    struct Station {
        XYZ eye;
        XYZ look;
        XYZ target() const { return eye + look; }
    };
    Station evaluate(double parameter) const;
    double parameterOfFrame(double frame) const;
    /// The frame nearest to the point of the path at `parameter`.
    double frameOfParameter(double parameter) const;
    Station atFrame(double frame) const { return evaluate(parameterOfFrame(frame)); }
    double getActiveFrame() const { return activeFrame; }
    /// Kept between the first frame and the last.
    void setActiveFrame(double frame);
    /// The smooth curve, in short straight pieces.
    Arr<XYZ> tessellate() const;

    /// Where the line through `point` along `viewDirection` passes nearest to the path, when that is within
    /// `tolerance`. With `toFrame` the place is that of the nearest frame. False, with nothing set, otherwise.
    bool projectPoint(double tolerance, bool toFrame, const XYZ& viewDirection, const XYZ& point, XYZ* onPath,
                      double* parameter) const;
    /// Adds a key point at a place between two others, looking as the camera looks there. Refused at a key point or
    /// off the path.
    bool insertKeyPoint(double parameter);
    /// Refused when only two would be left.
    bool deleteKeyPoint(int index);
    /// Refused onto a neighbour, or for an index that names none.
    bool moveKeyPoint(int index, const XYZ& point);
    /// The camera at the active frame looks at `target`, as far as the key point nearest to that frame decides.
    bool lookAtFromActiveFrame(const XYZ& target);

    /// The controls of the representation that is in force, for `view`.
    void generatePathControls(ADocument& document, Arr<ElementId>* controlIds, ElementId view,
                              const Viewer3d& viewer) const;
    void visitFields(FieldVisitor& visit);

private:
    /// The length of the path from its start to each of its samples.
    Arr<double> cumulativeLengths() const;
    XYZ pointAt(double parameter) const;
    int nearestKeyPoint(double parameter) const;
};

} // namespace tlv
