/*
 * Runs the tests that load, save, open and close whole folder trees of families. The load test
 * goes through `FamilyLoadRun`: its constructor sets up the result folder, then `run` lists the
 * files and gives each to `testFile`, which loads it into a new project and may pass it on to
 * `save`. Failures of loading go to `BatchFailures`; failures of saving are only reported in the
 * journal. `saveAllFamilies` works on an open document instead and shares the result folder and
 * the naming rule. The open-close test picks the document kind from the file ending.
 */
#include "FamilyTests.h"

#include "BatchFileUtils.h"
#include "BatchTestFramework.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/LogSummary.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Journal/BlockTimer.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Journal/ManageLogging.h"
#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "Bedrock/Resources/CommandIds.h"
#include "RetrievalTests.h"
#include "ShellMFC/Application/MainWindowInfo.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Documents/DesktopFamilyUI.h"
#include "ShellMFC/Documents/ManageViewDocTemplates.h"
#include "StoreDB/Families/FamilyTypeCatalog.h"
#include "StoreDB/Families/ManageDocLoadFamily.h"
#include "StoreDB/ManageDocOpen.h"
#include "TalvoDB/Families/FamilyBase.h"
#include "TalvoDB/Transactions/Transaction.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr const char* resultFolderName = "fam_save";
constexpr const char* loadSaveFailureSuffix = "-LoadSaveFAILED";
constexpr int metricButton = ButtonId::Choice2;
// The commit results that make a load count as failed. A status of 0, or one with other bits
// alone, passes.
constexpr int uncleanCommit = CommitFlags::TurnedIntoRollback | CommitFlags::FailuresResolved |
                              CommitFlags::DeletedElements | CommitFlags::DeletedSelected;

/// The last four characters of a path choose how the open-close test opens it; letter case counts.
struct OpenedKind {
    const char* ending;
    DocumentKind kind;
};

// An ending needs a row here and a pattern in `openClosePatterns`: with the pattern alone, the
// files are found but `openFileByExtension` turns them down.
constexpr OpenedKind openedKinds[] = {
    {".ttx", DocumentKind::ProjectTemplate}, {".tgx", DocumentKind::ProjectTemplate}, {".tlx", DocumentKind::Project},
    {".tqt", DocumentKind::Family},          {".tqf", DocumentKind::Family},
};

constexpr const char* openClosePatterns[] = {"*.ttx", "*.tqt", "*.tqf", "*.tlx", "*.tgx"};

void reportSaveFailure(const AString& target)
{
    batchComment("Save family failed: " + target);
    FYI::reportError("Save family failed: " + target, JournalErrorSeverity::Error);
}

void saveFamilyTo(ADocument& document, ElementId family, const AString& target)
{
    if (failed(DesktopFamilyUI::saveLoadedFamily(document, family, target)))
        reportSaveFailure(target);
    else
        batchComment("Save family was ok");
}

/// One run of the family load test.
class FamilyLoadRun {
public:
    // The tester may choose the last run's result folder as the root. The rotation then renames
    // it, say from "fam_save_last" to "fam_save_0001", and `root` must follow, or `run` would list
    // the new, empty folder.
    explicit FamilyLoadRun(FamilyRunSettings settings) : m_settings(std::move(settings))
    {
        if (m_settings.save)
            rotateResultFolder(m_resultFolder, resultFolderName, &m_settings.root);
    }

