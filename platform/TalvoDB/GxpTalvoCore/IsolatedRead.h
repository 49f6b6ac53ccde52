#pragma once

#include "ExchangeFormats.h"

#include <functional>
#include <string>

namespace tlv::gxp {

/// Reads a file with a library that trusts what it reads, in a copy of this process: a damaged file that crashes the
/// library is refused with a message that names it, and the program goes on. What the library has to say comes back
/// with the model and goes to the journal here.
ExchangeResult<ExchangeModel> readInChildProcess(const std::string& path,
                                                 const std::function<ExchangeResult<ExchangeModel>()>& read);

/// A comment of a reader for the journal. Inside `readInChildProcess` it travels back with the model.
void leaveReaderComment(const std::string& text);

} // namespace tlv::gxp
