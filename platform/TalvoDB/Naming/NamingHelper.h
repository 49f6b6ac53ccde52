#pragma once

#include "Bedrock/Resources/CoreId.h"
#include "DrawKernel/Picks/GTarget.h"
#include "TalvoDB/Elements/ElementHelperFamily.h"
#include "TalvoDB/Elements/Fact.h"

namespace tlv {

/// Of a type: its resistance to the flow of heat, which the status bar shows beside the name of an instance.
inline constexpr Fact<double> thermalResistance{"thermalResistance"};

/// What the elements of a class are called where the user points at them.
class NamingHelper : public ElementHelperFamily<NamingHelper> {
public:
    static constexpr const char* familyName = "NamingHelper";
    using ElementHelperFamily::ElementHelperFamily;

    /// The category that the user knows the element by: the top-level one.
    static ElementId getCategoryIdForStatusPrompt(const Element& element);

    /// "Walls : Basic Wall : Brick 300". Empty for a transient element, which has no name to the user.
    virtual AString getDisplayName() const;
};

/// Names what is pointed at: the element, the kind of its part that `target` says, or what its control's `command`
/// does.
AString getStatusPromptName(const Element& element, GTarget target, CoreId command = {});

} // namespace tlv
