#pragma once

#include <memory>

namespace tlv {

/// Base of the objects that a `ProxyLink` can follow. A copy is a new object that no link leads to.
class ReferenceableClass {
public:
    virtual ~ReferenceableClass() = default;

protected:
    ReferenceableClass() = default;
    ReferenceableClass(const ReferenceableClass&) {}
    ReferenceableClass& operator=(const ReferenceableClass&) { return *this; }

    /// Nulls every link now, for a destructor that calls out while the object is half gone.
    void breakLinks() { m_lifetime.reset(); }

private:
    template <class>
    friend class ProxyLink;

    std::weak_ptr<const void> lifetime() const;

    mutable std::shared_ptr<const void> m_lifetime;
};

/// A pointer that does not own its object and turns null when the object is destroyed.
template <class T>
class ProxyLink {
public:
    ProxyLink() = default;
    ProxyLink(std::nullptr_t) {}
    ProxyLink(T* object) : m_object(object)
    {
        if (const ReferenceableClass* referenceable = object)
            m_lifetime = referenceable->lifetime();
    }

    T* get() const { return m_lifetime.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* object) const { return get() == object; }

    void reset() { m_lifetime.reset(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_lifetime;
};

} // namespace tlv
