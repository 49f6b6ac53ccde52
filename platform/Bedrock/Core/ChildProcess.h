#pragma once

#include "Bedrock/Core/Expected.h"

#include <functional>
#include <string>

namespace tlv {

/// Why a copy of the process made no answer.
struct ChildFailure {
    enum class Kind {
        NotStarted, ///< no copy could be made
        Crashed,    ///< it was ended by a signal
        Failed,     ///< it ended otherwise without an answer
    };
    Kind kind;
    std::string detail; ///< The system's reason or the signal's name; empty for `Failed`.
};

/// Runs `work` in a copy of this process and answers the bytes that it made, or why there are none. A library that
/// trusts what it reads can then crash on a damaged file without taking the program and its unsaved work with it.
/// The copy has this thread alone: `work` must not wait for locks that other threads may hold, nor for them.
Expected<std::string, ChildFailure> runInChildProcess(const std::function<std::string()>& work);

} // namespace tlv
