#pragma once

#include "Bedrock/Text/AString.h"

namespace tlv {

/// The stable name of a parameter group, a parameter or a category, by which add-ins and dumps know it. Empty for
/// none.
class VauntTypeId {
public:
    VauntTypeId() = default;
    explicit VauntTypeId(AString typeId) : m_typeId(std::move(typeId)) {}

    const AString& getTypeId() const { return m_typeId; }
    auto operator<=>(const VauntTypeId&) const = default;

private:
    AString m_typeId;
};

} // namespace tlv
