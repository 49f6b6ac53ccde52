#pragma once

namespace tlv {

class ADocument;

namespace CanvasUtil {

/// The canvases of a document's views are drawn on their standard background again, whatever tinted them.
void resetBackgroundColor(const ADocument* document);

} // namespace CanvasUtil
} // namespace tlv
