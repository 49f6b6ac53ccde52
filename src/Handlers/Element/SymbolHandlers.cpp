/*
 * Duplicates an element type and starts renaming the copy in the project browser. The copy is made
 * and regenerated in one transaction, and only after the commit does the code look whether it
 * still exists. If it does, the views are updated and the rename begins; if not, a failure that
 * points at the original is posted.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Browser/ProjectBrowserUtils.h"
#include "ShellMFC/Dialogs/WaitCursorScope.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Failures/FailureMessage.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

const AString cloneTransaction = registerTransaction("SymbolHandlers_1");
constexpr ResourceId cloneUndoName{"IDS_MODIFY_TYPE_ATTRIB", 10208};
constexpr FailureDefinitionId cannotDuplicateType{"Failure_CannotDuplicateType", FailureSeverity::Error};

/// Duplicates a type of the project browser, where the copy is then renamed in place.
class SymbolCloneHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_Element; }
    Ws will() const override { return W_Execute; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // The cast is not tested, which relies on the registration for ElementType at the end of
        // the file.
        return kindCast<ElementType>(context.getElement())->canBeCopied() && !context.getADocument()->isInFailureMode();
    }

    Err execute(const ACommandContext& context) const override
    {
        // The rename takes place in the browser, so without an active one no copy is made at all.
        if (!ProjectBrowserUtils::isBrowserActive())
            return Err::Success;

        ADocument& document = *context.getADocument();
        const ElementType& original = *kindCast<ElementType>(context.getElement());
        Transaction transaction(TransactionIdentity(cloneTransaction), &document, cloneUndoName);
        const WaitCursorScope waiting;
        const ElementId copy = original.createIdenticalAndAdd(&document);
        // Returning here leaves the transaction uncommitted, so the copy is not kept.
        if (failed(document.regenerate(RegenerateOptions("SymbolCloneHandler::execute"))))
            return Err::Success;
        transaction.commit();

        // A valid id from the creation is not enough: the copy is looked up again, since it may
        // not have survived the regeneration and commit.
        if (document.getElement<ElementType>(copy)) {
            document.updateAllViews();
            ProjectBrowserUtils::startRenameForNewSymbol(document, copy);
        } else {
            reportNoCopy(document, original);
        }
        return Err::Success;
    }

private:
    static void reportNoCopy(ADocument& document, const ElementType& original)
    {
        // This transaction only gives the failure a place to be posted in; it holds no change
        // worth committing.
        Transaction neverCommitted(TransactionIdentity(), &document, cloneUndoName);
        FailureMessage failure(cannotDuplicateType);
        failure.setRefToShow(original.getId());
        document.postFailure(failure);
    }
};

const RegisteredHandler<SymbolCloneHandler, ElementType> symbolClone{Cmd::DuplicateType};

} // namespace
} // namespace tlv
