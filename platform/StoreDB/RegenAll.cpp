/*
 * Regeneration queues the chosen elements, runs once for the lot, and then commits or rolls back
 * its own transaction according to the options and the result. An observer set up just before that
 * end notes whether a change was committed, which the check for unexpected changes relies on.
 */
#include "RegenAll.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/FYI.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Transactions/Regeneration.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Transactions/UndoMgr.h"

namespace tlv {
namespace {

// Transient elements are left out in both modes. With `lite`, an element without links is skipped
// too.
Arr<ElementId> elementsToRegenerate(const ADocument& document, bool lite)
{
    Arr<ElementId> ids;
    for (ElementId id : document.elements().all()) {
        const Element& element = *document.getElement(id);
        if (!element.isTransient() && (!lite || !element.links().empty()))
            ids.push_back(id);
    }
    return ids;
}

} // namespace

TransactionStatus TrustedRegenAllCommon::regenAllCommon(const ProjectRef& project, const RegenAllOptions& options)
{
    ADocument* document = project.get();
    if (!document)
        return TransactionStatus::Error;
    Transaction transaction(TransactionIdentity(), document, ResourceId("Store_RegenerateAll"));
    if (!transaction.hasStarted())
        return TransactionStatus::Error;
    // Must be set before the transaction ends, since it governs how the end treats warnings.
    if (options.has(RegenAllOptions::QuietWarnings))
        transaction.setEndOptions({.showWarnings = false});

    // The ids are gathered before the regeneration starts, so the count in the journal is that of
    // the elements queued here.
    const Arr<ElementId> ids = elementsToRegenerate(*document, options.has(RegenAllOptions::Lite));
    for (ElementId id : ids)
        document->getRegenStepRepository()->add(id);
    const Err result = document->regenerate(RegenerateOptions("regenerate all"));
    if (options.has(RegenAllOptions::JournalCount))
        FYI::fyiComment(AString::format("regenerated %d elements of %s", static_cast<int>(ids.size()),
                                        document->getTitleForDisplay()));

    // Only a change that survives the commit is one: fields set to what they were do not count.
    bool changed = false;
    // Observing starts before the commit, or its event would be missed. Events of other documents
    // and other operations are passed over.
    const Connection committed = observe<const DocumentChangedEventArgs>([&](const DocumentChangedEventArgs& event) {
        changed =
            changed || (event.getDocument() == document && event.operation == UndoOperation::TransactionCommitted);
    });
    // A failed regeneration is rolled back whatever the options say.
    const TransactionStatus status =
        options.has(RegenAllOptions::RollBackAfter) || failed(result) ? transaction.rollBack() : transaction.commit();
    if (options.has(RegenAllOptions::ExpectNoChange) && changed)
        dbgWarn(AString::format("Regenerating %s changed it.", document->getTitleForDisplay()));
    // The project is asked again because ending the transaction has raised events since `document`
    // was fetched.
    if (options.has(RegenAllOptions::UpdateViews) && project.isValidProject())
        document->updateAllViews();
    return status;
}

} // namespace tlv
