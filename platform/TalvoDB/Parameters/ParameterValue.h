#pragma once

#include "Bedrock/Core/Err.h"
#include "TalvoDB/Parameters/ParamStorage.h"

namespace tlv {

/// What reading a parameter gave: a value, or the reason why there is none, or neither. Neither, the null value, is
/// what several elements give when they differ.
class ParameterValue {
public:
    ParameterValue() = default;
    ParameterValue(ParamStorage value) : m_value(std::move(value)) {}
    explicit ParameterValue(Err error) : m_error(error) {}

    const ParamStorage& storage() const { return m_value; }
    Err error() const { return m_error; }

    bool hasValue() const { return !m_value.isEmpty(); }
    bool isNull() const { return !hasValue() && succeeded(m_error); }
    bool isInteger() const { return m_value.type() == StorageType::Integer; }

    bool operator==(const ParameterValue&) const = default;

private:
    ParamStorage m_value;
    Err m_error = Err::Success;
};

} // namespace tlv
