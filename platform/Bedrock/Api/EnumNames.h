#pragma once

#include <algorithm>
#include <span>

namespace tlv {

struct EnumName {
    int value;
    const char* name;
};

/// The public names of an enumeration, with the enumerators in ascending order of value.
struct EnumNames {
    const char* enumeration;
    std::span<const EnumName> enumerators;
};

/// An enumeration `E` gets its names from a function `EnumNames enumNames(E)` declared beside it.
namespace Enum {

/// The enumerator's name; null for a value that is none.
template <class E>
const char* getNameAsConstChar(E value)
{
    const std::span<const EnumName> names = enumNames(value).enumerators;
    const int number = static_cast<int>(value);
    const auto found = std::partition_point(names.begin(), names.end(), [=](EnumName e) { return e.value < number; });
    return found != names.end() && found->value == number ? found->name : nullptr;
}

} // namespace Enum
} // namespace tlv