    void run()
    {
        // The suffix is joined to the root's own name, so "/work/fams" gets
        // "/work/fams-LoadSaveFAILED" beside it. Files moved there are outside the tree that is
        // listed.
        BatchFailures failures(m_settings.root, m_settings.root + loadSaveFailureSuffix);
        Arr<FilePath> files;
        FileUtil::listFilesRecursively(m_settings.root, filePatternOf(DocumentKind::Family), files);
        int warningDelta = 0;
        {
            // The summary's message box comes after, and is journaled, so that a replay can answer it.
            const ManageJournals::Mute mute;
            // These guards last until the block ends, so they cover each load and are gone before
            // the summary is shown.
            const ManageViewDocTemplates::KeepStartPageAway keepStartPageAway;
            const BlockTimersDisabled quietTimers;
            const Owner<WarningsHiddenScope> hidden = tempDisableAllWarningsKeepDumping(failures.areCounted());
            const int start = accessDBG_WARNING().getValue();
            for (std::size_t index = 0; index < files.size(); ++index) {
                if (!testFile(files[index], failures.areCounted()))
                    countFailure(failures, files, index);
            }
            // Taken over the whole loop, so it also holds warnings from files that did not fail.
            warningDelta = accessDBG_WARNING().getValue() - start;
        }
        // An empty tree is an error in the journal, as a mistyped folder would otherwise look like
        // a run without failures.
        if (files.empty())
            FYI::reportError("no family files found in " + m_settings.root, JournalErrorSeverity::Severe);
        failures.report(files, warningDelta);
    }

private:
    void countFailure(BatchFailures& failures, const Arr<FilePath>& files, std::size_t index)
    {
        // The journal error is written in either mode; the file is moved and listed only when
        // failures are counted.
        FYI::reportError("load family failed on file " + files[index].asAString(), JournalErrorSeverity::Severe);
        if (failures.areCounted())
            failures.fail(files, index);
    }

    /// False when the family failed; a family that is skipped or saved badly has not.
    bool testFile(const FilePath& path, bool countWarnings)
    {
        // The project is declared before the transaction, so on each way out the transaction is
        // destroyed first, while its document is still there.
        const ProjectRef project = createProjectForFamilyTest(DocumentKind::Project, m_settings.units);
        if (!project.isValidProject()) {
            FYI::reportError("load family failed on file " + path.asAString() + ": no project to load it into",
                             JournalErrorSeverity::Severe);
            // True here means "not counted as failed": the family itself was not tried, so it must
            // not be moved out of the tree.
            return true;
        }
        FileOpenFamilyData catalog;
        if (m_settings.catalogs) {
            const Err read = catalog.initFileOpenFamilyTypesData(project.get(), path);
            // Three cases end without a load and without a failure: no catalog applies, the
            // catalog cannot be read, or it has no rows. Only the unreadable one is reported as an
            // error.
            if (read == Err::NotApplicable)
                return true;
            if (failed(read)) {
                FYI::reportError("Failed to read type catalog for family " + path.asAString(),
                                 JournalErrorSeverity::Severe);
                return true;
            }
            if (catalog.getDataValues().empty())
                return true;
            batchComment(AString::format("test load %d types from catalog of family %s",
                                         static_cast<int>(catalog.getDataValues().size()), path.asAString()));
        } else {
            batchComment(AString::format("test load family of %s", path.asAString()));
        }
        ManageLogging::flushComments();

        ADocument& document = *project.get();
        // Holds the address of `catalog`, which must therefore outlive the load. It is built in
        // both cases but handed over only when catalogs are tested.
        const LoadFamAuxData aux(&catalog, false);
        ElementId family;
        bool ok = true;
        Transaction transaction(TransactionIdentity(), &document, Cmd::TestLoadFamilies);
        const int before = accessDBG_WARNING().getValue();
        const Err loaded =
            ManageDocLoadFamily::loadFamilyDocument(document, path, &family, m_settings.catalogs ? &aux : nullptr, {});
        // While warnings count, a load that succeeds but raises the warning counter is a failure
        // as well. The comment then shows the code of a successful load.
        if (failed(loaded) || (countWarnings && accessDBG_WARNING().getValue() > before)) {
            batchComment(AString::format("Error:loadFamilyDocument=%d", static_cast<int>(loaded)));
            ok = false;
        }
        int status = 0;
        // Committed even when the load has failed, so that the journal gets both the load error
        // and the commit status.
        transaction.commitDeprecated(&status);
        if (status & uncleanCommit) {
            batchComment(AString::format("status from EndOrAbortUndoTransaction=%d", status));
            ok = false;
        }
        // Checked apart from `ok`, because a document can be in failure mode although the load and
        // the commit gave no error.
        if (document.isInFailureMode()) {
            batchComment("document is in failure mode");
            return false;
        }
        if (!ok)
            return false;
        batchComment("Load family was ok");
        // The outcome of the save does not change the answer: the family has loaded, and that is
        // what this test counts.
        if (m_settings.save)
            save(document, family, path);
        return true;
    }

