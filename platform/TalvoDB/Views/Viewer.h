#pragma once

#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/View/Camera.h"
#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Views/BoundedSpace.h"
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
    void setTargetPos(const XYZ& target);

    bool isCropRegionActive() const { return camera().crop.has_value(); }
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

    ElementId m_viewId;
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
    void setWalkthroughPath(const WalkthroughPath& path) { modify(m_path, path); }

    void visitFields(FieldVisitor& visit) override;

private:
    bool m_locked = false;
    std::optional<WalkthroughPath> m_path;
};

inline constexpr Fact<bool> viewerIsReference{"viewerIsReference"};
/// The box in the model from which a viewer takes its extent.
inline constexpr Fact<ElementId> volumeOfInterestId{"volumeOfInterest"};

} // namespace tlv
