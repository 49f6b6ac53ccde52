/*
 * Answers the palette's questions about one parameter by asking its provider, and translates
 * storage types and parameter definitions into value types and kinds of control. The definition
 * looks its ParamDef up at each call, while the value is read once, in its constructor. Without a
 * ParamDef the name is empty and the types are undefined; without a provider the parameter is also
 * read-only. The typed getters of a value throw std::invalid_argument when it holds a type they
 * cannot give.
 */
#include "ParameterProperty.h"

#include "Bedrock/Diagnostics/DbgWarn.h"

#include <stdexcept>

namespace tlv {
namespace {

PropertiesFramework::ValueType valueTypeOf(StorageType storage)
{
    using PropertiesFramework::ValueType;
    // There is no default case, so a compiler can point out a storage type added later. None ends
    // up at Undefined.
    switch (storage) {
    case StorageType::None:
        break;
    case StorageType::Integer:
        return ValueType::Integer;
    case StorageType::Double:
        return ValueType::Double;
    case StorageType::String:
        return ValueType::String;
    case StorageType::ElementId:
        return ValueType::Integer64;
    }
    return ValueType::Undefined;
}

// The first test that fits decides, so the order matters. A yes/no parameter is a checkbox even if
// it has a choice list, and an integer with a choice list that can be typed gets EditableCombo,
// not NumericSpin.
PropertiesFramework::ControlType controlTypeOf(const ParamDef& definition)
{
    using enum PropertiesFramework::ControlType;
    const bool typed = definition.canParse();
    if (!definition.hasValues())
        return Button;
    if (definition.isYesNo())
        return Checkbox;
    if (definition.hasChoiceList())
        return typed ? EditableCombo : Combo;
    if (definition.isBrowsed())
        return typed ? EditBrowse : Browse;
    if (!typed)
        return Undefined;
    if (definition.getStorageType() == StorageType::Integer)
        return NumericSpin;
    // Only parameters that can be typed and have neither a list nor a browser get here. An element
    // id still gets Browse; doubles and strings get a plain edit box.
    return definition.getStorageType() == StorageType::ElementId ? Browse : Edit;
}

} // namespace

ParameterPropertyBase::ParameterPropertyBase(ElementId parameter, const ParametersProvider* provider)
    : m_parameter(parameter), m_provider(provider)
{
    // Checked in the base, so that a property, a definition and a value all insist on a valid id.
    fatalAssert(parameter.isValid());
}

const PropertiesFramework::IPropertyDefinition* ParameterProperty::definition() const
{
    // The caller only borrows the definition: the shared pointer obtained here is released on
    // return, so another holder must keep it alive.
    return m_provider ? m_provider->getPropertyDefinition(m_parameter).get() : nullptr;
}

std::shared_ptr<PropertiesFramework::IValue> ParameterProperty::value() const
{
    return std::make_shared<ParameterPropertyValue>(m_parameter, m_provider.get());
}

const ParamDef* ParameterPropertyDefinition::paramDef() const
{
    return m_provider ? m_provider->getParameterDefinition(m_parameter) : nullptr;
}

AString ParameterPropertyDefinition::name() const
{
    const ParamDef* definition = paramDef();
    return definition ? definition->getName() : AString();
}

PropertiesFramework::ValueType ParameterPropertyDefinition::valueType() const
{
    const ParamDef* definition = paramDef();
    return valueTypeOf(definition ? definition->getStorageType() : StorageType::None);
}

PropertiesFramework::ControlType ParameterPropertyDefinition::controlType() const
{
    const ParamDef* definition = paramDef();
    return definition ? controlTypeOf(*definition) : PropertiesFramework::ControlType::Undefined;
}

bool ParameterPropertyDefinition::isReadOnly() const
{
    // With the provider gone there is nobody to take a change, so the parameter counts as
    // read-only.
    return !m_provider || !m_provider->isParameterEnabled(m_parameter);
}

VauntTypeId ParameterPropertyDefinition::parentGroupId() const
{
    const ParamDef* definition = paramDef();
    return definition ? getGroupTypeId(definition->getGroup()) : VauntTypeId();
}

ParameterPropertyValue::ParameterPropertyValue(ElementId parameter, const ParametersProvider* provider)
    : ParameterPropertyBase(parameter, provider)
{
    // A missing provider and a provider that has no value for the parameter both leave the default
    // ParameterValue.
    if (provider)
        m_value = provider->getParameterValue(parameter).value_or(ParameterValue());
}

PropertiesFramework::ValueType ParameterPropertyValue::valueType() const
{
    // Taken from the stored value, not from the definition, so it still answers after the provider
    // has gone.
    return valueTypeOf(m_value.storage().type());
}

// The typed getters pass through here, so that as is only called for the type the storage holds.
// The reference points into this object and lives no longer than it.
const ParamStorage& ParameterPropertyValue::storageOf(StorageType type, const char* complaint) const
{
    if (m_value.storage().type() != type)
        throw std::invalid_argument(complaint);
    return m_value.storage();
}

bool ParameterPropertyValue::asBoolean() const
{
    throw std::invalid_argument("Boolean ValueType not supported");
}

int ParameterPropertyValue::asInteger() const
{
    return storageOf(StorageType::Integer, "ValueType is not Integer").as<int>();
}

int ParameterPropertyValue::asEnum() const
{
    throw std::invalid_argument("Enum is not supported");
}

double ParameterPropertyValue::asDouble() const
{
    return storageOf(StorageType::Double, "ValueType is not Double").as<double>();
}

AString ParameterPropertyValue::asString() const
{
    return storageOf(StorageType::String, "ValueType is not String").as<AString>();
}

std::int64_t ParameterPropertyValue::asInteger64() const
{
    // An integer widens without loss, so a value of 7 gives 7 here and from asInteger. An element
    // id is not narrowed the other way: asInteger throws for it.
    if (m_value.isInteger())
        return asInteger();
    return storageOf(StorageType::ElementId, "ValueType is not valid Integer64").as<ElementId>().value();
}

bool ParameterPropertyValue::isEqual(const IValue* other) const
{
    using PropertiesFramework::ValueType;
    // This also turns away null, and it ensures that both sides are read below as the type they
    // report.
    if (!isSameType(other))
        return false;
    switch (valueType()) {
    case ValueType::Integer:
        return asInteger() == other->asInteger();
    case ValueType::Double:
        // Doubles are compared exactly, without a tolerance: 0.1 + 0.2 does not equal 0.3.
        return asDouble() == other->asDouble();
    case ValueType::String:
        return asString() == other->asString();
    case ValueType::Integer64:
        return asInteger64() == other->asInteger64();
    // Values of undefined type are unequal, even when an object is compared with itself.
    default:
        return false;
    }
}

} // namespace tlv
