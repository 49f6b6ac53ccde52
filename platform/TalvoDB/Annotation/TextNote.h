#pragma once

#include "TalvoDB/Elements/Element.h"

namespace tlv {

/// Free text in one view. Line feeds separate its lines.
class TextNote : public Element {
    TLV_RUNTIME_CLASS(TextNote, Element);

public:
    /// `origin` is the top left corner of the text.
    explicit TextNote(ElementId type = {}, ElementId view = {}, const XYZ& origin = {}, const AString& text = {});

    const AString& getText() const { return m_text; }
    void setText(const AString& text) { modify(m_text, text); }

    /// Each line is a node, tagged with its number from zero.
    std::shared_ptr<const GRep> createGraphics(const DBView& view) const override;
    std::optional<XYZ> getLocation() const override { return m_origin; }
    bool canBeMoved() const override { return true; }
    void transform(const Trf& trf) override;
    const ParamTable& parameters() const override;
    bool isValidParam(ElementId parameter, const ParamStorage& value) const override;
    void visitFields(FieldVisitor& visit) override;

private:
    XYZ m_origin;
    AString m_text;
};

} // namespace tlv
