/*
 * Checks that the program and its models are still sound, and ends the process at the first fault.
 * From its construction on, Oracles listens for warnings and for new documents, whose first
 * snapshots it keeps for checkUndoingEverything. checkState looks at the journal's errors and at
 * each open document, while the two other checks compare whole models as snapshot text.
 */
#include "Oracles.h"

#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TestModel/ModelFixture.h"

#include <algorithm>
#include <cstdio>

namespace tlv {
namespace {

std::string lineAround(const std::string& text, std::size_t position)
{
    // In "ab\ncd\nef", position 4 finds the line break at 2, starts at 3 and gives "cd". Position
    // 0 is set apart because 0 - 1 would wrap round and search the whole text. With no break
    // before, npos + 1 is 0, and with none after, substr stops at the end.
    const std::size_t start = position == 0 ? 0 : text.rfind('\n', position - 1) + 1;
    return text.substr(start, text.find('\n', position) - start);
}

void checkSelection(ADocument& document)
{
    const Selection* selection = ModScopeProjectionDB::getInstance()->getSelection(&document);
    for (const Pick& pick : selection ? selection->getPicks() : Arr<Pick>()) {
        if (!document.isElementValid(pick.getElementId()))
            reportFault("The selection names the missing element " + std::to_string(pick.getElementId().value()));
    }
}

void checkTransactions(const ADocument& document)
{
    const ManageEditing& editing = ManageEditing::instance();
    // A tool may keep a transaction open while it runs, but only in the active document. In the
    // others an open one is a fault at any time.
    const bool runsATool = &document == editing.getActiveDocument() && !editing.isIdle();
    const UndoMgr& history = document.getUndoMgr();
    if (!runsATool && (history.isaTransactionPending() || history.innermostGroup()))
        reportFault("A transaction was left open in " + document.getTitleForDisplay().utf8());
}

/// This is seen before any command could save the document there.
void checkPlace(const ADocument& document, const FilePath& scratch)
{
    const FilePath file = document.getSavePath().asFilePath();
    if (file.empty())
        return;
    // The slash at the end of both keeps a neighbour out: "/a/run2/" does not start with
    // "/a/run/", while a file directly in the folder passes. The scratch path is not resolved
    // here, so it must be given in canonical form.
    const std::string folder = FileUtil::canonicalPath(file).directory().native() + '/';
    if (!folder.starts_with(scratch.native() + '/'))
        reportFault("A document belongs to a file outside the scratch folder: " + file.native());
}

} // namespace

// Never returns, and callers rely on it: they go on to use what they have just found to be good.
// _Exit skips destructors and exit handlers, so nothing more of the program runs after a fault.
void reportFault(const std::string& what)
{
    std::fprintf(stderr, "Fault: %s\n", what.c_str());
    std::_Exit(EXIT_FAILURE);
}

std::string describeOpenModels()
{
    std::string text;
    for (const ADocument* document : TalvoApplication::get().documents())
        text += document->getTitleForDisplay().utf8() + '\n' + modelSnapshot(*document);
    return text;
}

void requireSameModel(const std::string& expected, const std::string& actual, const std::string& what)
{
    if (expected == actual)
        return;
    // The search stops at the end of the shorter text, so a model that only lacks its last lines
    // is reported too.
    const std::size_t position = std::ranges::mismatch(expected, actual).in1 - expected.begin();
    reportFault(what + "\n  expected: " + lineAround(expected, position) +
                "\n  actual:   " + lineAround(actual, position));
}

Oracles::Oracles() : Oracles(FileUtil::currentDirectory()) {}

Oracles::Oracles(FilePath scratch)
    : m_scratch(std::move(scratch)),
      m_warnings([](const DbgWarnInfo& warning) -> bool {
          reportFault(warning.composeWarningMessage(DbgWarnMessageType::OneLine).utf8());
      }),
      m_openings(observe<const DocumentConstructed>([this](const DocumentConstructed& event) {
          // Taken as the document is constructed, before any step in its history. The Oracles must
          // therefore exist before the documents do, as checkUndoingEverything expects an entry
          // for each one it undoes.
          m_firstModels[event.getDocument()] = modelSnapshot(*event.getDocument());
      }))
{
}

void Oracles::checkState() const
{
    // An exception that reached the dispatch is among these.
    for (const JournalError& error : ManageJournals::instance().errors())
        reportFault(error.describe().utf8());
    for (ADocument* document : TalvoApplication::get().documents()) {
        // Noted while the sharing is on, since the document itself no longer tells once it has
        // ended.
        if (document->isWorksharingEnabled())
            m_everWorkshared.insert(document);
        checkSelection(*document);
        checkTransactions(*document);
        checkPlace(*document, m_scratch);
    }
}

void Oracles::checkSavingAndReopening(const FilePath& scratchFile) const
{
    for (const ADocument* document : TalvoApplication::get().documents()) {
        // The model is opened only if the save succeeded, so the error below is that of whichever
        // step failed first.
        const auto reopened = saveModel(*document, scratchFile).and_then([&] { return openModel(scratchFile); });
        if (!reopened)
            reportFault(reopened.error().message.utf8());
        requireSameModel(modelSnapshot(*document), modelSnapshot(**reopened),
                         "Saving and reopening gives another model.");
        // Closed only after the comparison, which reads it, and before the next document is saved
        // to the same file.
        TalvoApplication::get().closeDocument(**reopened);
    }
}

void Oracles::checkUndoingEverything() const
{
    // Undoing in one model may close another that it linked, so each is looked for again before its turn.
    Arr<ProxyLink<ADocument>> documents;
    for (ADocument* document : TalvoApplication::get().documents())
        documents.emplace_back(document);
    for (const ProxyLink<ADocument>& link : documents) {
        ADocument* document = link.get();
        // Making a model workshared is no step of its history, what a synchronise gave back cannot be undone, and
        // ending the sharing cannot be undone either.
        if (!document || document->isWorksharingEnabled() || m_everWorkshared.contains(document))
            continue;
        const std::string last = modelSnapshot(*document);
        UndoMgr& history = document->getUndoMgr();
        // Counted before undoing, so that the redo goes back just as far. With 3 steps, undo(3)
        // must give the first snapshot and redo(3) the last, which leaves the model as it was
        // found.
        const int steps = history.undoCount();
        ManageEditing::instance().runGuarded([&] {
            history.undo(steps);
            requireSameModel(m_firstModels.at(document), modelSnapshot(*document),
                             "Undoing everything does not give the first model.");
            history.redo(steps);
            requireSameModel(last, modelSnapshot(*document), "Redoing everything does not give the last model.");
        });
    }
}

} // namespace tlv
