#pragma once

#include "Bedrock/Core/ElementId.h"

namespace tlv {

class ADocument;
class DBView;
class Transaction;
class TransactionName;
class Viewer;
struct TransactionIdentity;
struct XYZ;

/// Makes a view's temporary changes permanent: as an undo step of its own, or else within the caller's transaction.
/// The default 3D view gets a name of its own first, and a fresh default takes its place; if the user declines to name
/// it, nothing is saved.
void saveTempViewChanges(ADocument* document, DBView* view, bool ownTransaction);

/// Adds the viewer of a view to the selection. Any other element is passed over.
void putViewerInModScope(ADocument* document, const ElementId& viewId);

/// Old journals expect the viewer of a view that is being navigated to be selected, and no other.
void selectViewerForOldJournal(const Viewer& viewer, bool select);

/// Makes a view's crop symmetric about its target, as an undo step. Does nothing without a view.
void recenterBoundary(DBView* view);
/// The same within the open transaction.
void centerCropRegion(Viewer& viewer);
/// Needs a transaction.
void slideCropRegion(Viewer& viewer, const XYZ& by);

/// Whether changes that are not the navigation tools' own are waiting to be committed.
bool isOuterTransactionPending(const ADocument& document);
/// Starts a transaction whose rollback leaves the selection alone.
void startViewTransaction(Transaction& transaction, TransactionIdentity identity, ADocument& document,
                          TransactionName name);
/// Commits when the document regenerates, and rolls back otherwise. Answers whether it committed.
bool regenerateAndCommit(Transaction& transaction, const char* caller);

} // namespace tlv
