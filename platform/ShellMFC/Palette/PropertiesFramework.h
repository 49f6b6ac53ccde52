#pragma once

#include "TalvoDB/Parameters/ParameterGroups.h"

#include <memory>

/// How the properties palette sees whatever it shows.
namespace tlv::PropertiesFramework {

enum class ValueType { Undefined, Boolean, Integer, Enum, Double, String, Integer64 };

enum class ControlType {
    Undefined,
    Default,
    Custom,
    Checkbox,
    Edit,
    EditBrowse,
    Browse,
    NumericSpin,
    Combo,
    EditableCombo,
    Button,
};

/// A value as it was when it was asked for. An accessor of another type throws `std::invalid_argument`.
class IValue {
public:
    virtual ~IValue() = default;

    virtual ValueType valueType() const = 0;
    /// Null stands for sources that differ.
    virtual bool isNull() const = 0;
    virtual bool asBoolean() const = 0;
    virtual int asInteger() const = 0;
    virtual int asEnum() const = 0;
    virtual double asDouble() const = 0;
    virtual AString asString() const = 0;
    virtual std::int64_t asInteger64() const = 0;
    virtual bool isEqual(const IValue* other) const = 0;
    virtual bool isSameType(const IValue* other) const = 0;
};

class IPropertyDefinition {
public:
    virtual ~IPropertyDefinition() = default;

    virtual AString name() const = 0;
    virtual std::int64_t id() const = 0;
    virtual ValueType valueType() const = 0;
    virtual ControlType controlType() const = 0;
    virtual bool isReadOnly() const = 0;
    virtual bool hasParentGroup() const = 0;
    virtual VauntTypeId parentGroupId() const = 0;
};

class IProperty {
public:
    virtual ~IProperty() = default;

    /// The provider's, and null once that is gone.
    virtual const IPropertyDefinition* definition() const = 0;
    virtual std::shared_ptr<IValue> value() const = 0;
};

class IGroup {
public:
    virtual ~IGroup() = default;

    virtual AString name() const = 0;
    virtual VauntTypeId id() const = 0;
    virtual bool hasParentGroup() const = 0;
    virtual VauntTypeId parentGroupId() const = 0;
};

/// A flat list of properties, and the groups that they name. Count the properties first: that builds both lists.
class IPropertiesProvider {
public:
    virtual ~IPropertiesProvider() = default;

    virtual AString id() const = 0;
    virtual std::size_t numberOfProperties() const = 0;
    /// Null beyond the last, as is a group.
    virtual std::shared_ptr<IProperty> getPropertyAt(std::size_t index) const = 0;
    virtual std::size_t numberOfGroups() const = 0;
    virtual std::shared_ptr<IGroup> getGroupAt(std::size_t index) const = 0;
};

/// Anything that shows a provider.
class IPropertiesPresenter {
public:
    virtual ~IPropertiesPresenter() = default;

    /// False for no provider.
    virtual bool present(const IPropertiesProvider* provider) = 0;
};

} // namespace tlv::PropertiesFramework
