/*
 * Presents one parameter of a provider to the properties palette as three kinds of object: a
 * property, its definition and its value. The property leads to the other two, taking the
 * definition from the provider and making a new value at each request. All three share a base that
 * holds the parameter's id and a link to the provider. A group stands apart and needs only its own
 * id.
 */
#pragma once

#include "ParametersProvider.h"

namespace tlv {

/// One parameter of a provider, which it may outlive; it then answers as if the parameter had no definition.
class ParameterPropertyBase {
protected:
    // The id must be valid. The provider may be null, which has the same effect as one that has
    // gone.
    ParameterPropertyBase(ElementId parameter, const ParametersProvider* provider);

    ElementId m_parameter;
    // Does not keep the provider alive, so it must be tested before each use.
    ProxyLink<const ParametersProvider> m_provider;
};

// The base is inherited privately, which keeps the id and the link out of the public interface.
class ParameterProperty final : ParameterPropertyBase, public PropertiesFramework::IProperty {
public:
    ParameterProperty(ElementId parameter, const ParametersProvider* provider)
        : ParameterPropertyBase(parameter, provider)
    {
    }

    const PropertiesFramework::IPropertyDefinition* definition() const override;
    std::shared_ptr<PropertiesFramework::IValue> value() const override;
};

/// Asks the provider anew each time.
class ParameterPropertyDefinition final : ParameterPropertyBase, public PropertiesFramework::IPropertyDefinition {
public:
    ParameterPropertyDefinition(ElementId parameter, const ParametersProvider* provider)
        : ParameterPropertyBase(parameter, provider)
    {
    }

    AString name() const override;
    // Needs only the stored id, so it stays correct without a provider.
    std::int64_t id() const override { return m_parameter.value(); }
    PropertiesFramework::ValueType valueType() const override;
    PropertiesFramework::ControlType controlType() const override;
    bool isReadOnly() const override;
    // Derived from parentGroupId instead of a flag, so the two cannot disagree.
    bool hasParentGroup() const override { return !parentGroupId().getTypeId().empty(); }
    VauntTypeId parentGroupId() const override;

private:
    const ParamDef* paramDef() const;
};

/// The value as it was when this was made.
class ParameterPropertyValue final : ParameterPropertyBase, public PropertiesFramework::IValue {
public:
    ParameterPropertyValue(ElementId parameter, const ParametersProvider* provider);

    PropertiesFramework::ValueType valueType() const override;
    bool isNull() const override { return m_value.isNull(); }
    // Throws for every value, as asEnum does, because no storage type maps to a boolean or an
    // enum.
    bool asBoolean() const override;
    int asInteger() const override;
    int asEnum() const override;
    double asDouble() const override;
    AString asString() const override;
    std::int64_t asInteger64() const override;
    bool isEqual(const IValue* other) const override;
    // Compares types only, so the integers 1 and 2 are of the same type. Null matches nothing.
    bool isSameType(const IValue* other) const override { return other && other->valueType() == valueType(); }

private:
    const ParamStorage& storageOf(StorageType type, const char* complaint) const;

    ParameterValue m_value;
};

/// Groups of parameters do not nest.
class ParameterPropertyGroup final : public PropertiesFramework::IGroup {
public:
    explicit ParameterPropertyGroup(VauntTypeId id) : m_id(std::move(id)) {}

    AString name() const override { return getParameterGroupName(m_id); }
    VauntTypeId id() const override { return m_id; }
    bool hasParentGroup() const override { return false; }
    VauntTypeId parentGroupId() const override { return {}; }

private:
    VauntTypeId m_id;
};

} // namespace tlv
