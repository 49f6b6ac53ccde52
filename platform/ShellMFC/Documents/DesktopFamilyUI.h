#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/Err.h"
#include "Bedrock/Files/FilePath.h"

namespace tlv {

class ADocument;

namespace DesktopFamilyUI {

/// Writes a family that the project holds back out as a family file at `target`: a family document with a copy of
/// each of its types, written as any model file is. Asks nothing; what goes wrong is written to the journal.
Err saveLoadedFamily(ADocument& document, ElementId family, const FilePath& target);

} // namespace DesktopFamilyUI
} // namespace tlv
