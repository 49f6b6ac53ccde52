#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Files/FilePath.h"
#include "TalvoDB/Families/FamilyShape.h"

namespace tlv {

class ADocument;

/// Sizes in millimetres.
struct FamilyFixture {
    ElementId category;
    FamilyForm form;
    const char* typeName;
    double width, depth, height;
};

/// Gives an empty family document its one type, with a plan and a 3D view to show it.
void buildFamilyFile(ADocument& document, const FamilyFixture& family);

/// Writes a tree of files for the batch tests below `folder`:
///
///     projects/      the house, a small lattice, a truncated copy of the house, and SHED.TLX named in capitals
///     families/      Desk (with a type catalog), Chair (with a garbled one), Flush Door twice in two subfolders,
///                    and a family file that is not a model at all
///     templates/     a project template of each suffix and a family template
///
/// False, with the reason on the standard error stream, when a file cannot be written.
bool writeBatchFixtures(const FilePath& folder);

/// Writes a source tree for the context-name scan below `folder`: source/ with sources that break each of its rules
/// once, and regression/coverage/ with a model file, which may not lie there.
bool writeSourceTreeFixture(const FilePath& folder);

} // namespace tlv
