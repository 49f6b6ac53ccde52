#pragma once

namespace tlv {

/// The versions of the stored fields, which are the versions of the model file. A version may add fields to classes
/// that earlier versions stored; their `visitFields` visit such a field only `since` its version, so that older files
/// still read and the field keeps its default. A class that no earlier version stored needs no such test.
enum class ModelFormat : int {
    v1 = 1,
    /// Families own their symbols; the document keeps its warnings; walkthrough paths keep look directions, frames
    /// and the active frame; views keep their inactive bounds; free shapes keep their geometry and where they came
    /// from.
    v2 = 2,
    /// Links, crops, view positions, viewport anchors and the document's resources.
    v3 = 3,
    /// Fields that the features after version 3 added to earlier classes.
    v4 = 4,
};

inline constexpr ModelFormat currentModelFormat = ModelFormat::v4;

} // namespace tlv
