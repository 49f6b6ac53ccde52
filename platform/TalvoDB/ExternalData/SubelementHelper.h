#pragma once

#include "DrawKernel/Picks/Pick.h"
#include "TalvoDB/Elements/ElementHelperFamily.h"

namespace tlv {

/// Translates between the picks and the indices of the parts of an element that can be selected on their own.
/// By default a part is a node flagged `GNodeFlag::SubElement`, and its index is its tag.
class SubelementHelper : public ElementHelperFamily<SubelementHelper> {
public:
    static constexpr const char* familyName = "SubelementHelper";
    static constexpr int noIndex = -1;
    using ElementHelperFamily::ElementHelperFamily;

    /// Whether the pick ends at a whole element, be it in a linked model.
    static bool isElement(const Pick& pick)
    {
        return !pick.isEmpty() && pick.level(pick.levelCount() - 1).tags.empty();
    }

    virtual Pick getSubelementPick(int index) const;
    /// `noIndex` for a pick that is no sub-element.
    virtual int getSubelementIndex(const Pick& pick) const;
};

} // namespace tlv
