#pragma once

#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/View/Camera.h"
#include "ShapeKit/Plane.h"
#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Views/BoundedSpace.h"
#include "TalvoDB/Views/ViewLayout.h"
#include "TalvoDB/Views/WalkthroughPath.h"

namespace tlv {

class DBView;

enum class ProjectionKind { None = 0, Parallel = 1, Perspective = 2 };

/// The element that stands for a view's camera and crop, so that they can be selected and shown in other views.
/// A view makes its viewer when it is first regenerated, and neither is deleted without the other.
class Viewer : public Element {
    TLV_RUNTIME_CLASS(Viewer, Element);

public:
    explicit Viewer(ElementId view = {});

    ElementId getDBViewId() const { return m_viewId; }
    DBView* getDBView() const;
    /// A reference only points at a view that has a viewer of its own.
    bool isViewerReference() const;

    // The view's camera as it is now, temporary changes included.
    ProjectionKind getProjectionKind() const;
    XYZ getEyePos() const { return camera().eye; }
    XYZ getTargetPos() const { return camera().target; }
    XYZ getUpDir() const { return camera().frame().yAxis; }
    XYZ getForwardDir() const { return -camera().frame().zAxis; }

    // These move the camera as `DBView::moveCamera` does.
    /// Moves eye and target together.
    void dolly(const XYZ& offset);
    virtual void setTargetPos(const XYZ& target);
    /// Upright again, looking where it looked.
    void setDefaultUpDir();

    bool isCropRegionActive() const { return camera().crop.has_value(); }

    /// The bounds of the crop: `bound` 0 runs across the view, 1 up it and 2 into it; `side` 0 is the high one
    /// (right, top, far) and 1 the low one. An inactive side does not crop. Out of range answers false.
    bool getBoundActive(int bound, int side) const;
    /// Needs a transaction.
    void setBoundActive(int bound, int side, bool active);
    /// The crop as the view is drawn with it: beyond an inactive side the view runs on.
    std::optional<Outline> getShownCrop() const;
    /// The active depth bounds of a crop that has depth, as planes in the model facing what they keep.
    Arr<Plane> getDepthClipPlanes() const;
    /// The crop around all that the view shows, every side active. Needs a transaction.
    void resetCropBox();
    /// The crop's regions; a crop that is not broken is one region. Empty without a crop.
    ViewLayout getViewLayout() const;
    /// Writes the regions back, the crop taking in all of them. Needs a transaction.
    void setViewLayout(const ViewLayout& layout);
    /// Move a bound (`bound` 0 across, 1 up; `side` 0 high) or the offset of a region of `layout` by a model vector,
    /// as much of it as lies in the view's plane. The viewer does not change.
    void moveViewRegionBound(int region, int bound, int side, const XYZ& delta, ViewLayout& layout) const;
    void moveViewRegionOffset(int region, const XYZ& delta, ViewLayout& layout) const;
    /// The region that is drawn nearest to a model point, or -1 without a crop.
    int findViewRegion(const XYZ& point) const;
    /// The regions as the view draws them, an inactive side running on; empty while the crop is drawn whole.
    std::vector<CropPiece> getShownCropPieces() const;

    /// Without a crop the space has no extent.
    BoundedSpace getBoundedSpace() const;
    /// Changes the crop, which needs a transaction. A view without one stays without.
    void setBoundedSpace(const BoundedSpace& space);

    /// Shows the camera in the document's plans, in place of any other; an invalid id shows none.
    static void setVisibleCamera(ADocument& document, ElementId viewer);
    static ElementId getVisibleCamera(const ADocument& document);
    /// Whether other views show this camera, so that they must be told when it moves.
    bool appearanceFollowsCamera() const;
    /// Brings the camera's picture in other views up to date.
    void changeViewerAppearance();

    GRepPtr createGraphics(const DBView& view) const override;
    void visitFields(FieldVisitor& visit) override;

private:
    Camera camera() const;
    /// `bounds` reaching out over every inactive side of `crop` that it touches.
    Outline runsOnBeyondInactiveSides(Outline bounds, const Outline& crop) const;
    /// A view shows its own crop as its viewer, which is how the crop is picked.
    GRepPtr cropGraphics() const;

    ElementId m_viewId;
    /// A bit for each side of each bound that does not crop.
    int m_inactiveBounds = 0;
    /// Empty while the crop is in one piece, in place.
    ViewLayout m_layout;
};

/// The viewer of a 3D view.
class Viewer3d : public Viewer {
    TLV_RUNTIME_CLASS(Viewer3d, Viewer);

public:
    using Viewer::Viewer;

    /// A locked view cannot be turned; in perspective it cannot be panned or zoomed either.
    bool is3DViewLocked() const { return m_locked; }
    void set3DViewLocked(bool locked) { modify(m_locked, locked); }

    /// Null unless the view is a walkthrough.
    const WalkthroughPath* getWalkthroughPath() const { return m_path ? &*m_path : nullptr; }
    /// Also places the camera at the path's active frame.
    void setWalkthroughPath(const WalkthroughPath& path);
    /// Places the camera at a frame of the path; false without a path that can be travelled.
    bool setActiveFrame(double frame);
    /// For a walkthrough, the key point nearest to the active frame takes the new look.
    void setTargetPos(const XYZ& target) override;

    /// Where a plan shows the camera, a walkthrough shows its path with the camera at the active frame.
    GRepPtr createGraphics(const DBView& view) const override;
    void visitFields(FieldVisitor& visit) override;

private:
    void placeCameraOnPath();

    bool m_locked = false;
    std::optional<WalkthroughPath> m_path;
};

/// The viewer's crop with the regions of `layout`, as its own view shows it: a border round each region, tagged
/// with the region's index. `atOffsets` draws each where its offset puts it, for a drawing that the view does not
/// move there itself.
void buildViewerGraphic(GElement& graphic, const Viewer& viewer, const ViewLayout& layout, bool atOffsets);

inline constexpr Fact<bool> viewerIsReference{"viewerIsReference"};
/// The box in the model from which a viewer takes its extent.
inline constexpr Fact<ElementId> volumeOfInterestId{"volumeOfInterest"};

} // namespace tlv
