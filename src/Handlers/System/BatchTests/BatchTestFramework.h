#pragma once

#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Files/FilePath.h"
#include "TalvoUI/Commands/ACommandHandler.h"

namespace tlv {

class ADocument;

/// The base of the batch-test commands: developer and quality-assurance commands that check one model or whole folder
/// trees of projects, families and templates. They run without a document unless they say otherwise, also in
/// assembly views, and report in the journal.
class TestHandler : public ACommandHandler {
public:
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
};

namespace DebugModes {

extern DebugMode UseNewKRZHBQForRetrievalTests;
extern DebugMode SkipAllWarningsWhenRunBatch;
extern DebugMode PreventOverridingFilesWithTheSameName;
/// Read by the regenerate-all commands and the retrieval tests.
extern DebugMode TestMemUseByHelpersOnLoad;

} // namespace DebugModes

/// Asks for a folder; without its trailing separators, or empty when the user cancels.
AString askForFolder();

/// A journal comment of a batch test.
void batchComment(const AString& text);

/// A file that the session has open is the user's: a test passes it over, with a comment, and it is no failure.
bool skipIfOpenInSession(const AString& path);

/// The files of a run that failed, and how they are moved out of its tree and summarised. Only while
/// `SkipAllWarningsWhenRunBatch` is set does a run count failures at all.
class BatchFailures {
public:
    /// `failureFolder` is created when failures are to be counted.
    BatchFailures(FilePath root, FilePath failureFolder);

    bool areCounted() const { return m_counted; }

    /// Records the file, by its place in the run's list, and moves it into the failure folder.
    void fail(const Arr<FilePath>& files, std::size_t index);

    /// The summary: a log in the failure folder, the journal and a message box, when any file failed.
    void report(const Arr<FilePath>& files, int warningDelta) const;

private:
    FilePath m_root;
    FilePath m_failureFolder;
    bool m_counted;
    Arr<std::size_t> m_failed;
    Arr<std::size_t> m_notMoved;
};

/// Fills in a failure summary: the failure folder, all files of the run, the indices of those that failed and of
/// those that could not be moved, and how much the warning count grew over the run.
void reportBatchFailures(const FilePath& failureFolder, const Arr<FilePath>& files, const Arr<std::size_t>& failed,
                         const Arr<std::size_t>& notMoved, int warningDelta);

/// Entries for other libraries: each runs a whole test on a folder without any dialog, and answers true.
class DocTestHandlersUtil {
public:
    static bool famRetrival(const AString& folder);
    static bool loadSave(const AString& folder);

    static bool famRetrival_(const AString& folder);
    static bool loadSave_(const AString& folder);
};

} // namespace tlv
