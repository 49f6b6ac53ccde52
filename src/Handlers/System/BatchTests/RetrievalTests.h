#pragma once

#include "Bedrock/Text/AString.h"
#include "StoreDB/DocTemplateSpec.h"

namespace tlv {

class ProjectRef;

/// Tests one file of a folder-tree run.
class Tester {
public:
    virtual void run(const AString& path) = 0;
    virtual ~Tester() = default;
};

/// Asks for a model, opens it for the user, regenerates it, opens every view and, on request, exports drawings.
void runRetrievalTest(bool lite);

/// Regenerates everything as a retrieval test does.
void regenAllForTest(const ProjectRef& project, bool lite, bool afterOpening);

/// "*.<suffix>" of the kind.
AString filePatternOf(DocumentKind kind);

/// Asks for a folder and runs the tester on every file below it that matches a pattern.
void chooseFolderAndRunTreeTest(const Arr<AString>& patterns, Tester& tester);

/// The folder-tree engine. Takes the trailing separators off `folder`.
void runFamilyRetrievalTest(const Arr<AString>& patterns, Tester& tester, AString& folder);

/// Retrieves every family file below the folder, without a dialog.
void testFamilyRetrievalInFolder(const AString& folder);

/// The testers of the folder-tree commands.
enum class TreeTest { Retrieval, ProjectTemplateRegenAll, FamilyTemplateRegenAll };
void runTreeTestCommand(DocumentKind kind, TreeTest test);

} // namespace tlv
