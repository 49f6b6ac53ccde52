/*
 * Turns parameter values into the text that a user sees, and typed text back into values, with the
 * document supplying element names and units. Choices are tried first in both directions where
 * they apply, and numbers go through the unit kind of the definition. The definition and the
 * document are held by reference and must outlive the object.
 */
#include "ParamText.h"

#include "TalvoDB/Document/ADocument.h"

namespace tlv {
namespace {

// The optional carries no reason for its failure, so the caller names the message to load.
template <class Number>
Expected<ParamStorage, AString> storedOr(const std::optional<Number>& number, const ResourceId& problem)
{
    if (number)
        return ParamStorage(*number);
    return Unexpected(AString::loadString(problem));
}

// Here the failed parse itself carries the id of the message.
Expected<ParamStorage, AString> stored(const ParsedNumber& number)
{
    if (number)
        return ParamStorage(*number);
    return Unexpected(AString::loadString(number.error()));
}

} // namespace

AString ParamText::format(const ParamStorage& value) const
{
    switch (value.type()) {
    case StorageType::None:
        break;
    case StorageType::Integer:
        // An integer that matches no choice is shown as digits, so a yes/no parameter that holds 2
        // reads "2".
        for (const Choice& choice : choices()) {
            if (choice.value == value)
                return choice.text;
        }
        return AString::number(value.as<int>());
    case StorageType::Double:
        return formatNumber(value.as<double>());
    case StorageType::String:
        return value.as<AString>();
    case StorageType::ElementId:
        return nameOf(value.as<ElementId>());
    }
    return {};
}

AString ParamText::formatNumber(double number) const
{
    switch (m_definition.getUnitKind()) {
    case UnitKind::Length:
        return m_units.formatLength(number);
    case UnitKind::Area:
        return m_units.formatArea(number);
    case UnitKind::Volume:
        return m_units.formatVolume(number);
    case UnitKind::Angle:
        return AUnits::formatAngle(number);
    default:
        return AUnits::formatNumber(number);
    }
}

AString ParamText::nameOf(ElementId id) const
{
    // An id without an element, the invalid id included, reads as the text for no element.
    const Element* element = m_document.getElement(id);
    return element ? element->getName() : AString::loadString(ResourceId("Param_NoElement"));
}

Arr<ParamText::Choice> ParamText::choices() const
{
    // A yes/no parameter offers just these two, stored as the integers 0 and 1, and its other
    // choices are not looked at.
    if (m_definition.isYesNo())
        return {{AString::loadString(ResourceId("Param_No")), 0}, {AString::loadString(ResourceId("Param_Yes")), 1}};

    Arr<Choice> choices;
    for (const ParamChoice& choice : m_definition.getChoices())
        choices.push_back({AString::loadString(choice.name), choice.value});
    // Elements are looked up at each call, so the list follows additions and renames in the
    // document.
    if (const ARuntimeClass* elementClass = m_definition.getChoiceClass()) {
        for (const ElementId id : m_document.elements().ofClass(elementClass))
            choices.push_back({nameOf(id), id});
    }
    return choices;
}

Expected<ParamStorage, AString> ParamText::parse(const AString& text) const
{
    for (const Choice& choice : choices()) {
        // The first match wins, so of two elements with the same name the earlier one in the list
        // is taken. A choice also goes before a number: if the text "2" belongs to a choice with
        // value 5, typing 2 gives 5.
        if (choice.text == text.trimmed())
            return choice.value;
    }
    if (!m_definition.canParse())
        return Unexpected(AString::loadString(ResourceId("Param_NotAChoice")));
    return parseTyped(text);
}

Expected<ParamStorage, AString> ParamText::parseTyped(const AString& text) const
{
    // Text is taken before any number is tried, so an empty string is a valid value here.
    if (m_definition.getStorageType() == StorageType::String)
        return ParamStorage(text.trimmed());
    if (m_definition.getStorageType() == StorageType::Integer)
        return storedOr(text.toInt(), ResourceId("Units_NotAWholeNumber"));
    if (m_definition.getUnitKind() == UnitKind::Length)
        return stored(m_units.parseLength(text));
    if (m_definition.getUnitKind() == UnitKind::Angle)
        return stored(AUnits::parseAngle(text));
    return storedOr(text.toDouble(), ResourceId("Units_NotANumber"));
}

AString ParamText::whyRefused(const ParamStorage& value) const
{
    const AString name = m_definition.getName();
    if (value.type() == StorageType::Integer || value.type() == StorageType::Double) {
        // An integer is not stored as a double, so as<double> falls back to the converted integer:
        // 3 becomes 3.0, and against a minimum of 5 the message names the minimum.
        const double number = value.as<double>(value.as<int>());
        if (number < m_definition.getMinimum())
            return AString::formatRes(ResourceId("Param_BelowMinimum"), name, formatNumber(m_definition.getMinimum()));
        if (number > m_definition.getMaximum())
            return AString::formatRes(ResourceId("Param_AboveMaximum"), name, formatNumber(m_definition.getMaximum()));
    }
    // A value within the limits, or equal to one of them, was refused for another reason, and so
    // was a text or an element; the message then only names the value.
    return AString::formatRes(ResourceId("Param_ValueRefused"), name, format(value));
}

} // namespace tlv
