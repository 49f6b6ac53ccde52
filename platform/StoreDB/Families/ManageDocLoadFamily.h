#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/Err.h"
#include "Bedrock/Files/FilePath.h"

namespace tlv {

class ADocument;
class LoadFamAuxData;

/// Brings families from their files into projects.
namespace ManageDocLoadFamily {

/// Reads the family file at `path` into `document`, within the transaction that the caller holds open: a
/// `FamilyBase` named for the file, owning a copy of each of its types, or of the types of the catalog that `aux`
/// carries. Sets `familyId` to the new family. What went wrong is written to the journal, unless `aux` is silent.
///
/// Fails for a file that is missing, damaged or no family, a family without types, one whose name the project has
/// already and a document without an open transaction. `hostFamily` is an existing family
/// whose types the loaded ones join, or invalid.
Err loadFamilyDocument(ADocument& document, const FilePath& path, ElementId* familyId, const LoadFamAuxData* aux,
                       ElementId hostFamily);

} // namespace ManageDocLoadFamily
} // namespace tlv
