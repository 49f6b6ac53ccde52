#pragma once

#include "DrawKernel/Nodes/GVisitor.h"
#include "DrawKernel/View/GScene.h"
#include "SnagLib/PickVolume.h"

namespace tlv {

/// Tests graphics against a selection window. Controls and what is clipped away do not count; what is merely hidden
/// behind something else does.
class BoxProbe final : GVisitor {
public:
    BoxProbe(PickVolume window, const Arr<Plane>& clipPlanes, bool faceInteriors);

    const PickVolume& window() const { return m_window; }

    /// True when graphics with this outline need no closer look: all of them lie in the window.
    bool surelyEncloses(const Outline& outline) const { return m_window.contains(outline) && m_clip.contains(outline); }
    bool encloses(const GRep& graphics);
    bool touches(const GRep& graphics);

private:
    bool enter(const GNode& node, const GContext& context) override;
    void visitTriangles(const GNode& node, const Mesh& mesh, const GContext& context) override;
    void visitLines(const GNode& node, std::span<const XYZ> points, const GContext& context) override;
    void visitPoint(const GPoint& point, const GContext& context) override;
    void visitText(const GText& text, const GContext& context) override;

    void survey(const GRep& graphics, bool wantEnclosed);
    void addPolygon(Arr<XYZ> corners, const Trf& trf, bool interiorCounts);

    PickVolume m_window;
    PickVolume m_clip;
    bool m_faceInteriors;

    bool m_wantEnclosed = false;
    bool m_somethingInside = false;
    bool m_somethingOutside = false;
};

/// Whether a surface is picked anywhere inside, rather than only at its edges, whatever the options say.
bool isAlwaysPickedInside(const GNode& surface, const GContext& context);

/// Whether `node` holds members of an element group, or neighbours nested by place, none of which reach into `volume`.
bool isGroupOutside(const PickVolume& volume, const GNode& node, const GContext& context);

} // namespace tlv
