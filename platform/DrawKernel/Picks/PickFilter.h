#pragma once

#include "Bedrock/Objects/AObject.h"

namespace tlv {

class ADocument;
class Element;
class GView;
class Pick;
struct XYZ;

/// Restricts what a tool may pick. This one allows everything; the picker asks `allowElement` first.
class PickFilter : public AObject {
    TLV_RUNTIME_CLASS(PickFilter, AObject);

public:
    static constexpr int unlimitedPicks = -1;

    virtual bool allowElement(const Element*) { return true; }

    /// Not asked about controls.
    virtual bool allowPick(const ADocument*, const Pick&, const XYZ& /*point*/, const GView*) { return true; }

    /// Whether what is hidden behind other elements may be picked like anything else.
    virtual bool ignoreOcclusionByElems() const { return false; }

    /// After how many elements the picker may stop looking.
    virtual int maxElementPicks() const { return unlimitedPicks; }
};

} // namespace tlv
