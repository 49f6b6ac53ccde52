#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/Err.h"
#include "Bedrock/Files/FilePath.h"

namespace tlv {

class ADocument;
class FamilyBase;

/// The names of the types that a catalog may bring; null for all of them.
using FamilyTypeTable = Set<AString>;

namespace FamilyFileUtils {

/// Moves a file that failed a test out of the tree below `root` into `failureFolder`, in the same folder below it as
/// it had below the root, so that files of one name from different folders stay apart. Replaces nothing: false when
/// a file is there already, the file is not below the root, or it cannot be moved.
bool moveBadFilesOut(const FilePath& file, const FilePath& root, const FilePath& failureFolder);

/// The type catalog that goes with a family file: "Door.txt" for "Door.tqf".
FilePath famFileName2TextCatalogName(const FilePath& familyFile);

/// Takes the types of a catalog into the family: a type of the same name gets the catalog's values, when
/// `updateExisting`, and any other that `types` lists is a new copy of the family's first type. The catalog is a UTF-8
/// table, its cells separated by commas; a first line names the family's parameters with their units after a first cell
/// that heads the type names, and every further line is a type:
///
///     Type,Width (mm),Height (mm)
///     Door 900,900,2100
///
/// The whole catalog is read and checked before anything changes, and then changes the family in one transaction of
/// its own. `BadInput` for a catalog that cannot be read or does not fit the family: `reason` then names its line and
/// what is wrong, and unless `silent` the journal says so too.
Err readTypesFromTextCatalog(ADocument& document, ElementId family, const FilePath& path, bool silent,
                             bool updateExisting, const FamilyTypeTable* types, AString* reason = nullptr);

/// Writes the family's types, with their values of its named parameters, as a catalog that
/// `readTypesFromTextCatalog` reads; `familyName` is kept for the journal. Lengths are written in millimetres, or in
/// inches for a document shown in imperial units. `Failure` when the file cannot be written, with `reason`.
Err writeTypesToTextCatalog(const ADocument& document, const FamilyBase& family, const FilePath& path,
                            const AString& familyName, AString* reason = nullptr);

} // namespace FamilyFileUtils
} // namespace tlv
