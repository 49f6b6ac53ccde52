/*
 * An option keeps its current value beside the value last read from or written to the profile, and
 * set writes when the two differ. Doubles travel as text, bool and int as profile integers.
 */
#include "ModifyOption.h"

#include "Bedrock/Options/Options.h"

#include <cmath>
#include <type_traits>

namespace tlv {
namespace {

constexpr const char* modifySection = "Modify";
constexpr double optionTolerance = 1e-9;

// The tolerance grows with the values: for 1000 and 1000.0000001 the sum is about 2000, which
// allows 2e-6, so they count as the same. Two values very near zero always do.
bool isSameOptionValue(double a, double b)
{
    const double size = std::abs(a) + std::abs(b);
    return size < optionTolerance || std::abs(a - b) <= optionTolerance * size;
}

bool isSameOptionValue(int a, int b)
{
    return a == b;
}

} // namespace

template <class Value>
void ModifyOption<Value>::set(Value value)
{
    if (!isSameOptionValue(value, m_value))
        m_value = value;
    // Compared with the stored value, not the previous one, because an edit through address() may
    // have changed m_value already.
    if (isSameOptionValue(m_value, m_stored))
        return;
    m_stored = m_value;
    if constexpr (std::is_floating_point_v<Value>)
        getOptionsForWrite()->writeProfileString(modifySection, m_key, AString::format("%.15lg", m_value));
    else
        getOptionsForWrite()->writeProfileInt(modifySection, m_key, m_value);
}

template <class Value>
bool ModifyOption<Value>::isDefault() const
{
    return std::abs(static_cast<double>(m_value) - static_cast<double>(m_default)) <= optionTolerance;
}

template <class Value>
void ModifyOption<Value>::readProfile()
{
    if constexpr (std::is_floating_point_v<Value>)
        m_value = getOptions()->getProfileString(modifySection, m_key).toDouble().value_or(m_default);
    else
        m_value = static_cast<Value>(getOptions()->getProfileInt(modifySection, m_key, m_default));
    m_stored = m_value;
}

// These match the extern declarations in the header. Another value type needs a line in both
// places.
template class ModifyOption<bool>;
template class ModifyOption<int>;
template class ModifyOption<double>;

} // namespace tlv
