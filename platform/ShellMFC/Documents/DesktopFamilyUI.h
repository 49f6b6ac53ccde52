#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/Err.h"
#include "Bedrock/Files/FilePath.h"
#include "TalvoDB/Document/ProjectRef.h"

namespace tlv {

class ADocument;

namespace DesktopFamilyUI {

/// Writes a family that the project holds back out as a family file at `target`: a family document with a copy of
/// each of its types, written as any model file is. Asks nothing; what goes wrong is written to the journal.
Err saveLoadedFamily(ADocument& document, ElementId family, const FilePath& target);

/// Opens a loaded family of the project for editing: a new family document named for it, with a copy of each of its
/// types and its parameters, in a window of its own. When one was opened for that family already and is still open,
/// its window comes to the front instead. `hidden` opens no window. An empty reference when the project has no such
/// family.
ProjectRef editLoadedFamily(ADocument& document, ElementId family, bool hidden);

} // namespace DesktopFamilyUI
} // namespace tlv
