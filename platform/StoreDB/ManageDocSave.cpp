/*
 * Saving for the user runs as a chain of gates in `doSaveDocumentFile`: the target gets a fitting
 * extension, replacing a file is cleared, an unfinished edit is ended, and then the file is
 * written. A refusal at any gate ends the save with false. The document learns its new path, saved
 * mark and place in the recent files after the write has succeeded, so a failed write leaves these
 * alone.
 */
#include "ManageDocSave.h"

#include "Bedrock/Core/ScopeExit.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/FYI.h"
#include "DocTemplateSpec.h"
#include "ModelFile.h"
#include "RecentFiles.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Document/DocumentLoadStoreOptions.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Hooks/PromptEvents.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Worksharing/ElementHistory.h"
#include "Worksharing/LocalCopy.h"

namespace tlv {
namespace {

// The two tests are separate because an edit mode can be active while no transaction with changes
// is pending, and the other way round.
bool hasUnfinishedEdit(const ADocument& document)
{
    return document.getUndoMgr().isaNonEmptyTransactionPending() || EditModeMgr::inEditMode(&document);
}

void cancelEditModes(ADocument& document)
{
    Transaction transaction(TransactionIdentity(), &document, ResourceId("Store_CancelEditMode"));
    // Each is looked for anew, as abandoning one mode deletes its manager and what dies with it.
    for (const ElementId id : document.idsOf<EditModeMgr>()) {
        if (EditModeMgr* manager = document.getElement<EditModeMgr>(id); manager && manager->isEditing())
            manager->abandonEditing();
    }
    transaction.commit();
}

/// A file only ever holds a state that the undo history knows.
bool settleUnfinishedEdit(ADocument& document)
{
    if (!hasUnfinishedEdit(document))
        return true;
    ConfirmCantSaveInEditMode question;
    question.raise();
    // Without the user's consent nothing has been cancelled yet, so the edit can simply go on.
    if (!question.confirmed)
        return false;
    // The event comes first: its listeners end the transactions they hold open before
    // `cancelEditModes` starts one of its own.
    AbandonEditingEvent(&document).raise();
    cancelEditModes(document);
    // Listeners may not have ended everything, so the state is asked again instead of being
    // assumed.
    if (!hasUnfinishedEdit(document))
        return true;
    UIHook::reportStdMessageOrLog(AString::loadString(ResourceId("Store_EditNotEnded")));
    return false;
}

// A suffix that does not fit is kept and the own one is added behind it: `a.txt` becomes `a.txt.`
// plus the standard suffix. Only family against non-family counts as a misfit, so a project may
// take the extension of a project template.
FilePath withFittingExtension(const ADocument& document, const FilePath& target)
{
    const DocTemplateSpec own(document.getKind());
    const std::optional<DocTemplateSpec> claimed = DocTemplateSpec::ofPath(target);
    const bool fits = claimed && claimed->isFamily() == own.isFamily();
    return fits ? target : FilePath(target.asAString() + "." + own.getStdSuffix());
}

// A file open in another document is refused outright. The document's own file is replaced without
// a question, and so is any file in an unattended run.
bool mayReplace(const ADocument& document, const FilePath& path)
{
    const ADocument* owner = TalvoApplication::get().findDocument(ModelPath(path));
    if (owner && owner != &document) {
        UIHook::reportStdMessageOrLog(AString::formatRes(ResourceId("Store_TargetIsOpen"), path.asAString()));
        return false;
    }
    return owner || !FileUtil::fileExists(path) || isUnattendedLoadOrStore() ||
           UIHook::askQueryOverwrite(path.asAString()) == ButtonId::Yes;
}

bool writeForUser(const ADocument& document, const FilePath& path)
{
    for (;;) {
        const Stored<void> saved = saveModel(document, path);
        if (saved)
            return true;
        FYI::fyiComment(saved.error().message);
        // Only a file that cannot be written is worth another try, since the user can free it or
        // its folder meanwhile. Other failures would come back unchanged and are reported once.
        if (saved.error().error != StoreError::CannotWrite) {
            UIHook::reportStdMessageOrLog(saved.error().message);
            return false;
        }
        if (!UIHook::confirmCantCreateFile(path.asAString()))
            return false;
    }
}

} // namespace

bool ManageDocSave::doSaveDocumentFile(ADocument& document, const FilePath& target)
{
    const FilePath named = withFittingExtension(document, target);
    const FilePath path = FileUtil::canonicalPath(named);
    // The question about replacing comes before the edit is settled, so that refusing it does not
    // cost the user the unfinished edit.
    if (!mayReplace(document, path) || !settleUnfinishedEdit(document))
        return false;

    ScopeExit restoreKind([&document, kind = document.getKind()] { document.setKind(kind); });
    // The kind is set before writing because the header takes it from the document. `ofPath` has a
    // value here, as `withFittingExtension` returns either a recognised extension or one it added
    // itself.
    document.setKind(DocTemplateSpec::ofPath(named)->kind());
    // Each save is a version of a document of its own; a shared one has the versions of its central model.
    if (!findLocalCopy(document))
        endLocalEpisode(document);
    if (!writeForUser(document, path))
        return false;
    // From here on the new kind is final; on the earlier return the guard puts the old one back.
    restoreKind.dismiss();

    document.setSavePath(ModelPath(path));
    document.getUndoMgr().markSaved();
    if (!isUnattendedLoadOrStore())
        RecentFiles::add(path);
    // Raised last, so that listeners find the new path and the saved mark in place.
    DocumentSaved(&document).raise();
    return true;
}

} // namespace tlv
