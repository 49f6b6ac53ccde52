#pragma once

#include "ShapeKit/Plane.h"
#include "ShellMFC/Editing/MouseEvent.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoUI/Commands/ACommandHandler.h"

namespace tlv {

inline constexpr RejectedViewRules modelToolViews = RejectedViewRules::allowOnly({ViewType::Plan, ViewType::ThreeD});

/// Starts a tool that changes the building, in the views that show it.
class ModelToolHandler : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_ReturnEditor; }
    Rs request() const override { return R_UndoTransaction; }

    RejectedViewRules getRejectedViewRules(const ACommandContext&) const override { return modelToolViews; }
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return !context.getADocument()->isReadOnly();
    }
};

/// Where the cursor points on the level plane at this height; nothing when the view sees that plane edge on.
inline std::optional<XYZ> pointAtElevation(const MouseEvent& event, double elevation)
{
    return Plane::horizontal(elevation).intersect({event.point, event.direction});
}

} // namespace tlv
