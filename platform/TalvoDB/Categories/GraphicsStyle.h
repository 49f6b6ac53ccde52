#pragma once

#include "Bedrock/Core/ElementId.h"
#include "TalvoDB/Elements/Element.h"

namespace tlv {

class ADocument;

/// Which of a category's two object styles an element is.
enum class GraphicsStyleType { Projection = 1, Cut = 2 };

/// An object style: how the elements of one category are drawn where they are seen, or where a view cuts them.
/// It belongs to no category itself. Every document has a projection style for each category and a cut style for
/// each category that can be cut; they are made with the document, or when a file without them is opened.
class GraphicsStyle : public Element {
    TLV_RUNTIME_CLASS(GraphicsStyle, Element);

public:
    GraphicsStyle() = default;
    GraphicsStyle(ElementId styledCategory, GraphicsStyleType type);

    ElementId getStyledCategoryId() const { return m_styledCategory; }
    GraphicsStyleType getGraphicsStyleType() const { return m_type; }

    void visitFields(FieldVisitor& visit) override;

private:
    ElementId m_styledCategory;
    GraphicsStyleType m_type = GraphicsStyleType::Projection;
};

namespace ObjectStyles {

/// Makes the object styles that the document lacks. Answers how many it made.
int ensure(ADocument& document);

/// The id of the category's style of that type; invalid when the document has none.
ElementId graphicsStyleId(const ADocument& document, ElementId category, GraphicsStyleType type);

} // namespace ObjectStyles

} // namespace tlv
