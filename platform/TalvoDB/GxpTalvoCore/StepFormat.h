#pragma once

#include "TalvoDB/GxpTalvoCore/ExchangeFormats.h"

namespace tlv::gxp {

/// Reads a STEP file (".step", ".stp", or gzipped ".stpz"): one object for each solid, lengths in metres.
ExchangeResult<ExchangeModel> readStep(const std::string& path);

} // namespace tlv::gxp
