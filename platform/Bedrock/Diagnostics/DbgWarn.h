#pragma once

#include "Bedrock/Text/AString.h"

#include <source_location>

namespace tlv {

enum class DbgWarnSeverity : int { Info = 5, Warn = 8, Error = 10, Fatal = 15 };

/// Reports a broken expectation to the developer and, unless it is fatal, returns so that the caller can recover.
/// Mistakes of the user and bad files are not debug warnings.
void dbgWarn(const AString& message, DbgWarnSeverity severity = DbgWarnSeverity::Warn,
             std::source_location where = std::source_location::current());

/// Ends the process with "Assertion failed: line %d of %s".
[[noreturn]] void dbgCrash(std::source_location where = std::source_location::current());

/// For an invariant without which going on would do harm. Checked in every build.
inline void fatalAssert(bool holds, std::source_location where = std::source_location::current())
{
    if (!holds) [[unlikely]]
        dbgCrash(where);
}

/// The file of `where` from its layer on, such as "TalvoUI/Commands/ACommandRouter.cpp".
std::string_view sourceFileName(const std::source_location& where);

} // namespace tlv
