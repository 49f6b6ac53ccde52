#pragma once

namespace tlv {

/// The result of an operation that can fail. The numbers are seen by add-ins and never change.
enum class Err : int {
    Success = 0,
    Failure = 1,
    BadInput = 5,
    NotApplicable = 7,
    NoHandler = 11,
    Pending = 42,
    ContextMismatch = 61,
    UnknownParameter = 73,
    Disabled = 95,
};

constexpr bool succeeded(Err err)
{
    return err == Err::Success;
}

constexpr bool failed(Err err)
{
    return err != Err::Success;
}

} // namespace tlv
