/*
 * Holds the steps that view tools share: saving temporary view changes, selecting viewers,
 * shifting or centring the crop region, and running a transaction around such work. The functions
 * that own a transaction open it with startViewTransaction() and end it with
 * regenerateAndCommit(), which regenerates before it commits. The default 3D view is a special
 * case on saving: it takes a name from the user, and a new default view takes its place.
 */
#include "ViewChanges.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalData.h"
#include "DynViewModeTraits.h"
#include "ShellMFC/Dialogs/NameDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView3d.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {

namespace {

const AString recenterTransaction = registerTransaction("ViewUI_1");
const AString saveViewTransaction = registerTransaction("ViewUI_3");

const JournalDirective<bool> select3dViewOnCreation{"Select3dViewOnCreation", "1.506"};

constexpr int cropAxes[] = {BoundedSpace::horizontalAxis, BoundedSpace::verticalAxis};

AString firstFree3dViewName(const DBView& view)
{
    const AString base = AString::loadString(ResourceId("String_Talvo_3dOrthoName"));
    // Tries numbers from 1 upwards and takes the first gap: with 1, 2 and 4 in use, the name ends
    // in 3.
    for (int number = 1;; ++number) {
        if (AString candidate = AString::format("%s %d", base, number); !view.isDuplicateName(candidate))
            return candidate;
    }
}

std::optional<AString> askNewViewName(const DBView& view)
{
    AString candidate = firstFree3dViewName(view);
    for (;;) {
        NameDialog dialog(ResourceId("String_Talvo_New3dView"), candidate);
        if (dialog.doModal() != ButtonId::Ok)
            return std::nullopt;
        // Keeps what was typed, so that after a refusal the dialog opens again with the user's own
        // name and not with the first suggestion.
        candidate = dialog.name();
        // The view's present name is tested separately, because keeping it would leave the view as
        // the default one.
        if (!view.isDuplicateName(candidate) && candidate != view.getName())
            return candidate;
        stdMessageBox("TaskDialog_Duplicate_Name");
    }
}

bool giveDefaultViewItsOwnName(ADocument& document, DBView& view)
{
    const std::optional<AString> name = askNewViewName(view);
    if (!name)
        return false;
    if (FYI::filePlayingIsOlderThan("1.506"))
        selectViewerForOldJournal(*view.getViewer(), false);

    // The rename must come first. While this view is still the default, getOrCreateDefault() would
    // find it instead of creating another.
    view.setName(*name);
    const ElementId newDefault = DBView3d::getOrCreateDefault(document).getId();
    if (select3dViewOnCreation.isInForce())
        putViewerInModScope(&document, newDefault);
    return true;
}

} // namespace

void saveTempViewChanges(ADocument* document, DBView* view, bool ownTransaction)
{
    fatalAssert(document && view && view->getViewer());
    // With `ownTransaction` false this stays unstarted, and nothing is regenerated or committed
    // here. That is then left to the caller, whose transaction has to cover the changes.
    Transaction transaction;
    if (ownTransaction)
        startViewTransaction(transaction, TransactionIdentity(saveViewTransaction), *document,
                             ResourceId("IDS_SAVE_VIEW_CHANGES"));

    // If the user cancels the name dialog, this returns before anything is saved or committed.
    if (view == DBView3d::findDefault(*document) && !giveDefaultViewItsOwnName(*document, *view))
        return;
    view->saveTempViewChanges();
    if (ownTransaction)
        regenerateAndCommit(transaction, "saveTempViewChanges");
}

void putViewerInModScope(ADocument* document, const ElementId& viewId)
{
    fatalAssert(document);
    const DBView* view = document->getElement<DBView>(viewId);
    // A missing view or viewer is quietly passed over, whereas a null document is fatal.
    if (!view || !view->getViewer())
        return;
    ModScope* scope = ModScopeUtil::getModScope(document);
    scope->addSelected(view->getViewer()->getId());
    scope->updateTempElements({}, nullptr, RestrictTempElemCreation::Default);
}

// With `select` false, viewers are only taken out of the selection. With true, this one is then
// added, so it ends up as the only selected viewer.
void selectViewerForOldJournal(const Viewer& viewer, bool select)
{
    const DBView* view = viewer.getDBView();
    if (!view)
        return;
    ADocument& document = *view->getDocument();
    ModScope& scope = *ModScopeUtil::getModScope(&document);
    const auto updateTempElements = [&] {
        scope.updateTempElements(view->getId(), nullptr, RestrictTempElemCreation::Default);
    };

    // Drops the picks whose element is a Viewer and keeps the others. The temporary elements are
    // updated only if a pick was removed.
    if (scope.removePicksIf([&](const Pick& pick) { return document.getElement<Viewer>(pick.getElementId()); }))
        updateTempElements();
    if (select) {
        scope.addSelected(viewer.getId());
        updateTempElements();
    }
    document.updateAllViews();
}

void recenterBoundary(DBView* view)
{
    if (!view)
        return;
    fatalAssert(view->getDocument() && view->getViewer());
    ADocument& document = *view->getDocument();
    Transaction transaction;
    startViewTransaction(transaction, TransactionIdentity(recenterTransaction), document,
                         traitsOf(DynViewMode::ViewRecenter).undoName);
    centerCropRegion(*view->getViewer());
    regenerateAndCommit(transaction, "recenterBoundary");
    document.updateAllViews();
}

void centerCropRegion(Viewer& viewer)
{
    using enum BoundedSpace::Side;
    // A copy, so the changes below have no effect until setBoundedSpace() hands it back.
    BoundedSpace space = viewer.getBoundedSpace();
    for (const int axis : cropAxes) {
        // Worked out before either bound is written, as it needs both old offsets. Bounds of -2
        // and 6 give half = 4 and become -4 and 4: the size of 8 stays and the middle moves to 0.
        const double half = (space.getBoundOffset(axis, High) - space.getBoundOffset(axis, Low)) / 2;
        space.setBoundOffset(axis, High, half);
        space.setBoundOffset(axis, Low, -half);
    }
    viewer.setBoundedSpace(space);
}

void slideCropRegion(Viewer& viewer, const XYZ& by)
{
    BoundedSpace space = viewer.getBoundedSpace();
    for (const int axis : cropAxes) {
        // Both bounds of an axis get the same vector, so the region shifts and is not resized.
        space.moveBound(axis, BoundedSpace::Side::High, by);
        space.moveBound(axis, BoundedSpace::Side::Low, by);
    }
    viewer.setBoundedSpace(space);
}

bool isOuterTransactionPending(const ADocument& document)
{
    // In failure mode the answer is false even if a transaction is pending.
    return document.getUndoMgr().isaNonEmptyTransactionPending() && !document.isInFailureMode();
}

void startViewTransaction(Transaction& transaction, TransactionIdentity identity, ADocument& document,
                          TransactionName name)
{
    transaction.start(std::move(identity), &document, std::move(name));
    // Set here so that every transaction started through this function keeps the selection when it
    // ends.
    transaction.setEndOptions({.keepSelection = true});
}

bool regenerateAndCommit(Transaction& transaction, const char* caller)
{
    // A transaction that was not started gives the same false as a failure, so a caller that must
    // tell them apart has to ask hasStarted() beforehand, as PanViewEditor does.
    if (!transaction.hasStarted())
        return false;
    if (transaction.getDocument()->regenerate(RegenerateOptions(caller)) == Err::Success)
        return transaction.commit() == TransactionStatus::Committed;
    // Ends the transaction here, so that after a failed regeneration the caller is not left with
    // an open one.
    transaction.rollBack();
    return false;
}

} // namespace tlv
