#pragma once

#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Failures/FailureMessage.h"

namespace tlv {

class DBView;
class Pick;

namespace DisplacementElementFailures {
inline constexpr FailureDefinitionId CannotRemoveLastDisplacedElement{"Failure_CannotRemoveLastDisplacedElement",
                                                                      FailureSeverity::Warning};
} // namespace DisplacementElementFailures

/// A set of elements that one exploded 3D view draws away from where they are. Its displacement is relative to that of
/// its parent set, if it has one, so that a set moved within a set moves with it.
///
/// An element is displaced by at most one set of a view: the innermost. Sets are found from their elements through the
/// links index, so a lookup costs what the element is linked to, not the size of the model.
class DisplacementElement : public Element {
    TLV_RUNTIME_CLASS(DisplacementElement, Element);

public:
    DisplacementElement() = default;

    /// Needs a transaction. The elements leave the parent set, if they were in it, and answer the new set's id.
    static ElementId create(ADocument* document, const Set<ElementId>& ids, const XYZ& displacement, const DBView& view,
                            const DisplacementElement* parent);

    /// The innermost set of the view that displaces the element, or an invalid id.
    static ElementId getDisplacementElementId(const DBView& view, ElementId element);
    static bool isElementDisplacedInView(const DBView& view, ElementId element);
    /// The offset at which the view draws the element; zero when it is not displaced or the view is not exploded.
    static XYZ getDisplacementInView(const DBView& view, ElementId element);

    static bool canCategoryBeDisplaced(ElementId category);
    /// Model elements of a category that can be displaced; not views, sets or other elements of one view.
    static bool isAllowedAsDisplacedElement(const Element* element);
    /// Whether the elements can make one new set of the view: each is allowed, and all are now displaced by the same
    /// set, or by none. That set, the parent of the new one, goes to `parent`.
    static bool canElementsBeDisplaced(const DBView& view, const Set<ElementId>& ids, ElementId* parent);
    /// What goes with an element that is displaced: a wall's doors and windows.
    static Set<ElementId> getAdditionalElementsToDisplace(const ADocument* document, const DBView& view,
                                                          ElementId element);

    /// Its own elements, not those of its child sets.
    const Set<ElementId>& getDisplacedElementIds() const { return m_displaced; }
    void setDisplacedElementIds(const Set<ElementId>& ids);
    void removeDisplacedElement(const Element& element);
    Set<ElementId> getDisplacedElementIdsFromAllChildren() const;

    ElementId getParentId() const { return m_parentId; }
    const DisplacementElement* getParent() const;
    /// The sets whose parent this one is.
    Arr<ElementId> getChildIds() const;

    const XYZ& getRelativeDisplacement() const { return m_displacement; }
    void setRelativeDisplacement(const XYZ& displacement) { modify(m_displacement, displacement); }
    /// With the displacements of its parents.
    XYZ getAbsoluteDisplacement() const;
    double getDisplacementX() const { return m_displacement.x; }
    double getDisplacementY() const { return m_displacement.y; }
    double getDisplacementZ() const { return m_displacement.z; }
    void setDisplacementX(double x) { setRelativeDisplacement({x, m_displacement.y, m_displacement.z}); }
    void setDisplacementY(double y) { setRelativeDisplacement({m_displacement.x, y, m_displacement.z}); }
    void setDisplacementZ(double z) { setRelativeDisplacement({m_displacement.x, m_displacement.y, z}); }

    /// The box around its own elements where they truly are, as it was when they were last given.
    const Outline& getExtent() const { return m_extent; }

    const ParamTable& parameters() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    void updateExtent(const DBView& view);

    Set<ElementId> m_displaced;
    Outline m_extent;
    XYZ m_displacement;
    ElementId m_parentId;
};

/// A dashed line from a point of a displaced element, where the view draws it, back to where that point truly is.
class DisplacementPath : public Element {
    TLV_RUNTIME_CLASS(DisplacementPath, Element);

public:
    DisplacementPath() = default;

    /// Needs a transaction. Answers an invalid id when the pick is no valid reference of the set.
    static ElementId create(ADocument* document, ElementId set, const Pick& pick, double endParameter);
    /// Whether the pick names a curve of an element that the set displaces itself.
    static bool isValidReference(const DisplacementElement& set, const Pick& pick);

    /// The start and end, where they truly are, of the curve or edge that the pick names in the element's graphics.
    static std::optional<std::pair<XYZ, XYZ>> getPickedCurveEnds(const DBView& view, const Pick& pick);

    /// Anchors the path at the start (0) or end (1) of the picked curve.
    void setAnchorPoint(const DisplacementElement& set, const Pick& pick, double endParameter);

    ElementId getDisplacementElementId() const { return m_setId; }
    ElementId getAnchorElementId() const { return m_elementId; }
    /// Where the anchor truly is in the path's view; empty when its curve has gone.
    std::optional<XYZ> getAnchorPoint(const DBView& view) const;

    std::shared_ptr<const GRep> createGraphics(const DBView& view) const override;
    void visitFields(FieldVisitor& visit) override;

private:
    ElementId m_setId;
    ElementId m_elementId;
    int m_curveTag = -1;
    double m_endParameter = 0;
};

} // namespace tlv
