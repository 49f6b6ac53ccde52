/*
 * Visits a value as a type tag followed by the value itself, so that a visitor that changes the
 * tag decides which alternative is held afterwards.
 */
#include "ParamStorage.h"

#include "TalvoDB/Elements/FieldVisitor.h"

namespace tlv {

void ParamStorage::visitFields(FieldVisitor& visit)
{
    // An alternative already of this type keeps its value; otherwise a blank one replaces it, as
    // std::get would throw on a mismatch.
    const auto visitAs = [&]<class T>(T blank) {
        if (!std::holds_alternative<T>(m_value))
            m_value = std::move(blank);
        visit("", std::get<T>(m_value));
    };

    StorageType stored = type();
    visit("", stored, StorageType::ElementId);
    switch (stored) {
    case StorageType::Integer:
        return visitAs(0);
    case StorageType::Double:
        return visitAs(0.0);
    case StorageType::String:
        return visitAs(AString());
    case StorageType::ElementId:
        return visitAs(ElementId());
    case StorageType::None:
        m_value = {};
    }
}

} // namespace tlv
