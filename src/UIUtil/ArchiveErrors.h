#pragma once

#include "Bedrock/Files/ArchiveException.h"

#include <source_location>

namespace tlv {

inline const char* archiveErrorName(Archive::Error code)
{
    return Archive::errorName(code);
}

/// Notes the error as a debug warning for information, and throws it. An unknown code becomes `softwareProblem`.
[[noreturn]] void throwArchiveException(Archive::Error code, const AString& detail = {}, const AString& fileName = {},
                                        std::source_location where = std::source_location::current());

} // namespace tlv
