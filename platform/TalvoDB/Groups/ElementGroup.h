#pragma once

#include "TalvoDB/Elements/Element.h"

namespace tlv {

/// Elements that are picked, moved and deleted as one. Each member names its group with `setGroupId`.
class ElementGroup : public Element {
    TLV_RUNTIME_CLASS(ElementGroup, Element);

public:
    explicit ElementGroup(ElementId type = {});

    Arr<ElementId> getMemberIds() const;

    /// The members draw themselves. The group holds their graphics again to be picked on, and a box around them for its
    /// highlight.
    std::shared_ptr<const GRep> createGraphics(const DBView& view) const override;
    std::optional<XYZ> getLocation() const override;
    bool canBeMoved() const override { return true; }
    void transform(const Trf& trf) override;

private:
    /// The members that are no groups, and those of the members that are.
    Arr<const Element*> leaves() const;
};

} // namespace tlv
