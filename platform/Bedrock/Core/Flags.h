/*
 * Lets enumerations serve as sets of bits without casts at the point of use. The generated
 * operators turn their operands into integers with `toNumber`, compute, and cast the result back.
 * An enumeration has these operators only where the macro was applied to it, while `hasAny` and
 * `hasAll` accept any enumeration.
 */
#pragma once

#include <type_traits>

/// Gives an enumeration of bits the operators | & ^ ~ and their assignments. Use it at namespace scope.
#define TLV_FLAG_OPERATORS(Bits)                                                                                       \
    TLV_FLAG_OPERATOR(Bits, |, |=)                                                                                     \
    TLV_FLAG_OPERATOR(Bits, &, &=)                                                                                     \
    TLV_FLAG_OPERATOR(Bits, ^, ^=)                                                                                     \
    [[maybe_unused]] constexpr Bits operator~(Bits a)                                                                  \
    {                                                                                                                  \
        return static_cast<Bits>(~::tlv::toNumber(a));                                                                 \
    }                                                                                                                  \
    static_assert(std::is_enum_v<Bits>)

// Makes one binary operator and its assignment form. The cast back is needed because an integer
// does not convert to an enumeration by itself. The assignment uses the operator defined just
// before it, so their order matters.
#define TLV_FLAG_OPERATOR(Bits, op, assign)                                                                            \
    [[maybe_unused]] constexpr Bits operator op(Bits a, Bits b)                                                        \
    {                                                                                                                  \
        return static_cast<Bits>(::tlv::toNumber(a) op ::tlv::toNumber(b));                                            \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Bits& operator assign(Bits& a, Bits b)                                                  \
    {                                                                                                                  \
        return a = a op b;                                                                                             \
    }

namespace tlv {

/// The number behind an enumerator.
template <class Enumeration>
constexpr auto toNumber(Enumeration value)
{
    return static_cast<std::underlying_type_t<Enumeration>>(value);
}

// True if at least one bit of `mask` is set: word 0b0110 and mask 0b0011 share 0b0010. An empty
// mask gives false.
template <class Bits>
constexpr bool hasAny(Bits word, Bits mask)
{
    return (toNumber(word) & toNumber(mask)) != 0;
}

// Needs every bit of `mask`: the same 0b0110 and 0b0011 give false, as 0b0010 is not the whole
// mask. An empty mask gives true.
template <class Bits>
constexpr bool hasAll(Bits word, Bits mask)
{
    return (toNumber(word) & toNumber(mask)) == toNumber(mask);
}

} // namespace tlv
