#pragma once

#include <string>
#include <string_view>

namespace tlv {

class ADocument;

// The history of a document: which episodes changed each element, and what is left of the deleted ones. A document
// that is not shared keeps its episodes here too; a local copy keeps them with the rest of its worksharing state.

/// Empty for a document without history.
std::string writeHistoryStream(const ADocument& document);
/// Throws `MalformedData`. Reads after the local copy's stream, whose history it leaves alone.
void readHistoryStream(std::string_view bytes, ADocument& document);

/// The stream of the model file that holds it.
inline constexpr const char* historyStreamName = "History";

} // namespace tlv
