#pragma once

#include "TalvoDB/Elements/ModelFormat.h"

#include <string>
#include <string_view>

namespace tlv {

class ADocument;

// The model as bytes: the document's settings, the next free id, the names of the classes in use, and then for each
// element in ascending order its id, the index of its class and its fields.

/// Throws `MalformedData` instead of writing what could not be read back.
std::string writeModelStream(const ADocument& document);

/// Fills an empty document from fields of the given version. Throws `MalformedData` for any count, index, number or
/// id that cannot be right.
void readModelStream(std::string_view bytes, ADocument& document, ModelFormat format = currentModelFormat);

} // namespace tlv
