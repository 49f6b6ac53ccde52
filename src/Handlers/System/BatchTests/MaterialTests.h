#pragma once

#include "Bedrock/Text/AString.h"

namespace tlv {

/// The material tests over a folder tree: each walks the projects, families, family templates and project templates
/// below the folder that the tester chooses, and writes its log into that folder.
enum class MaterialTest {
    Upgrade,          ///< renames, classes and describes by MaterialUpgrade.txt of the installation folder
    CheckIn,          ///< sets classes and rendering assets by MaterialUpgrade2.txt of the chosen folder
    StructuralAssets, ///< assigns property sets by MaterialUpgrade3.txt and a chosen library
    RemoveComments,   ///< deletes "(system)" materials and strips the comments of UMRemoveComments.txt
    WriteInformation, ///< lists the materials in MaterialInformation.log, in the form of MaterialUpgrade2.txt
};

void runMaterialTest(MaterialTest test);

/// One column of a table line as the tables read it: trimmed, and without the double quotes around it.
AString materialTableValue(const AString& column);

} // namespace tlv
