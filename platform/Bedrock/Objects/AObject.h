#pragma once

#include <type_traits>

/// Gives a class derived from `AObject` its run-time class record. Members that follow it are private.
#define TLV_RUNTIME_CLASS(Class, Base)                                                                                 \
public:                                                                                                                \
    static constexpr ::tlv::ARuntimeClass s_runtimeClass{#Class, &Base::s_runtimeClass};                               \
    static constexpr const ::tlv::ARuntimeClass* s_GetARunTimeClass()                                                  \
    {                                                                                                                  \
        return &s_runtimeClass;                                                                                        \
    }                                                                                                                  \
    using RuntimeClassOwner = Class;                                                                                   \
                                                                                                                       \
protected:                                                                                                             \
    const ::tlv::ARuntimeClass* getRuntimeClass_() const override                                                      \
    {                                                                                                                  \
        return &s_runtimeClass;                                                                                        \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    static_assert(true)

namespace tlv {

/// A class as a value: the key by which handlers and helpers are attached to model classes from outside.
/// There is one record a class, so records compare by address. They are constants, usable at any time.
class ARuntimeClass {
public:
    constexpr ARuntimeClass(const char* name, const ARuntimeClass* base) : m_name(name), m_base(base) {}
    ARuntimeClass(const ARuntimeClass&) = delete;

    constexpr const char* GetDebugName() const { return m_name; }

    /// Null for `AObject`.
    constexpr const ARuntimeClass* getBaseClass() const { return m_base; }

    /// Whether this is `other` or derives from it.
    bool isDerivedFrom(const ARuntimeClass* other) const;

private:
    const char* m_name;
    const ARuntimeClass* m_base;
};

/// Root of the classes that know their run-time class.
class AObject {
public:
    using RuntimeClassOwner = AObject;
    static constexpr ARuntimeClass s_runtimeClass{"AObject", nullptr};
    static constexpr const ARuntimeClass* s_GetARunTimeClass() { return &s_runtimeClass; }

    virtual ~AObject();

    const ARuntimeClass* getRuntimeClass() const { return getRuntimeClass_(); }
    const char* getClassName() const { return getRuntimeClass()->GetDebugName(); }
    bool isKindOf(const ARuntimeClass* other) const { return getRuntimeClass()->isDerivedFrom(other); }

protected:
    AObject() = default;
    AObject(const AObject&) = default;
    AObject& operator=(const AObject&) = default;

    virtual const ARuntimeClass* getRuntimeClass_() const { return &s_runtimeClass; }
};

/// Whether `object` exists and is a `T`.
template <class T>
bool isKind(const AObject* object)
{
    static_assert(std::is_same_v<typename T::RuntimeClassOwner, std::remove_const_t<T>>, "T has no record of its own");
    return object && object->isKindOf(T::s_GetARunTimeClass());
}

/// `object` as a `T`; null when it is null or something else.
template <class T>
T* kindCast(AObject* object)
{
    return isKind<T>(object) ? static_cast<T*>(object) : nullptr;
}

template <class T>
const T* kindCast(const AObject* object)
{
    return isKind<T>(object) ? static_cast<const T*>(object) : nullptr;
}

} // namespace tlv
