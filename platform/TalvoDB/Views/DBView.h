#pragma once

#include "DrawKernel/View/Camera.h"
#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Graphics/PlanRange.h"
#include "TalvoDB/Views/TemporaryViewModes.h"
#include "TalvoDB/Views/ViewCropRegionShapeManager.h"
#include "TalvoDB/Views/ViewType.h"

namespace tlv {

class GScene;
class Selection;
class Viewer;

enum class CameraChange { Temporary, Saved };

/// How a view is copied: by itself, as a dependent view that shows a part of it, or with what is drawn in it.
enum class ViewDuplicateOption { Duplicate = 0, AsDependent = 1, WithDetailing = 2 };

/// A way of looking at the model that is stored with it: a plan, a 3D view, a sheet.
class DBView : public Element {
    TLV_RUNTIME_CLASS(DBView, Element);

public:
    explicit DBView(ViewType type = ViewType::Undefined);

    ViewType getViewType() const { return m_viewType; }

    /// The name with the kind of view before it, as a window shows it: "Floor Plan: Level 1".
    virtual AString getTitle() const;

    /// Whether another view of the same type has this name.
    bool isDuplicateName(const AString& name) const;

    /// Whether the view shows one assembly instead of the building.
    bool isAssemblyView() const;

    /// The model is this many times as large as its drawing on paper.
    int getViewScale() const { return m_scale; }
    void setViewScale(int scale) { modify(m_scale, scale); }

    /// The camera that is saved with the view, and with which a window opens it.
    const Camera& getCamera() const { return m_camera; }
    void setCamera(const Camera& camera) { modify(m_camera, camera); }

    /// The saved camera with the temporary changes that navigation has made. Those are outside undo and files, and
    /// lapse while the saved camera is another than the one that they were made to.
    Camera getCurrentCamera() const;
    bool isPerspectiveView() const { return getCurrentCamera().perspective; }
    /// Changes all of the camera but its crop. False, with nothing done, when the view may not be turned or is locked,
    /// or the camera is out of range. Within a transaction every change of a walkthrough is a saved one.
    bool moveCamera(Camera camera, CameraChange change = CameraChange::Temporary);
    /// The target keeps its distance from the eye.
    void rotateViewer(const XYZ& eye, const XYZ& up, const XYZ& right);
    /// Looks at the same target along `direction`.
    bool orientViewerToEyeVec(const XYZ& direction, CameraChange change = CameraChange::Temporary);
    /// Whether the camera differs from the view as it opened.
    bool hasTempViewChanges() const { return getCurrentCamera() != getOpenedCamera(); }
    /// The current camera with the crop that its viewer's active bounds make.
    Camera getShownCamera() const;
    /// Whether the camera is a perspective one that does not look at the middle of its crop.
    bool canResetPerspectiveViewCameraTarget() const;
    /// Aims it at the middle of its crop, from where it stands. Needs a transaction.
    void resetPerspectiveViewCameraTarget();
    /// Needs a transaction.
    void saveTempViewChanges();
    /// Back to the view as it opened.
    void resetTempViewChanges();
    /// A window has fitted the view to itself on opening: that is the view as it opened, not a change of the user's.
    void takeCurrentCameraAsOpened() { m_openedChange = m_tempChange; }

    /// Null for a view that draws nothing, and until the view is first regenerated.
    Viewer* getViewer() const;
    /// The drawing that lists of views and sheets hold for this view; invalid until it is first regenerated.
    ElementId getDBDrawingId() const;
    /// The saved place on sheets that the view keeps, or an invalid id.
    ElementId getViewPositionId() const { return m_viewPositionId; }
    void setViewPositionId(ElementId position) { modify(m_viewPositionId, position); }
    /// Breaks the crop of the view's own viewer into regions.
    ViewCropRegionShapeManager getCropRegionShapeManager() const;
    bool isWalkthrough() const;
    bool getIsLocked() const;
    bool isRotationAllowed() const;

    /// Sets the camera so that everything shows, from the side that it already looks from.
    void fitCamera();

    /// The view's right, up and towards-the-viewer directions, as the x, y and z axes.
    Trf getViewDirections() const { return m_camera.frame(); }

    /// The model length that is printed this many millimetres long.
    double fromPaper(double printed) const { return millimeters(printed) * m_scale; }

    /// Empty unless the view is a plan.
    virtual std::optional<PlanRange> getPlanRange() const { return std::nullopt; }

    const Set<ElementId>& getHiddenCategories() const { return m_hiddenCategories; }
    void setCategoryHidden(ElementId category, bool hidden);

    /// A design option that the view shows in place of the primary one of its set.
    ElementId getShownDesignOptionId() const { return m_shownOptionId; }
    void setShownDesignOptionId(ElementId option) { modify(m_shownOptionId, option); }

