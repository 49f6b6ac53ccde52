#pragma once

#include "TalvoDB/Elements/Element.h"

namespace tlv {

/// What the instances of one kind share, such as the build-up of a wall. Types are grouped in families by name.
class ElementType : public Element {
    TLV_RUNTIME_CLASS(ElementType, Element);

public:
    const AString& getFamilyName() const { return m_familyName; }
    void setFamilyName(const AString& name) { modify(m_familyName, name); }

    virtual bool canBeCopied() const;

    /// Whether another type of the same class and family has this name.
    bool isDuplicateName(const AString& name) const;

    /// Adds a copy under the next free name ("Brick 2"). Answers its id, or the invalid id when it cannot be copied.
    ElementId createIdenticalAndAdd(ADocument* document) const;

    const ParamTable& parameters() const override;
    bool isValidParam(ElementId parameter, const ParamStorage& value) const override;
    void visitFields(FieldVisitor& visit) override;

private:
    AString m_familyName;
};

inline constexpr Fact<bool> typeCannotBeCopied{"typeCannotBeCopied"};

/// An element as the user knows it: "Family: Type" of its type, or its own name.
AString titleOfElement(const Element& element);

} // namespace tlv
