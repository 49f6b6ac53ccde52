#include "RetrievalTests.h"

#include "BatchFileUtils.h"
#include "BatchTestFramework.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/LogSummary.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Journal/ManageLogging.h"
#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "RetrievalExport.h"
#include "ShellMFC/Application/ManageMessageHooks.h"
#include "ShellMFC/Dialogs/WaitCursorScope.h"
#include "ShellMFC/Documents/DesktopPromptFileName.h"
#include "ShellMFC/Documents/ManageViewDocTemplates.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/RegenAll.h"
#include "TalvoDB/Document/BatchSupport.h"
#include "TalvoDB/Document/DocumentLoadStoreOptions.h"
#include "TalvoDB/Failures/FailureMessage.h"

namespace tlv {
namespace {

/// Opens the file and retrieves it.
class ProjRetrievalTester final : public Tester {
public:
    void run(const AString& path) override
    {
        if (skipIfOpenInSession(path))
            return;
        ProjectRef project;
        project.acceptToOwn(ManageDocOpen::specialOpenDocumentFile(ManageDocOpen::findBestDocTemplateSpec(path), path,
                                                                   {}, true, false, UnitSystem::Imperial));
        ManageLogging::flushComments();
        if (!project.isValidProject()) {
            FYI::reportError("cannot open project file " + path, JournalErrorSeverity::Severe);
            return;
        }
        regenAllForTest(project, false, false);
        openAllViews(project.get());
    }
};

/// Makes a new document of a kind from the file as its template, and regenerates it.
class TemplateRegenAllInsignificanceTester final : public Tester {
public:
    TemplateRegenAllInsignificanceTester(DocumentKind kind, const char* failure) : m_kind(kind), m_failure(failure) {}

    void run(const AString& path) override
    {
        if (skipIfOpenInSession(path))
            return;
        ProjectRef project;
        project.acceptToOwn(ManageDocOpen::specialOpenDocumentFile(DocTemplateSpec(m_kind), {}, path, true, false,
                                                                   UnitSystem::Imperial));
        ManageLogging::flushComments();
        if (!project.isValidProject()) {
            FYI::reportError(m_failure + path, JournalErrorSeverity::Severe);
            return;
        }
        RegenAllOptions insignificance;
        insignificance.set(RegenAllOptions::ExpectNoChange).set(RegenAllOptions::QuietWarnings);
        TrustedRegenAllCommon::regenAllCommon(project, insignificance);
    }

private:
    DocumentKind m_kind;
    AString m_failure;
};

constexpr const char* failureFolderSuffix = "-FamRetrievalFAILED";

} // namespace

AString filePatternOf(DocumentKind kind)
{
    return "*." + DocTemplateSpec(kind).getStdSuffix();
}

void regenAllForTest(const ProjectRef& project, bool lite, bool afterOpening)
{
    RegenAllOptions retrieval;
    retrieval.set(RegenAllOptions::Lite, lite)
        .set(RegenAllOptions::UpdateViews, afterOpening)
        .set(RegenAllOptions::JournalCount);
    TrustedRegenAllCommon::regenAllCommon(project, retrieval);
    if (DebugModes::TestMemUseByHelpersOnLoad.isSet() && project.isValidProject())
        testMemUseByHelpersOnLoad(project.get(), "after regen all no backups", true);
}

void runRetrievalTest(bool lite)
{
    bool detach = false;
    const std::optional<ModelPath> chosen = DesktopPromptFileName::promptForOpen(OpenFolder::Models, {}, &detach);
    if (!chosen)
        return;
    if (!chosen->isEmpty() && !chosen->isFilePath())
        dbgWarn("Server path not expected");
    if (chosen->getPath().empty()) {
        dbgWarn("Empty path not expected");
        return;
    }
    Owner<ForceWaitScope> forceWait = makeForceWaitScope();
    DocumentLoadStoreOptions options = getLoadStoreOptions_();
    if (detach)
        options.detachFromCentral = DetachFromCentral::Detach;
    const auto detaching = temporarilySetLoadStoreOptions_(options);
    ProjectRef project;
    {
        const DeferErrorAndWarningPosting deferred;
        project = DesktopPromptFileName::openDocumentFileForUI(*chosen);
    }
    if (!project.isValidProject())
        return;
    ManageLogging::flushComments();
    {
        const WaitCursorScope waiting;
        project->getDocFailure().postDeferredErrorsAndWarnings();
    }
    regenAllForTest(project, lite, true);
    openAllViews(project.get());
    forceWait.reset();
    if (DebugModes::DebugTestRetrievalExport.isSet())
        exportRetrievalViews(project.get());
}

void chooseFolderAndRunTreeTest(const Arr<AString>& patterns, Tester& tester)
{
    AString folder = askForFolder();
    if (!folder.empty())
        runFamilyRetrievalTest(patterns, tester, folder);
}

void runFamilyRetrievalTest(const Arr<AString>& patterns, Tester& tester, AString& folder)
{
    const ManageViewDocTemplates::KeepStartPageAway keepStartPageAway;
    folder = FileUtil::withoutTrailingSeparators(folder);
    Arr<FilePath> files;
    for (const AString& pattern : patterns)
        FileUtil::listFilesRecursively(folder, pattern, files);

    BatchFailures failures(folder, folder + failureFolderSuffix);
    int warningDelta = 0;
    {
        // The summary's message box comes after, and is journaled, so that a replay can answer it.
        const ManageJournals::Mute mute;
        const WaitCursorScope waiting;
        const NewProgressNotifierScopeWithoutRangeWithEmptyLabel progress;
        const Owner<WarningsHiddenScope> hidden = tempDisableAllWarningsKeepDumping(failures.areCounted());
        const int start = accessDBG_WARNING().getValue();
        for (std::size_t index = 0; index < files.size(); ++index) {
            const AString path = files[index].asAString();
            batchComment(AString::format("testretrieval %s", path));
            const int before = accessDBG_WARNING().getValue();
            tester.run(path);
            if (accessDBG_WARNING().getValue() > before && failures.areCounted())
                failures.fail(files, index);
            ManageMessageHooks::waitUntilAllEventsAreProcessed("testretrieval");
        }
        warningDelta = accessDBG_WARNING().getValue() - start;
    }
    if (files.empty())
        FYI::reportError("no proper files found in " + folder, JournalErrorSeverity::Severe);
    failures.report(files, warningDelta);
}

void testFamilyRetrievalInFolder(const AString& folder)
{
    ProjRetrievalTester tester;
    AString copy = folder;
    runFamilyRetrievalTest({filePatternOf(DocumentKind::Family)}, tester, copy);
}

void runTreeTestCommand(DocumentKind kind, TreeTest test)
{
    ProjRetrievalTester retrieval;
    TemplateRegenAllInsignificanceTester projectTemplates(DocumentKind::Project,
                                                          "Can't create project document with template : ");
    TemplateRegenAllInsignificanceTester familyTemplates(DocumentKind::Family,
                                                         "Can't create family document with template : ");
    Tester* testers[] = {&retrieval, &projectTemplates, &familyTemplates};
    chooseFolderAndRunTreeTest({filePatternOf(kind)}, *testers[static_cast<int>(test)]);
}

} // namespace tlv
