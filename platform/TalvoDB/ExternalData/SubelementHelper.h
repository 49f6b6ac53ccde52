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

    static bool isSubelement(const ADocument* document, const Pick& pick);
    static bool isSubelementLockedWithItsElement(const ADocument* document, const Pick& pick);
    /// Needs a transaction, which the caller must roll back when this fails.
    static bool deleteSubelements(ADocument* document, const Arr<Pick>& picks);

    /// Whether a pin or lock on the element protects this part too.
    virtual bool isLockedWithElement(int /*index*/) const { return true; }
    /// By default parts cannot be deleted, and a failure says so.
    virtual bool deleteSubelementsAt(const Arr<int>& indices);

    virtual Pick getSubelementPick(int index) const;
    /// `noIndex` for a pick that is no sub-element.
    virtual int getSubelementIndex(const Pick& pick) const;
};

} // namespace tlv