    /// Hides one element in this view, or shows it again. Needs a transaction.
    void setElementInvisible(ElementId element, bool invisible);
    bool isElementHidden(ElementId element) const;
    Arr<ElementId> getHiddenElements() const;

    // Temporary view modes

    bool canUseTemporaryVisibilityModes() const;
    bool isInTemporaryViewMode(TemporaryViewMode mode) const;
    /// The modes that the view is in, in the order of `getAllTempViewModes`.
    Arr<TemporaryViewMode> getActiveTempViewModes() const;
    /// Needs a transaction, but for temporary hiding.
    void disableTemporaryViewMode(TemporaryViewMode mode);
    /// Empty for a view that cannot use them.
    std::optional<TemporaryViewModes> getTemporaryViewModes();
    bool getRevealConstraintsMode() const;
    /// Needs a transaction.
    void setRevealConstraintsMode(bool on);

    /// Temporary hiding is outside undo and files. Null while the view hides nothing for the time being.
    const TemporaryVisibility* getTemporaryVisibility() const;
    bool isElementTemporarilyHidden(ElementId element) const;
    void hideElementTemporary(ElementId element);
    void hideElementsTemporary(const Arr<ElementId>& elements);
    /// Hides all but these, and forgets what was hidden before.
    void isolateElementsTemporary(const Set<ElementId>& elements);
    void resetTemporaryHideIsolate();
    /// Has the windows show the temporary hiding as it now is.
    void refreshTemporaryVisibility();

    /// A view that a dialog shows as a preview, and that no list of views offers. Not saved.
    bool isPreview() const { return m_isPreview; }
    void setIsPreview_(bool preview) { m_isPreview = preview; }

    /// Whether windows draw the view through the accelerated scenes. Outside undo and files.
    bool isAcceleratedGraphicsModeActive() const { return m_accelerated; }
    /// Answers whether the mode is now as asked; a view that cannot take it refuses.
    bool setAcceleratedGraphicsMode(bool on);

    /// Whether a 3D view draws its displacement sets away from their elements' places. New 3D views do.
    bool isExplodedViewMode() const;
    /// Needs a transaction.
    void toggleExplodedViewMode();

    /// Adds a copy and answers its id. Needs a transaction.
    ElementId duplicate(ViewDuplicateOption option) const;

    /// Whether a view template could be applied to this kind of view, or made from it.
    bool canGetViewTemplates() const { return m_viewType != ViewType::Sheet && m_viewType != ViewType::Report; }

    /// Whether hiding, owner view, category and design option let the element into the view. It may yet have nothing to
    /// show.
    bool admits(const Element& element) const;
    /// Why the view shows nothing of the element, by the rules of `admits`; empty when it shows it.
    AString whyNotVisible(const Element& element) const;

    /// What the view shows, up to date. The scene is built on first use, and from then on costs what changes.
    /// The view must be in a document.
    std::shared_ptr<GScene> getScene() const;
    void cleanDBView_() const { getScene(); }

    /// Null for an element that the view does not show.
    std::shared_ptr<const GRep> getGRep_Impl(ElementId element) const;
    bool isElementVisible(ElementId element) const { return getGRep_Impl(element) != nullptr; }

    /// The box around what the view shows, in the coordinates of its camera's frame; empty when it shows nothing.
    Outline getDraftOutline() const;
    /// The same as if the view had no crop.
    Outline getUncroppedOutline() const;
    /// Lets a view that selects some elements only together amend a selection made in it.
    virtual void expandSelection(Selection&) const {}

    const ParamTable& parameters() const override;
    bool isValidParam(ElementId parameter, const ParamStorage& value) const override;
    void visitFields(FieldVisitor& visit) override;
    Err regenerate() override;

private:
    friend class Section;

    struct TempCameraChange {
        Camera basis;
        Camera camera;
    };

    void createViewer();
    Camera applied(const std::optional<TempCameraChange>& change) const;
    Camera getOpenedCamera() const { return applied(m_openedChange); }

    ViewType m_viewType;
    int m_scale = 100;
    Camera m_camera;
    std::optional<TempCameraChange> m_tempChange;
    std::optional<TempCameraChange> m_openedChange;
    ElementId m_viewerId;
    ElementId m_viewPositionId;
    Set<ElementId> m_hiddenCategories;
    ElementId m_shownOptionId;
    bool m_isPreview = false;
    bool m_accelerated = false;
};

inline constexpr Fact<bool> viewShowsAssembly{"viewShowsAssembly"};
/// The user has saved what the view shows, so a window opens it as it is rather than fitted.
inline constexpr Fact<bool> viewIsFramedByUser{"viewIsFramedByUser"};
inline constexpr Fact<bool> viewIsWalkthrough{"viewIsWalkthrough"};
/// A 3D view that shows every element where it is, whatever its displacement sets say.
inline constexpr Fact<bool> viewExplosionOff{"viewExplosionOff"};

} // namespace tlv