    void save(ADocument& document, ElementId familyId, const FilePath& source)
    {
        const FamilyBase* family = document.getElement<FamilyBase>(familyId);
        // A family that is not found and a name that cannot be a file name end alike, with a save
        // failure under the source path.
        const std::optional<AString> name = family ? familyFileName(family->getName()) : std::nullopt;
        if (!name) {
            reportSaveFailure(source.asAString());
            return;
        }
        const FileUtil::PathParts parts = FileUtil::Split(source);
        FilePath folder = m_resultFolder;
        // With the mode set, the tree is mirrored: for root "/fams", the file "/fams/doors/a.tqf"
        // is saved below "doors" in the result folder. Otherwise all families go straight into the
        // result folder, whatever subfolder they came from.
        if (DebugModes::SkipAllWarningsWhenRunBatch.isSet()) {
            // Cutting by length works only because the files were listed from this same `root`,
            // after it had followed the rotation.
            AString relative = parts.folder.asAString().mid(m_settings.root.length());
            while (relative.startsWith("/") || relative.startsWith("\\"))
                relative = relative.mid(1);
            folder = FilePath(m_resultFolder) / FilePath(relative);
            // `second` is true the first time a folder turns up, so each one is created once; the
            // set ignores letter case.
            if (m_createdFolders.insert(folder.asAString()).second)
                FileUtil::createDirectory(folder);
        }
        AString target = FileUtil::unsplit(folder, *name, parts.extension).asAString();
        batchComment(AString::format("Test save family of %s", target));
        // Two subfolders may hold families of one name. With the mode set, the second "door.tqf"
        // becomes "door(1).tqf" instead of replacing the first.
        if (DebugModes::PreventOverridingFilesWithTheSameName.isSet())
            renameExistingFile(target);
        saveFamilyTo(document, familyId, target);
    }

    FamilyRunSettings m_settings;
    AString m_resultFolder;
    Set<AString, LessNoCase> m_createdFolders;
};

} // namespace

std::optional<AString> familyFileName(const AString& familyName)
{
    // "Doors/Wide" becomes "Doors_Wide". Separators are replaced before the checks, so "/" turns
    // into the valid name "_". Blanks around a name are kept, but a name of blanks alone gives
    // nothing.
    const AString name = familyName.replaced("/", "_").replaced("\\", "_");
    if (name.trimmed().empty() || name == "." || name == "..")
        return std::nullopt;
    return name;
}

void chooseFolderAndTestFamilies(bool save, bool catalogs)
{
    // Any answer other than the metric button, closing the dialog included, means imperial; only
    // the folder question can call the test off.
    const UnitSystem units = ATaskDialog::show("TaskDialog_Undefined_System_Of_Measurement") == metricButton
                                 ? UnitSystem::Metric
                                 : UnitSystem::Imperial;
    const AString folder = askForFolder();
    if (!folder.empty())
        testLoadSaveFamilies({.save = save, .catalogs = catalogs, .units = units, .root = folder});
}

void testLoadSaveFamilies(FamilyRunSettings settings)
{
    FamilyLoadRun(std::move(settings)).run();
}

