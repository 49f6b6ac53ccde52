#pragma once

#include "TalvoDB/Elements/Element.h"

namespace tlv {

/// A question about the design, to which each of its options is one answer. The first of them is the primary one.
class DesignOptionSet : public Element {
    TLV_RUNTIME_CLASS(DesignOptionSet, Element);

public:
    explicit DesignOptionSet(const AString& name = {});

    ElementId getPrimaryOptionId() const;
};

/// An alternative for a part of the model. Its elements are deleted with it, and it with its set.
class DesignOption : public Element {
    TLV_RUNTIME_CLASS(DesignOption, Element);

public:
    explicit DesignOption(const AString& name = {}, ElementId set = {});

    ElementId getSetId() const { return m_setId; }
    bool isPrimary() const;

    void visitFields(FieldVisitor& visit) override;

private:
    ElementId m_setId;
};

} // namespace tlv
