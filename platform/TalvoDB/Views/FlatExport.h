#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/Err.h"
#include "Bedrock/Files/FilePath.h"
#include "DrawKernel/View/FlatDrawing.h"

namespace tlv {

class ADocument;
class DBView;

/// The request of one drawing's export: the file goes into `folder` as "<title> - <label>.<extension>", the title
/// being the document's without its extension.
struct ExportFileData {
    FilePath folder;
    AString extension;
    AString label;
    FlatKind kind = FlatKind::KRZ;
};

/// What a view prints, laid flat on paper at the view's scale.
FlatDrawing flattenView(const DBView& view);

/// Exports the view that the drawing's first viewport shows. `cancelled` tells whether the user stopped it; nothing
/// here asks, so it is always false. `BadInput` for an id that names no drawing with a view, `Failure` when the file
/// cannot be written.
Err exportDBDrawing(ADocument& document, const ExportFileData& request, ElementId drawing, bool* cancelled);

/// Writes the views into one file at `path`, a drawing each, in id order. False when a view is missing or the file
/// cannot be written.
bool exportViewsFlat(ADocument& document, const FilePath& path, FlatKind kind, const Set<ElementId>& views);

} // namespace tlv
