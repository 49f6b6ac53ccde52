/*
 * Gathers the warnings of a document from three sources and shows them one after another inside a
 * single transaction. The command is enabled when at least one source has something to show, and
 * running it asks the sources again before it opens each optional list.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Warnings/ADocWarnings.h"
#include "TalvoDB/Warnings/AsyncWarnings.h"
#include "TalvoDB/Warnings/ZevovEruRevorazo.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

const AString reviewWarningsTransaction = registerTransaction("ReviewWarningsHandler_1");

// A null link counts as an empty list, so callers may pass on what a getter returns without a
// check of their own.
template <class List>
bool holdsWarnings(const ProxyLink<List>& list)
{
    return list && !list->isEmpty();
}

/// Lists the document's warnings, then those of single elements and those found beside the user's work, each list
/// that has any in a dialog of its own. What the user deletes there is one undo step.
class ReviewWarningsHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        return !ADocWarnings::of(document).isEmpty() || holdsWarnings(ZevovEruRevorazo::get(document)) ||
               holdsWarnings(AsyncWarnings::settled(document));
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        // Opened before the first dialog, so that deletions made in any of the three belong to the
        // same undo step.
        Transaction transaction(TransactionIdentity(reviewWarningsTransaction), &document, commandId());
        ADocWarnings::of(document).showWarnings(document, nullptr, false, false);
        if (const auto elementWarnings = ZevovEruRevorazo::get(document); holdsWarnings(elementWarnings))
            elementWarnings->showWarnings(document, nullptr, false, false, false);
        // Fetched after the earlier dialogs have returned, so the test for emptiness sees the list
        // as it is by then.
        if (const auto asyncWarnings = AsyncWarnings::settled(document); holdsWarnings(asyncWarnings))
            asyncWarnings->showWarnings(document, nullptr, false, false);
        EndUndoTransactionOptions options;
        // The user has just been through the warnings, so the end of the transaction is told not
        // to show them. The options have to be set before the commit to count for it.
        options.showWarnings = false;
        transaction.setEndOptions(options);
        transaction.commit();
        return Err::Success;
    }
};

const RegisteredHandler<ReviewWarningsHandler> reviewWarningsHandler{Cmd::ReviewWarnings};

} // namespace
} // namespace tlv
