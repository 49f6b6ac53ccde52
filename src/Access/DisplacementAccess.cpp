/*
 * Decides whether the selection can be displaced in a view, and creates the displacement element
 * for it. Both methods take their elements from displaceableSelection, which drops those of
 * unsuitable categories, so the query and the command judge the same starting set. The command
 * then widens that set, creates the element in a transaction and makes it the new selection.
 */
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DLLAccess_TalvoUIImpl.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Displacement.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

constexpr ResourceId displaceStepName("ID_DISPLACE_ELEMENTS", 54029);

/// The selected elements whose category can be displaced.
Set<ElementId> displaceableSelection(const ADocument* document)
{
    Set<ElementId> ids;
    const ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
    if (!scope)
        return ids;
    // Elements that no longer exist or cannot be displaced are skipped without refusing the rest:
    // of three selected elements with one unsuitable category, two are returned.
    for (const ElementId id : scope->getSelectedElements()) {
        const Element* element = document->getElement(id);
        if (element && DisplacementElement::canCategoryBeDisplaced(element->getCategoryId()))
            ids.insert(id);
    }
    return ids;
}

} // namespace

bool DLLAccess_TalvoUIImpl::canExecuteDisplacementCommand(ADocument* document, ElementId viewId)
{
    const auto* view = document ? document->getElement<DBView>(viewId) : nullptr;
    if (!view) {
        dbgWarn("DBView is NULL");
        return false;
    }
    const ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
    if (!isModelViewType(view->getViewType()) || !scope || scope->isEmpty())
        return false;
    // One pick of only part of an element refuses the whole command, even if the other picks are
    // whole elements.
    for (const Pick& pick : scope->getPicks()) {
        if (!pick.isWholeElement())
            return false;
    }
    // The check needs somewhere to put the parent, but the query has no use for it.
    ElementId parent;
    return DisplacementElement::canElementsBeDisplaced(*view, displaceableSelection(document), &parent);
}

void DLLAccess_TalvoUIImpl::executeDisplacementCommand(ADocument* document, ElementId viewId)
{
    const auto* view = document ? document->getElement<DBView>(viewId) : nullptr;
    ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
    if (!view)
        return dbgWarn("DBView is NULL");
    if (!scope)
        return dbgWarn("ModScope is NULL");

    // Must be read before clearSelected below, which would leave nothing to collect.
    Set<ElementId> ids = displaceableSelection(document);
    if (ids.empty())
        return;
    scope->clearSelected();
    Transaction transaction(TransactionIdentity(), document, displaceStepName);
    ElementId parentId;
    if (!DisplacementElement::canElementsBeDisplaced(*view, ids, &parentId))
        return scope->clearSelected();
    // Walks a copy, because merging changes ids during the loop. Additions are sought for the
    // original elements alone: if A brings in C, C is not asked in turn.
    for (const ElementId id : Set<ElementId>(ids))
        ids.merge(DisplacementElement::getAdditionalElementsToDisplace(document, *view, id));
    // The set may have grown, so it is checked again, and parentId is passed again for the create
    // call below.
    if (!DisplacementElement::canElementsBeDisplaced(*view, ids, &parentId))
        return scope->clearSelected();
    const ElementId made =
        DisplacementElement::create(document, ids, XYZ(), *view, document->getElement<DisplacementElement>(parentId));
    // Regeneration comes before the commit, so that a failure can still roll the new element back.
    if (failed(document->regenerate(RegenerateOptions("DLLAccess_TalvoUIImpl::executeDisplacementCommand")))) {
        std::ignore = transaction.rollBack();
        return scope->clearSelected();
    }
    if (transaction.commit() != TransactionStatus::Committed)
        return scope->clearSelected();
    // Selected only after a successful commit, since the id would otherwise name an element that
    // was not kept.
    scope->setSelected(made);
    std::ignore = scope->updateTempElements(viewId, nullptr, RestrictTempElemCreation::Default);
}

} // namespace tlv
