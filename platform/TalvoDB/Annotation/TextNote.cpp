/*
 * Places a block of text in one view and lets its wording be edited as a parameter. The note keeps
 * an origin in the model, and createGraphics() brings it onto the view's annotation plane and
 * takes the text height from the annotation type each time it draws. Edits of the text are judged
 * by isValidParam().
 */
#include "TextNote.h"

#include "AnnotationType.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Nodes/GRichText.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Graphics/Styles.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {
namespace {

const ElementFactory<TextNote> textNoteFactory;

}

TextNote::TextNote(ElementId type, ElementId view, const XYZ& origin, const AString& text)
    : m_origin(origin), m_text(text)
{
    setCategoryId(CAT_TextNotes);
    setTypeId(type);
    setOwnerDBView(view);
}

GRepPtr TextNote::createGraphics(const DBView& view) const
{
    // The anchor is the top of the text, so added lines grow downwards from the origin.
    const TextPlacement placement{.anchor = onAnnotationPlane(m_origin, view),
                                  .height = AnnotationType::textHeightOf(*this, view),
                                  .vertical = VerticalAlign::Top};
    auto rep = std::make_shared<GElement>(GObjectType::Annotation);
    rep->setStyle(Styles::annotation);
    rep->add<GRichText>(m_text, placement);
    return rep;
}

void TextNote::transform(const Trf& trf)
{
    // Only the origin is transformed: turning a note carries it round but does not tilt its text.
    modify(m_origin, trf.transformPoint(m_origin));
}

const ParamTable& TextNote::parameters() const
{
    static const ParamTable table{bindParam(Param::text, &TextNote::getText, &TextNote::setText)};
    return table;
}

// A note without text could be neither seen nor picked.
bool TextNote::isValidParam(ElementId parameter, const ParamStorage& value) const
{
    // The base class judges first, and the value is read as a string only for the text parameter.
    // A text of blanks alone, such as three spaces, is refused because it is empty once trimmed.
    return Element::isValidParam(parameter, value) &&
           (parameter != Param::text.getId() || !value.as<AString>().trimmed().empty());
}

void TextNote::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("origin", m_origin);
    visit("text", m_text);
}

} // namespace tlv
