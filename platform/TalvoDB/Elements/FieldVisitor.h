#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Text/AString.h"
#include "TalvoDB/Elements/ModelFormat.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace tlv {

/// What it means for an element to hold the id of another, the target. Every link but `Foreign` is indexed, and is
/// cleared when the target is deleted and the holder stays.
enum class Link : std::uint8_t {
    Reference = 0,                      ///< merely names the target
    DiesWith = 1,                       ///< the holder is deleted with the target
    Follows = 2,                        ///< the holder is regenerated and redrawn when the target changes
    Affects = 4,                        ///< the target is regenerated and redrawn when the holder changes
    Owns = 8,                           ///< the target is deleted with the holder
    Foreign = 16,                       ///< the id is not one of this document's
    Parent = DiesWith | Follows,        ///< a tag's element, a wall's level
    Host = DiesWith | Follows | Affects ///< a door's wall
};

constexpr Link operator|(Link a, Link b)
{
    return static_cast<Link>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool hasLink(Link link, Link wanted)
{
    return (static_cast<unsigned>(link) & static_cast<unsigned>(wanted)) == static_cast<unsigned>(wanted);
}

/// Whether a field that holds `id` names an element of the document. Built-in things have negative ids.
constexpr bool isLinkTo(ElementId id, Link link)
{
    return id.value() >= 0 && !hasLink(link, Link::Foreign);
}

/// Walks the fields of an object. A class lists its fields once, in `visitFields`; saving, loading, the undo copy,
/// comparison, dumps and the dependency graph are each a visitor over that list.
///
/// A field is a bool, integer, enumeration, double, string or id; an `Arr`, `Set`, `Map`, pair or optional of fields;
/// or a type with a member `visitFields(FieldVisitor&)` or a free `visitFields(FieldVisitor&, T&)`, as those of
/// "GeometryFields.h" have.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    /// Whether the visit assigns to the fields. A class that caches what it derives from them drops the cache then.
    virtual bool isLoading() const { return false; }

    /// The version of the fields that the visit reads or writes.
    virtual ModelFormat format() const { return currentModelFormat; }
    /// Whether the fields that `version` added are there to visit.
    bool since(ModelFormat version) const { return format() >= version; }

    /// States what sound fields satisfy; a file that breaks it is refused.
    virtual void require(bool /*condition*/, const char* /*what*/) {}

    void operator()(const char* name, bool& value) { visitBool(name, value); }
    void operator()(const char* name, double& value) { visitDouble(name, value); }
    void operator()(const char* name, AString& value) { visitString(name, value); }
    void operator()(const char* name, ElementId& id, Link link = Link::Reference) { visitId(name, id, link); }
    void operator()(const char* name, Arr<ElementId>& ids, Link link = Link::Reference) { visitIds(name, ids, link); }
    void operator()(const char* name, Set<ElementId>& ids, Link link = Link::Reference);

    /// An enumeration whose values run from zero to `last`.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void operator()(const char* name, Enum& value, Enum last)
    {
        (*this)(name, value);
        require(value >= Enum{} && value <= last, name);
    }

    template <class T>
    void operator()(const char* name, T& value)
    {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            auto wide = static_cast<std::int64_t>(value);
            visitInteger(name, wide);
            value = static_cast<T>(wide);
            require(static_cast<std::int64_t>(value) == wide, name);
        } else {
            enter(name);
            visitParts(value);
            leave();
        }
    }

protected:
    virtual void visitBool(const char* /*name*/, bool& /*value*/) {}
    virtual void visitInteger(const char* /*name*/, std::int64_t& /*value*/) {}
    virtual void visitDouble(const char* /*name*/, double& /*value*/) {}
    virtual void visitString(const char* /*name*/, AString& /*value*/) {}
    virtual void visitId(const char* /*name*/, ElementId& /*id*/, Link /*link*/) {}
    virtual void visitIds(const char* name, Arr<ElementId>& ids, Link link);
    virtual void visitCount(std::size_t& /*count*/) {}

    /// Bracket the parts of a compound field.
    virtual void enter(const char* /*name*/) {}
    virtual void leave() {}

private:
    template <class T>
    void visitParts(T& value)
    {
        if constexpr (requires { value.visitFields(*this); })
            value.visitFields(*this);
        else
            visitFields(*this, value);
    }

    template <class A, class B>
    void visitParts(std::pair<A, B>& pair)
    {
        (*this)("key", pair.first);
        (*this)("value", pair.second);
    }

    template <class T>
    void visitParts(std::optional<T>& value)
    {
        bool present = value.has_value();
        visitBool("present", present);
        if (!present)
            value.reset();
        else
            (*this)("value", value ? *value : value.emplace());
    }

    template <class T>
    void visitParts(Arr<T>& items)
    {
        std::size_t count = items.size();
        visitCount(count);
        // Grown item by item, so that a false count runs out of data before it runs out of memory.
        for (std::size_t i = 0; i < count; ++i)
            (*this)("", i < items.size() ? items[i] : items.emplace_back());
        items.resize(count);
    }

    template <class T>
    void visitParts(Set<T>& items)
    {
        Arr<T> list(items.begin(), items.end());
        visitParts(list);
        if (isLoading())
            items = Set<T>(list.begin(), list.end());
    }

    template <class Key, class Value>
    void visitParts(Map<Key, Value>& items)
    {
        Arr<std::pair<Key, Value>> list(items.begin(), items.end());
        visitParts(list);
        if (!isLoading())
            return;
        items = Map<Key, Value>(list.begin(), list.end());
        if constexpr (std::same_as<Key, ElementId>)
            items.erase(ElementId()); // the entries of deleted elements
    }
};

/// GUIDs travel in files as their text; a file whose text is no GUID is refused.
void visitGuidField(FieldVisitor& visit, const char* name, GUIDvalue& guid);

} // namespace tlv
