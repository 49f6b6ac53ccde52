#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "DrawKernel/Nodes/GStyle.h"

namespace tlv {

class ADocument;

/// How a document draws what belongs to a category: the system's own marks (the selection window, the remains of a
/// tool that failed) as much as the model's. A category that the document has not styled has its built-in style.
class CategoryStyles {
public:
    static CategoryStyles& of(const ADocument& document);
    /// The document's style of the category; the built-in one without a document.
    static GStyle styleOf(const ADocument* document, ElementId category);

    GStyle getStyle(ElementId category) const;
    void setStyle(ElementId category, const GStyle& style) { m_styles[category] = style; }

private:
    HashMap<ElementId, GStyle> m_styles;
};

} // namespace tlv
