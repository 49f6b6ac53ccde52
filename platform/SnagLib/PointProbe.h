#pragma once

#include "DrawKernel/Nodes/GVisitor.h"
#include "DrawKernel/View/GScene.h"
#include "SnagLib/PickVolume.h"

namespace tlv {

class GLinkedElement;
class GLinkedModel;
class GView;

/// A node that lies under the cursor.
struct NodeHit {
    ElementId id;
    const GSceneEntry* entry = nullptr;
    const GNode* node = nullptr;
    const GNode* control = nullptr;    ///< The control that the node is, or is part of.
    const GNode* subElement = nullptr; ///< Likewise the part of the element that can be selected on its own.
    const GLinkedElement* linkedElement = nullptr; ///< The element of a linked model that the node shows.
    GContext context;
    XYZ point;
    XYZ page;              ///< Of `point`.
    bool interior = false; ///< Inside a surface or a text, rather than near a line or a marker.
};

/// Tests graphics against a small aperture around one place on the page.
class PointProbe final : GVisitor {
public:
    /// Both are in pixels: `pixelReach` is the most by which markers and screen-sized texts stick out of an outline.
    /// Unless it `seesThrough`, the probe passes over what a surface it met before covers.
    PointProbe(const GView& view, const UV& cursor, double tolerance, double pixelReach, bool seesThrough = false);

    const PickVolume& aperture() const { return m_aperture; }
    const PickVolume& widenedAperture() const { return m_widenedAperture; }

    /// Adds the hits on the graphics of one element.
    void probe(ElementId id, const GSceneEntry& entry);

    /// Those of one element stand together.
    const Arr<NodeHit>& hits() const { return m_hits; }
    /// Whether an opaque surface of anything probed covers the hit.
    bool isHidden(const NodeHit& hit) const;
    /// The depth behind which the whole aperture is known to be covered, so that nothing need be probed there.
    double hiddenBehind() const { return m_hiddenBehind; }
    /// The depth of the foremost corner of a box of the scene, which nothing within it lies before.
    double frontOf(const Outline& box) const;

private:
    bool enter(const GNode& node, const GContext& context) override;
    bool enterInstance(const GInstance& instance, const GContext& context) override;
    /// Probes the elements of a linked model from front to back, as the scene's own, and leaves their hits in the
    /// order of a walk through the model.
    void probeLinkedModel(const GLinkedModel& model, const GContext& context);
    void visitTriangles(const GNode& node, const Mesh& mesh, const GContext& context) override;
    void visitLines(const GNode& node, std::span<const XYZ> points, const GContext& context) override;
    void visitPoint(const GPoint& point, const GContext& context) override;
    void visitText(const GText& text, const GContext& context) override;

    PickVolume apertureWidenedBy(double pixels) const;
    bool liesOverModel(const GRep& graphics, const GContext& context) const;
    const PickVolume& clipFor(const GContext& context) const;
    /// As it shows on the page, at its nearest corner.
    double areaInPixels(const Triangle& triangle) const;
    void noteIfCoversAperture(const Triangle& occluder);
    UV offsetOf(const XYZ& point) const;
    XYZ nearestToCursor(const Segment& piece) const;
    void addHit(const GNode& node, const GContext& context, const XYZ& point, bool interior);

    const GView& m_view;
    UV m_cursor;
    double m_tolerance;
    double m_pixelReach;
    bool m_seesThrough;
    Ray m_ray;
    PickVolume m_aperture;
    PickVolume m_widenedAperture;
    PickVolume m_clip;

    ElementId m_id;
    const GSceneEntry* m_entry = nullptr;
    const GNode* m_control = nullptr;
    const GNode* m_subElement = nullptr;
    const GLinkedElement* m_linkedElement = nullptr;

    Arr<NodeHit> m_hits;
    Arr<Triangle> m_occluders;
    double m_hiddenBehind = -Outline::far;
};

} // namespace tlv
