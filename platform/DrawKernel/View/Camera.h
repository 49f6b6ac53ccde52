#pragma once

#include "ShapeKit/Outline.h"
#include "ShapeKit/Trf.h"

#include <array>
#include <optional>
#include <vector>

namespace tlv {

/// A piece of a crop that is drawn away from where it stands: `bounds` in the camera's frame, moved by `offset`.
struct CropPiece {
    Outline bounds;
    UV offset;

    friend bool operator==(const CropPiece&, const CropPiece&) = default;
};

/// Where a view looks from, and how much it shows. The default looks down on the origin.
///
/// The picture is a window on the *view plane*, which passes through the target at a right angle to the line of sight.
/// Panning and zooming in the flat move only the window.
struct Camera {
    XYZ eye{0, 0, 100};
    XYZ target;
    XYZ up = XYZ::basisY(); ///< Need not be at a right angle to the line of sight.
    bool perspective = false;

    UV windowCenter;           ///< Right of and above the target.
    double windowHeight = 100; ///< The width follows from the shape of the viewport.

    /// What the view is cropped to, in the coordinates of `frame()`.
    std::optional<Outline> crop;
    /// The crop broken into pieces, each drawn at its offset; empty while the crop is shown whole and in place.
    /// Only a view's shown camera has pieces, and `crop` then takes in all of them, moved and in place.
    std::vector<CropPiece> cropPieces;

    /// A parallel camera that looks at the middle of `contents` from the side `towardEye` and shows all of it in a
    /// viewport of this width divided by height.
    static Camera showing(const Outline& contents, const XYZ& towardEye, double aspect);

    /// From view to model coordinates: the origin is the target, x runs right, y up and z towards the eye.
    /// Always orthonormal, even when the pose is degenerate.
    Trf frame() const;
    double distance() const { return eye.distanceTo(target); }

    friend bool operator==(const Camera&, const Camera&) = default;
};

/// The pose of a camera as a 4 by 4 matrix, column after column: the axes of `frame()` and the eye.
using CameraMatrix = std::array<double, 16>;

CameraMatrix cameraMatrixOf(const Camera& camera);
/// `camera` with the pose that `matrix` gives; it keeps its distance, window and crop.
Camera cameraWithMatrix(Camera camera, const CameraMatrix& matrix);

} // namespace tlv
