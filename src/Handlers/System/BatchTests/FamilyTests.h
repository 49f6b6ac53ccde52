#pragma once

#include "Bedrock/Core/Err.h"
#include "Bedrock/Text/AString.h"
#include "TalvoDB/Document/ProjectRef.h"

namespace tlv {

class FamilyBase;

/// How the family load test runs.
struct FamilyRunSettings {
    bool save = false;     ///< each loaded family is saved back to a file of the result folder
    bool catalogs = false; ///< each family is loaded through its type catalog
    UnitSystem units = UnitSystem::Metric;
    AString root;
};

/// Asks for the unit system and a folder, then runs `testLoadSaveFamilies`.
void chooseFolderAndTestFamilies(bool save, bool catalogs);

/// Loads every family file below the root into a fresh project of its own, one after another.
void testLoadSaveFamilies(FamilyRunSettings settings);

ProjectRef createProjectForFamilyTest(DocumentKind kind, UnitSystem units);

/// The document's families, in id order.
Arr<FamilyBase*> collectFamilies(ADocument& document);

/// Saves every family of the document that can be saved to the result folder, after asking.
void saveAllFamilies(ADocument& document);

/// Opens and closes every template, family and project below the folder.
void openAllFilesBelowFolder(const AString& folder);
ProjectRef openFileByExtension(const AString& path);
ProjectRef openTestFile(const AString& path, DocumentKind kind);

/// The name of a family as the name of a file: separators become underscores, and "." and ".." are no names, nor
/// is an empty one; those give nothing.
std::optional<AString> familyFileName(const AString& familyName);

} // namespace tlv
