#pragma once

#include "Bedrock/Api/EnumNames.h"

namespace tlv::PatternAlignPreferenceType {

/// What the Align tool moves when it is given a line of a surface pattern.
enum Enum : int { SelectedFace, EntireSurface };

inline EnumNames enumNames(Enum)
{
    static constexpr EnumName names[] = {{SelectedFace, "SelectedFace"}, {EntireSurface, "EntireSurface"}};
    return {"PatternAlignPreferenceType", names};
}

} // namespace tlv::PatternAlignPreferenceType
