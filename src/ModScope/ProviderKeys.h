#pragma once

/// The providers whose presence makes the contextual toolbar offer something for the selection.
namespace tlv::ProviderKey {

inline constexpr const char* ShowRelatedWarnings = "PP_Show_Related_Warnings";
inline constexpr const char* RemoveWatches = "PP_Remove_Watches";
inline constexpr const char* RehostWorkPlane = "PP_Edit_WP_Rehost";
inline constexpr const char* EditSketchPlane = "PP_Edit_Sketchplane";
inline constexpr const char* EditWalkthrough = "PP_Walkthrough_Edit";
inline constexpr const char* Coordination = "PP_FreeShape_ModScope_Coordination";
inline constexpr const char* CoordinationModel = "PP_FreeShape_ModScope_CoordinationModel";
inline constexpr const char* RebarTools = "PP_FreeShape_ModScope_RebarTools";

} // namespace tlv::ProviderKey
