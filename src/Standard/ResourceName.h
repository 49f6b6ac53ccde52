#pragma once

#include <cstddef>

namespace tlv {

/// A string literal as a template argument, so that one template makes the plain function of each simple hook.
template <std::size_t size>
struct ResourceName {
    consteval ResourceName(const char (&literal)[size])
    {
        for (std::size_t i = 0; i < size; ++i)
            name[i] = literal[i];
    }

    char name[size]{};
};

} // namespace tlv
