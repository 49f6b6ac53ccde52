#pragma once

#include "Bedrock/Core/ElementId.h"
#include "ShapeKit/Face.h"

#include <optional>

namespace tlv {

class ADocument;
class AString;

/// The numbers are seen by add-ins.
enum class PickType : int { Element = 0, Edge = 1, Curve = 2, Face = 3, Box = 4 };

/// What a requested pick found. A box leaves its elements in the document's selection.
struct RtnVal {
    ElementId element;
    std::optional<Edge> edge;
    std::optional<Face> face;
};

/// Starts the editor for a kind of pick in place of the document's editors, and returns at once; `result` must outlive
/// that editor. Edge and face picks have prompts of their own. An unknown kind starts nothing.
void activatePickEditor(RtnVal& result, PickType type, const AString& prompt, ADocument* document);

} // namespace tlv
