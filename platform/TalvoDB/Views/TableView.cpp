/*
 * Answers questions about a schedule's cells from two lists of ids: elements give the rows of the
 * body, parameters give the columns. The row and column checks come first in the family name
 * lookup, since it indexes both lists with the numbers it is given.
 */
#include "TableView.h"

#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Parameters/ParamTable.h"

namespace tlv {
namespace {

const ElementFactory<TableView> tableViewFactory;

} // namespace

EnumNames SectionType::enumNames(Enum)
{
    static constexpr EnumName names[] = {{Header, "Header"}, {Body, "Body"}};
    return {"SectionType", names};
}

TableView::TableView(Arr<ElementId> elements, Arr<ElementId> parameters)
    : DBView(ViewType::Schedule), m_elements(std::move(elements)), m_parameters(std::move(parameters))
{
}

bool TableView::isValidRowNumber(SectionType::Enum section, int row) const
{
    // Any section but the body has one row, so row 0 of the header is valid even for a schedule
    // without elements.
    return row >= 0 && row < (section == SectionType::Body ? std::ssize(m_elements) : 1);
}

bool TableView::isValidColumnNumber(SectionType::Enum, int column) const
{
    return column >= 0 && column < std::ssize(m_parameters);
}

AString TableView::getFamilyNameOfTypeParam(SectionType::Enum section, int row, int column) const
{
    if (section != SectionType::Body || !isValidRowNumber(section, row) || !isValidColumnNumber(section, column))
        return {};
    const Element* element = linked(m_elements[static_cast<std::size_t>(row)]);
    const ElementType* type = element ? element->getType() : nullptr;
    const ElementId parameter = m_parameters[static_cast<std::size_t>(column)];
    // An element's own parameter goes before its type's, so the family is named only when the
    // element lacks the parameter and the type has it. A null element or type gives the empty
    // string.
    const bool ofType = type && !element->parameters().find(parameter) && type->parameters().find(parameter);
    return ofType ? type->getFamilyName() : AString();
}

void TableView::visitFields(FieldVisitor& visit)
{
    DBView::visitFields(visit);
    visit("elements", m_elements);
    visit("parameters", m_parameters, Link::Foreign);
}

} // namespace tlv
