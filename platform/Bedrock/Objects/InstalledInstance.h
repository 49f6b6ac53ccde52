#pragma once

#include "Bedrock/Core/NonCopyable.h"

#include <utility>

namespace tlv {

/// Base of an interface that a higher layer implements for a lower one. An implementation is the instance for as long
/// as it lives, and then gives the place back to the one before it.
template <class Interface>
class InstalledInstance : NonCopyable {
public:
    /// Null while there is no implementation.
    static Interface* getInstance() { return static_cast<Interface*>(s_instance); }

protected:
    InstalledInstance() : m_previous(std::exchange(s_instance, this)) {}
    virtual ~InstalledInstance() { s_instance = m_previous; }

private:
    static inline constinit InstalledInstance* s_instance = nullptr;
    InstalledInstance* m_previous;
};

} // namespace tlv
