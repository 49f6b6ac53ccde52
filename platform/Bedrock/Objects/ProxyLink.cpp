/*
 * Makes the lifetime token only when the first link asks for it.
 */
#include "ProxyLink.h"

namespace tlv {

std::weak_ptr<const void> ReferenceableClass::lifetime() const
{
    if (!m_lifetime)
        m_lifetime = std::make_shared<char>();
    return m_lifetime;
}

} // namespace tlv