ProjectRef createProjectForFamilyTest(DocumentKind kind, UnitSystem units)
{
    // The two panes stay hidden while the project is opened, and the guards give them back on
    // return.
    const auto browserHidden = getMainWindowInfo().tempSetProjectBrowserHidden();
    const auto paletteHidden = getMainWindowInfo().tempSetPropertiesPaletteHidden();
    ProjectRef project;
    project.acceptToOwn(ManageDocOpen::specialOpenDocumentFile(DocTemplateSpec(kind), {}, {}, false, true, units));
    return project;
}

Arr<FamilyBase*> collectFamilies(ADocument& document)
{
    Arr<FamilyBase*> families;
    for (const ElementId id : document.idsOf<FamilyBase>())
        families.push_back(document.getElement<FamilyBase>(id));
    return families;
}

void saveAllFamilies(ADocument& document)
{
    if (stdMessageBox(ResourceId("String_Talvo_WillSaveAllFams", 8397), MessageStyle::OkCancel) != ButtonId::Ok)
        return;
    AString resultFolder;
    rotateResultFolder(resultFolder, resultFolderName, nullptr);
    const NewProgressNotifierScopeWithoutRangeWithEmptyLabel progress;
    // The families are collected first, so the loop runs over a fixed list while saving works on
    // the document.
    for (FamilyBase* family : collectFamilies(document)) {
        family->dbgWarnIfNotLoadedFamily();
        if (!family->isSavable() || family->getName().empty())
            continue;
        const std::optional<AString> name = familyFileName(family->getName());
        // The raw name stands in only for the failure message: without a valid file name nothing
        // is saved.
        const AString target = FileUtil::unsplit(resultFolder, name.value_or(family->getName()), "tqf").asAString();
        batchComment(AString::format("Test save family of %s", target));
        if (name)
            saveFamilyTo(document, family->getId(), target);
        else
            reportSaveFailure(target);
    }
}

void openAllFilesBelowFolder(const AString& folder)
{
    const ManageViewDocTemplates::KeepStartPageAway keepStartPageAway;
    // Works through one pattern after another, so each kind of file gets its own count in the
    // journal.
    for (const char* pattern : openClosePatterns) {
        Arr<FilePath> files;
        FileUtil::listFilesRecursively(folder, pattern, files);
        batchComment(AString::format("Found %d files matching pattern %s", static_cast<int>(files.size()), pattern));
        for (const FilePath& file : files) {
            batchComment(AString::format("Opening file %s ...", file.asAString()));
            if (skipIfOpenInSession(file.asAString()))
                continue;
            ProjectRef project = openFileByExtension(file.asAString());
            ManageDocOpen::closeDocumentFile(project);
        }
    }
}

ProjectRef openFileByExtension(const AString& path)
{
    // "Door.tqf" has 8 characters, so the ending is what follows from position 4, ".tqf". A path
    // shorter than four characters is compared whole. "Door.TQF" matches no row and gives an empty
    // project with a warning.
    const AString ending = path.length() >= 4 ? path.mid(path.length() - 4) : path;
    const auto* opened = std::ranges::find_if(openedKinds, [&](const OpenedKind& row) { return ending == row.ending; });
    if (opened == std::end(openedKinds)) {
        dbgWarn("Your file path is weird, it should end in '.ttx', '.tlx', '.tqt', '.tqf'. '.tgx'");
        return {};
    }
    return openTestFile(path, opened->kind);
}

ProjectRef openTestFile(const AString& path, DocumentKind kind)
{
    ProjectRef project;
    project.acceptToOwn(
        ManageDocOpen::specialOpenDocumentFile(DocTemplateSpec(kind), {}, path, true, false, UnitSystem::Imperial));
    // The failure is reported here, but the invalid project is still returned, so the caller has
    // to check it before use.
    if (!project.isValidProject())
        FYI::reportError("cannot open file " + path, JournalErrorSeverity::Severe);
    return project;
}

} // namespace tlv
