#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/NonCopyable.h"

namespace tlv {

class ARuntimeClass;

/// A virtual operation added to a class from outside it. Each family of slots derives from this class and keeps
/// one registrar; a slot serves one run-time class for as long as it lives.
class DetachedVirtualSlot : NonCopyable {
public:
    enum class Lookup {
        Exact,     ///< A slot serves its own class only.
        Inherited, ///< A slot also serves derived classes that have none nearer.
    };

    /// The slots of one family. Keep it as a function-local static, so that it outlives them.
    class StaticRegistrar : NonCopyable {
    public:
        StaticRegistrar(const char* familyName, Lookup lookup) : m_familyName(familyName), m_lookup(lookup) {}

    private:
        friend DetachedVirtualSlot;

        const char* m_familyName;
        Lookup m_lookup;
        HashMap<const ARuntimeClass*, DetachedVirtualSlot*> m_slots;
    };

    /// The slot that serves the class; null when there is none, and for no class.
    static DetachedVirtualSlot* get(const ARuntimeClass* runtimeClass, const StaticRegistrar& registrar);

protected:
    /// A second slot for the same class raises a debug warning and stays out.
    DetachedVirtualSlot(StaticRegistrar& registrar, const ARuntimeClass* runtimeClass);
    virtual ~DetachedVirtualSlot();

private:
    StaticRegistrar& m_registrar;
    const ARuntimeClass* m_class;
};

} // namespace tlv
