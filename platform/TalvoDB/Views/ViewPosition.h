#pragma once

#include "TalvoDB/Elements/Element.h"

namespace tlv {

class Viewport;

/// A saved place on sheets: where the anchor of a viewport stands. Views that keep a position are placed with their
/// viewport's anchor there, on whichever sheet they are.
class ViewPosition : public Element {
    TLV_RUNTIME_CLASS(ViewPosition, Element);

public:
    ViewPosition() = default;
    ViewPosition(const AString& name, const XYZ& anchorPoint);

    /// On the paper of a sheet.
    const XYZ& getAnchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(const XYZ& point) { modify(m_anchorPoint, point); }

    /// The ids of the document's view positions.
    static Set<ElementId> getViewPositionTrackedElemId(const ADocument& document);
    /// Null when no position has the name, compared without regard to case.
    static const ViewPosition* findByName(const ADocument& document, const AString& name);

    void visitFields(FieldVisitor& visit) override;

private:
    XYZ m_anchorPoint;
};

/// How views are kept at their saved positions.
namespace ViewPositioningUtils {

/// The viewports on sheets whose views keep the position.
int numPlacedViewportIdsForViewPosition(const ViewPosition& position);
/// Moves the viewport so that its anchor stands at the position. Needs a transaction.
void placeAtViewPosition(Viewport& viewport, const ViewPosition& position);

} // namespace ViewPositioningUtils

} // namespace tlv
