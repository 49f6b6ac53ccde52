#pragma once

#include "TalvoDB/Elements/Element.h"

namespace tlv {

class AnnotationType;

/// The parameter that a tag shows in place of the mark.
inline constexpr Fact<ElementId> tagLabelParam{"tagLabelParam"};
/// The tag speaks for several elements, whose values may differ.
inline constexpr Fact<bool> tagHasManyLeaders{"tagHasManyLeaders"};

/// Shows a parameter of an element in one view. It keeps its distance from the element and is deleted with it.
class IndependentTag : public Element {
    TLV_RUNTIME_CLASS(IndependentTag, Element);

public:
    /// The tag of the label's text node.
    static constexpr int labelTag = 0;

    IndependentTag() = default;
    /// `offset` runs from the location of the tagged element to the middle of the label.
    IndependentTag(const AnnotationType& type, ElementId view, ElementId tagged, const XYZ& offset);

    ElementId getTaggedId() const { return m_taggedId; }

    /// The parameter that the label shows.
    ElementId getLabelParamId() const;
    /// The tagged element or its type, whichever has that parameter; otherwise null.
    const Element* getLabelHolder() const;
    /// "?" while the value is empty.
    AString getLabel() const;

    bool isMultiLeader() const { return fact(tagHasManyLeaders); }
    bool hasLeader() const { return m_hasLeader; }
    void setHasLeader(bool hasLeader) { modify(m_hasLeader, hasLeader); }

    std::shared_ptr<const GRep> createGraphics(const DBView& view) const override;
    std::optional<XYZ> getLocation() const override;
    ElementId getCarrierId() const override { return m_taggedId; }
    bool canBeMoved() const override { return true; }
    void transform(const Trf& trf) override;
    const ParamTable& parameters() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    const Element* getTagged() const;

    ElementId m_taggedId;
    XYZ m_offset;
    bool m_hasLeader = false;
};

} // namespace tlv
