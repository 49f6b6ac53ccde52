/*
 * Lets a cell add controls to those of the element that holds it. DMHelper runs the element's own
 * hook, then makes a helper for each cell and calls the public method, which checks its arguments
 * and goes on to the protected hook.
 */
#pragma once

#include "Bedrock/Objects/HelperFamily.h"
#include "TalvoDB/Elements/Cell.h"
#include "TalvoDB/Selection/TempElemUpdateContext.h"

namespace tlv {

class Pick;

/// The controls that a cell adds to those of its element; see `DMHelper`.
class CellInterfaceDMHelper : public HelperFamily<CellInterfaceDMHelper, CellInterface> {
public:
    static constexpr const char* familyName = "CellInterfaceDMHelper";
    using HelperFamily::HelperFamily;

    CellInterface* getCellInterface() { return subject(); }
    const CellInterface* getCellInterface() const { return subject(); }

    void createControls(ADocument* document, Arr<ElementId>* controlIds, ElementId view, const GView* gView,
                        RestrictTempElemCreation restriction) const;
    void createControlsForPicks(const Arr<Pick>& picks, ADocument* document, Arr<ElementId>* controlIds, ElementId view,
                                const GView* gView, RestrictTempElemCreation restriction) const;

protected:
    // Does nothing unless overridden, so a kind of cell overrides just the hook it needs. An
    // override appends to `controlIds` and must not clear it, as it may already hold ids from the
    // element and from earlier cells.
    virtual void createControls_(ADocument*, Arr<ElementId>* /*controlIds*/, ElementId /*view*/, const GView*,
                                 RestrictTempElemCreation) const
    {
    }
    virtual void createControlsForPicks_(const Arr<Pick>&, ADocument*, Arr<ElementId>* /*controlIds*/,
                                         ElementId /*view*/, const GView*, RestrictTempElemCreation) const
    {
    }
};

} // namespace tlv
