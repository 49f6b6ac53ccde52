/*
 * Gives the batch tests their shared parts: the debug modes that steer them, the folder question,
 * journal comments, and the counting and summing up of failed files. A run creates a
 * `BatchFailures`, calls `fail` for each bad file and `report` once at the end, which hands its
 * lists to `reportBatchFailures`. Failures are kept as indices, so both calls must get the same
 * unchanged file list. The entries at the end start whole runs on a given folder and wrap them in
 * `PublicEntry`.
 */
#include "BatchTestFramework.h"

#include "Bedrock/Api/PublicEntry.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Files/TextFile.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Journal/FYI.h"
#include "FamilyTests.h"
#include "RetrievalTests.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "StoreDB/Families/FamilyFileUtils.h"
#include "TalvoDB/Document/TalvoApplication.h"

namespace tlv {

using DebugModes::Category;

DebugModes::DebugMode DebugModes::UseNewKRZHBQForRetrievalTests{"UseNewKRZHBQForRetrievalTests", Category::Testing,
                                                                "Make retrieval tests run under new hbq|krz export"};
DebugModes::DebugMode DebugModes::SkipAllWarningsWhenRunBatch{
    "SkipAllWarningsWhenRunBatch", Category::Behaviour,
    "Skip all warnings when run family batch tool: Load-Save families... and Fam Retrieval"};
DebugModes::DebugMode DebugModes::PreventOverridingFilesWithTheSameName{
    "PreventOverridingFilesWithTheSameName", Category::Behaviour,
    "Append a prefix before saving the family if the file already exists"};
DebugModes::DebugMode DebugModes::TestMemUseByHelpersOnLoad{"TestMemUseByHelpersOnLoad", Category::Testing, ""};

AString askForFolder()
{
    ADirSelectDlg dialog;
    if (dialog.doModal() != ButtonId::Ok)
        return {};
    return FileUtil::withoutTrailingSeparators(dialog.getPath());
}

void batchComment(const AString& text)
{
    FYI::fyiComment(text);
}

bool skipIfOpenInSession(const AString& path)
{
    // The path is made canonical first, so that another spelling of the same file is matched too.
    if (!TalvoApplication::get().findDocument(ModelPath(FileUtil::canonicalPath(path))))
        return false;
    batchComment(AString::format("%s is open in this session, and is left alone", path));
    return true;
}

// The debug mode is read once, here; switching it during a run does not change whether this run
// counts failures.
BatchFailures::BatchFailures(FilePath root, FilePath failureFolder)
    : m_root(std::move(root)),
      m_failureFolder(std::move(failureFolder)),
      m_counted(DebugModes::SkipAllWarningsWhenRunBatch.isSet())
{
    // Uses the member, since the parameter of nearly the same name has been moved from by now.
    if (m_counted)
        FileUtil::createDirectory(m_failureFolder);
}

void BatchFailures::fail(const Arr<FilePath>& files, std::size_t index)
{
    // Recorded before the move is tried, so a file that cannot be moved is in both lists. `files`
    // keeps the path from before the move, and that is the path the summary shows.
    m_failed.push_back(index);
    if (!FamilyFileUtils::moveBadFilesOut(files[index], m_root, m_failureFolder))
        m_notMoved.push_back(index);
}

void BatchFailures::report(const Arr<FilePath>& files, int warningDelta) const
{
    if (m_counted)
        reportBatchFailures(m_failureFolder, files, m_failed, m_notMoved, warningDelta);
}

void reportBatchFailures(const FilePath& failureFolder, const Arr<FilePath>& files, const Arr<std::size_t>& failed,
                         const Arr<std::size_t>& notMoved, int warningDelta)
{
    // Without a failed file there is no log, no message box and no word on `warningDelta` either.
    if (failed.empty())
        return;
    AString message = AString::formatRes(ResourceId("String_Talvo_MOutOfNFamsFailed", 9267),
                                         static_cast<int>(failed.size()), static_cast<int>(files.size())) +
                      "\n\n";
    FileUtil::TextFile log;
    const FilePath logPath =
        FilePath(FileUtil::withoutTrailingSeparators(failureFolder.asAString())) / FilePath("fail_summary.log");
    // When the log cannot be opened, the summary still goes to the journal and the message box.
    if (log.open(logPath, FileUtil::TextFile::Access::Write))
        log.writeLine(message);

    // Headings go to the journal alone, while the paths go to the journal and the log.
    const auto list = [&](const char* heading, int number, const Arr<std::size_t>& indices) {
        batchComment(AString::loadString(ResourceId(heading, number)));
        for (const std::size_t index : indices) {
            batchComment(files[index].asAString());
            if (log.isOpen())
                log.writeLine(files[index].asAString());
        }
    };
    list("String_Talvo_FailedFamsFollow", 9266, failed);
    if (!notMoved.empty()) {
        // Added after the log got its copy of the message, so this count shows only in the message
        // box.
        message +=
            AString::formatRes(ResourceId("String_Talvo_NFamsFailedFailed", 9274), static_cast<int>(notMoved.size())) +
            "\n\n";
        list("String_Talvo_FailedFailedFamsFollow", 9275, notMoved);
    }
    stdMessageBoxAsIs(message, MessageStyle::Information);
    if (warningDelta != 0) {
        dbgWarn(AString::format("There were %d DBG_WARNs, ERRORs, or INFOs. Please search the the journal file for "
                                "DBG_ and file issues accordingly! ",
                                warningDelta));
    }
}

bool DocTestHandlersUtil::famRetrival(const AString& folder)
{
    return PublicEntry().filtered([&] { return famRetrival_(folder); });
}

bool DocTestHandlersUtil::loadSave(const AString& folder)
{
    return PublicEntry().filtered([&] { return loadSave_(folder); });
}

bool DocTestHandlersUtil::famRetrival_(const AString& folder)
{
    testFamilyRetrievalInFolder(folder);
    return true;
}

bool DocTestHandlersUtil::loadSave_(const AString& folder)
{
    const AString root = folder;
    // The settings are fixed here, where `chooseFolderAndTestFamilies` would ask for them: metric
    // units, no catalogs, and each loaded family saved.
    testLoadSaveFamilies({.save = true, .catalogs = false, .units = UnitSystem::Metric, .root = root});
    return true;
}

} // namespace tlv
