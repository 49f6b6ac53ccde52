#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Files/FilePath.h"
#include "DrawKernel/View/FlatDrawing.h"

#include <string>

namespace tlv {

/// The PDF of flat drawings, a page each in their order: the title at the top, the drawing below it, fitted to the
/// page and centred. Vectors and real text throughout, so it needs no display. Safe on any thread.
std::string drawingsToPdf(const Arr<FlatDrawing>& drawings);

/// Writes the PDF beside the target and renames it, so the file is afterwards either as it was or whole. False when it
/// cannot be written.
bool saveDrawingsPdf(const FilePath& path, const Arr<FlatDrawing>& drawings);

} // namespace tlv
