#pragma once

#include "TalvoDB/Controls/ControlElem.h"

namespace tlv {

class IndependentTag;
class Wall;

/// A control that is a text, and lets the user type over it when pressed.
class ValueControl : public ControlElem {
    TLV_RUNTIME_CLASS(ValueControl, ControlElem);

public:
    /// The tag of the text's node.
    static constexpr int textTag = 0;

    std::optional<XYZ> getOrigin() const override;

protected:
    explicit ValueControl(const Element& controlled);
};

/// The length of a wall, on a dimension line beside it.
class WallLengthControl : public ValueControl {
    TLV_RUNTIME_CLASS(WallLengthControl, ValueControl);

public:
    explicit WallLengthControl(const Wall& wall);

    std::shared_ptr<const GRep> createGraphics(const DBView& view) const override;
};

/// Lies over the label of a tag.
class TagLabelControl : public ValueControl {
    TLV_RUNTIME_CLASS(TagLabelControl, ValueControl);

public:
    explicit TagLabelControl(const IndependentTag& tag);

    std::shared_ptr<const GRep> createGraphics(const DBView& view) const override;
};

} // namespace tlv
