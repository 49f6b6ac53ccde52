#pragma once

#include "TalvoDB/Links/HostOrLinkElementId.h"
#include "TalvoDB/Units/AUnits.h"

#include <optional>

namespace tlv {

class Element;

/// What one label of a tag shows.
struct TagLabel {
    ElementId paramId;
    FormatOptions format;
};

/// Says what the labels of a kind of tag stand for. This base serves `IndependentTag`.
class TagParamControl {
public:
    virtual ~TagParamControl() = default;

    /// `labelTag` is that of the label's node in the tag's graphics.
    virtual std::optional<TagLabel> findLabel(const ADocument& document, ElementId tagId, int labelTag) const;

    /// The parameter of `tagged` that names the element which the labels describe, such as the view of a viewport.
    /// Invalid where they describe `tagged` itself.
    virtual ElementId getControlParamId(const HostOrLinkElementId& /*tagged*/) const { return {}; }
};

/// The title of a viewport shows the name of the view that the viewport places.
class TagParamControlViewport final : public TagParamControl {
public:
    /// `tagId` is that of the family of the title: the viewport's type (`ViewportAttributes::getFamilyTagId_`).
    std::optional<TagLabel> findLabel(const ADocument& document, ElementId tagId, int labelTag) const override;
    ElementId getControlParamId(const HostOrLinkElementId& tagged) const override;
};

/// The element itself if it has the parameter, or else its type if that has; otherwise null.
const Element* findParamHolder(const Element& element, ElementId paramId);

/// The element that holds the value of a label on `tagged`. One of a linked model is not looked into.
std::optional<HostOrLinkElementId> getParamElem(const ADocument& document, const HostOrLinkElementId& tagged,
                                                ElementId controlParamId, ElementId labelParamId);

} // namespace tlv
