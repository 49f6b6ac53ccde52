/*
 * Names the standard containers used across the program and adds small helpers for lookup and
 * hashing. An `Owner` is the sole owner of its object, so an `OwnerArr` can be moved but not
 * copied.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tlv {

template <class T>
using Arr = std::vector<T>;
template <class T, class Less = std::less<T>>
using Set = std::set<T, Less>;
template <class Key, class T, class Less = std::less<Key>>
using Map = std::map<Key, T, Less>;
template <class T, class Hash = std::hash<T>>
using HashSet = std::unordered_set<T, Hash>;
template <class Key, class T, class Hash = std::hash<Key>>
using HashMap = std::unordered_map<Key, T, Hash>;
template <class T>
using Owner = std::unique_ptr<T>;
template <class T>
using OwnerArr = std::vector<Owner<T>>;

/// The value stored under `key`, or null.
template <class AnyMap, class Key>
auto* findValue(AnyMap& map, const Key& key)
{
    // Uses `find` because `operator[]` would insert a missing key. The pointer leads into the map
    // and is valid until that entry is erased.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// Whether a short sequence holds `value`; linear.
template <class Sequence, class T>
constexpr bool contains(const Sequence& sequence, const T& value)
{
    for (const auto& item : sequence) {
        if (item == value)
            return true;
    }
    return false;
}

/// Folds `value` into a running hash.
constexpr std::size_t hashCombine(std::size_t seed, std::size_t value)
{
    // The constant makes even a zero count: folding 0 into 0 gives 0x9e3779b97f4a7c15. The result
    // depends on the order of folding.
    constexpr std::size_t goldenRatio = 0x9e3779b97f4a7c15;
    return seed ^ (value + goldenRatio + (seed << 6) + (seed >> 2));
}

} // namespace tlv
