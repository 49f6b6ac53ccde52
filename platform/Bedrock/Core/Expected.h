#pragma once

#include "Bedrock/Core/Err.h"

#include <tl/expected.hpp>

namespace tlv {

/// A value, or the reason why there is none: `return Unexpected(Err::BadInput);`
template <class T, class Error = Err>
using Expected = tl::expected<T, Error>;

template <class Error>
using Unexpected = tl::unexpected<Error>;

} // namespace tlv
