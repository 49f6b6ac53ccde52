#pragma once

namespace tlv {

class ARasterImage;
class AString;

namespace ImageComparisonUtils {

/// The largest side of an image that a capture makes.
inline constexpr int largestSide = 16384;

/// Compares `image` with the reference PNG at `path`, or writes it there when there is none. Two pixels agree when no
/// channel differs by more than `tolerance`; the images agree when no more than `fraction` of their pixels disagree.
/// A difference, or a reference that cannot be read or written, is a journal error when `reportErrors`. Answers
/// whether the images agree, or the reference was written.
bool performImageComparison(const AString& path, const ARasterImage& image, int tolerance, double fraction,
                            bool reportErrors);

} // namespace ImageComparisonUtils
} // namespace tlv
