#pragma once

#include "TalvoUI/UIHelpers/DMHelper.h"

namespace tlv {

/// Gives a clip box its grips: one to turn it, and one on each face that may be moved.
class BoxBaseDMHelper : public DMHelper {
public:
    using DMHelper::DMHelper;

protected:
    void createControlsImpl_(ADocument* document, Arr<ElementId>* controlIds, ElementId view, const GView* gView,
                             RestrictTempElemCreation restriction) const override;
    virtual bool shouldCreateBoxControls_(ADocument* document, Arr<ElementId>* controlIds, ElementId view) const = 0;
};

} // namespace tlv
