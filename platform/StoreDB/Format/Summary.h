#pragma once

#include <string>

namespace tlv {

class ADocument;

/// A small XML document that tells other programs what a model holds: its units, categories and types.
std::string summaryXml(const ADocument& document);

} // namespace tlv
