#pragma once

#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Text/AString.h"

namespace tlv::GSystem {

/// The date and time that a drawing written now carries: the clock's, in UTC, or a constant one while a
/// `setUseConstantDateTimeStamp` scope lives, so that drawings of one model written at different times compare equal.
AString dateTimeStamp();

/// Makes the stamp constant for its lifetime, and then restores what was before.
class [[nodiscard]] ConstantDateTimeStamp : NonCopyable {
public:
    ConstantDateTimeStamp();
    ~ConstantDateTimeStamp();

private:
    bool m_wasConstant;
};

inline ConstantDateTimeStamp setUseConstantDateTimeStamp()
{
    return {};
}

} // namespace tlv::GSystem
