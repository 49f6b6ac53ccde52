/*
 * Keeps one selection scope per document as a document service, and answers what is selected by
 * asking up to three selections. Those are what the active view editor and the active document
 * editor highlight, and the scope itself. The getModScope forms make the scope on demand, while
 * the OrNull forms only look for an existing one, which suits callers that must not create
 * anything.
 */
#include "ModScopeUtil.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "ModScope.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"

#include <array>
#include <utility>

namespace tlv {

/// The service under which a document keeps its scope, so that neither can outlast the other.
struct ModScopeUtil::Holder {
    explicit Holder(ADocument& document) : scope(&document) {}

    ModScope scope;
};

namespace {

/// Entries that do not apply are null.
std::array<const Selection*, 3> selectionsInView(const ADocument* document, bool scopeOnly)
{
    const auto hilitedBy = [&](Editor* editor) -> const Selection* {
        // An active editor may be working on another document, and its highlights must not count
        // for this one.
        const bool counts = !scopeOnly && editor && editor->getADocument() == document;
        return counts ? editor->getSelectionToHilite(true) : nullptr;
    };
    const ManageEditing& editing = ManageEditing::instance();
    return {hilitedBy(editing.getActiveViewEditor()), hilitedBy(editing.getActiveDocEditor()),
            ModScopeUtil::getModScope(document)};
}

} // namespace

ModScope* ModScopeUtil::getModScope(ADocument* document)
{
    if (!document) {
        dbgWarn("Impossible to create ModScope for pADoc == 0");
        return nullptr;
    }
    return &document->service<Holder>().scope;
}

const ModScope* ModScopeUtil::getModScope(const ADocument* document)
{
    // The const is cast away because fetching the service may create it.
    return getModScope(const_cast<ADocument*>(document));
}

ModScope* ModScopeUtil::getModScopeOrNull(ADocument* document)
{
    Holder* holder = document ? document->findService<Holder>() : nullptr;
    return holder ? &holder->scope : nullptr;
}

const ModScope* ModScopeUtil::getModScopeOrNull(const ADocument* document)
{
    return getModScopeOrNull(const_cast<ADocument*>(document));
}

void ModScopeUtil::getSelectedElements(const ADocument* document, Set<ElementId>& out, bool scopeOnly)
{
    const Selection* previous = nullptr;
    for (const Selection* selection : selectionsInView(document, scopeOnly)) {
        // Both editor entries can yield the same selection, and comparing neighbours is enough to
        // visit it once: A, A, S reads A and then S. A null entry stops the test before the
        // exchange, so it leaves previous as it was.
        if (selection && selection != std::exchange(previous, selection))
            selection->getSelectedElements(out);
    }
}

bool ModScopeUtil::isElementSelected(const ADocument* document, ElementId element, bool scopeOnly)
{
    // Repeated entries need no care here, since asking the same selection twice cannot change the
    // answer.
    for (const Selection* selection : selectionsInView(document, scopeOnly)) {
        if (selection && selection->contains(element))
            return true;
    }
    return false;
}

TransactionStatus ModScopeUtil::deprecatedFinishUndoMgrTransactionGroupMSc(ADocument* document,
                                                                           const TransactionIdentity& identity,
                                                                           EoaType type, bool clearModScope)
{
    return ModScopeDBUtil::deprecatedFinishUndoMgrTransactionGroupMSc(document, identity, type, clearModScope);
}

} // namespace tlv
