/*
 * Gives element types their naming rules, their copying and their title. Names are compared among
 * types of the same class and family in one document, both when a name is set as a parameter and
 * when a copy looks for a free one.
 */
#include "ElementType.h"

#include "ElementFactory.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Parameters/CommonParams.h"
#include "TalvoDB/Parameters/ParamTable.h"

namespace tlv {
namespace {

const ElementFactory<ElementType> elementTypeFactory;

/// The names of the other types of the same class and family.
Set<AString> siblingNames(const ElementType& type, const ADocument& document)
{
    Set<AString> names;
    for (ElementId id : document.elements().ofClass(type.getRuntimeClass())) {
        const auto* other = document.getElement<ElementType>(id);
        // The type itself is left out, so giving it the name it already has is no duplicate.
        if (other != &type && other->getFamilyName() == type.getFamilyName())
            names.insert(other->getName());
    }
    return names;
}

} // namespace

bool ElementType::canBeCopied() const
{
    // Copying goes through clone, which needs a factory for the class.
    return !fact(typeCannotBeCopied) && ElementFactoryBase::find(getClassName());
}

bool ElementType::isDuplicateName(const AString& name) const
{
    return getDocument() && siblingNames(*this, *getDocument()).contains(name);
}

ElementId ElementType::createIdenticalAndAdd(ADocument* document) const
{
    Owner<Element> copy = document && canBeCopied() ? clone() : nullptr;
    if (!copy)
        return {};
    const Set<AString> taken = siblingNames(*this, *document);
    int number = 2;
    // Counting starts at 2: with "Brick 2" taken, a copy of "Brick" becomes "Brick 3". The copy is
    // named before it is added, while its changes still need no announcement.
    do
        copy->setName(AString::format("%s %d", getName(), number++));
    while (taken.contains(copy->getName()));
    return document->addElement(std::move(copy));
}

const ParamTable& ElementType::parameters() const
{
    // The type name parameter is bound to the element's own name, so there is no second stored
    // value to keep in step.
    static const ParamTable table{bindParam(Param::typeName, &Element::getName, &Element::setName),
                                  storedParam(Param::description, AString())};
    return table;
}

bool ElementType::isValidParam(ElementId parameter, const ParamStorage& value) const
{
    const auto name = value.as<AString>();
    // An empty or duplicate name is refused here, and setParam then answers BadInput. setName
    // itself does not check.
    if (parameter == Param::typeName.getId() && (name.empty() || isDuplicateName(name)))
        return false;
    return Element::isValidParam(parameter, value);
}

void ElementType::visitFields(FieldVisitor& visit)
{
    // The base fields come first in the bytes, and the family name follows them.
    Element::visitFields(visit);
    visit("family", m_familyName);
}

AString titleOfElement(const Element& element)
{
    const ElementType* type = element.getType();
    if (!type)
        return element.getName();
    return type->getFamilyName().empty() ? type->getName()
                                         : AString::format("%s: %s", type->getFamilyName(), type->getName());
}

} // namespace tlv
