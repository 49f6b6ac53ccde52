#pragma once

#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GInstance.h"
#include "DrawKernel/Nodes/GRep.h"
#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Elements/GeometryFields.h"

#include <functional>

namespace tlv {

/// An element that every view shows as the test draws it, and that can be moved.
class DrawnElement : public Element {
    TLV_RUNTIME_CLASS(DrawnElement, Element);

public:
    using Drawing = std::function<void(GRep&)>;

    /// `drawing` works about the origin, and the result is shown at `place`.
    explicit DrawnElement(Drawing drawing, const XYZ& place = {}) : m_drawing(std::move(drawing)), m_place(place) {}

    /// A line along x, four feet long, with the tag 1.
    static void stroke(GRep& graphics) { graphics.add<GLine>(XYZ{-2, 0, 0}, XYZ{2, 0, 0}).setTag(1); }

    GRepPtr createGraphics(const DBView&) const override
    {
        auto drawn = std::make_shared<GElement>();
        m_drawing(*drawn);
        if (m_place == XYZ())
            return drawn;
        auto placed = std::make_shared<GElement>();
        placed->add<GInstance>(drawn, Trf::translation(m_place));
        return placed;
    }

    std::optional<XYZ> getLocation() const override { return m_place; }
    bool canBeMoved() const override { return true; }
    void transform(const Trf& trf) override { modify(m_place, trf.transformPoint(m_place)); }

    void visitFields(FieldVisitor& visit) override
    {
        Element::visitFields(visit);
        visit("place", m_place);
    }

private:
    Drawing m_drawing;
    XYZ m_place;
};

} // namespace tlv
