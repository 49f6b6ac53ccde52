/*
 * Compares class records by address up the base chain; a null `other` matches none.
 */
#include "AObject.h"

namespace tlv {

bool ARuntimeClass::isDerivedFrom(const ARuntimeClass* other) const
{
    for (const ARuntimeClass* level = this; level; level = level->m_base) {
        if (level == other)
            return true;
    }
    return false;
}

AObject::~AObject() = default;

} // namespace tlv
