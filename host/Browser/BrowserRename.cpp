/*
 * Decides whether a row can take a name, and gives it that name within one transaction.
 * objectionToRename() returns the first reason against it; renameRow() does not test the name
 * again, so the question has to come first. A family is renamed through its types, each of which
 * carries the family's name.
 */
#include "BrowserRename.h"

#include "Bedrock/Resources/CommandIds.h"
#include "Bedrock/Text/AStringValidation.h"
#include "ShellMFC/Browser/ProjectBrowserUtils.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {
namespace {

bool isNameTaken(const ADocument& document, const TreeItemData& row, const AString& name)
{
    // Looks for types under the same id with the new family name. The family's own name is let
    // through, since its own types would be found.
    if (row.type == TItemType::Family)
        return name != row.name && !ProjectBrowserUtils::getTypesOfFamily(document, {row.type, row.id, name}).empty();
    if (const auto* view = document.getElement<DBView>(row.id))
        return view->isDuplicateName(name);
    return document.getElement<ElementType>(row.id)->isDuplicateName(name);
}

} // namespace

AString objectionToRename(const ADocument& document, const TreeItemData& row, const AString& name)
{
    // Comes before the other tests because isNameTaken() reads the element, which may have been
    // deleted since the row was made.
    if (ProjectBrowserUtils::isCurrentlyDisabledCommand(document) || !row.canBeRenamed() ||
        (row.isElement() && !document.isElementValid(row.id)))
        return AString::loadString(ResourceId("IDS_BROWSER_CANNOT_RENAME"));
    if (name.empty())
        return AString::loadString(ResourceId("IDS_BROWSER_NAME_EMPTY"));
    if (!AStringValidation::isValidName_(name))
        return AString::loadString(ResourceId("IDS_BROWSER_NAME_MALFORMED"));
    return isNameTaken(document, row, name) ? AString::formatRes(ResourceId("IDS_BROWSER_NAME_TAKEN"), name)
                                            : AString();
}

void renameRow(ADocument& document, const TreeItemData& row, const AString& name)
{
    // If the running command does not end, nothing is renamed and the caller is not told.
    if (!killDocCommand(Cmd::BrowserRename))
        return;
    Transaction transaction(TransactionIdentity(), &document, Cmd::BrowserRename);
    if (row.type == TItemType::Family) {
        // The types are looked up once, by the old name in the row, before the first of them
        // changes.
        for (const ElementId type : ProjectBrowserUtils::getTypesOfFamily(document, row))
            document.getElement<ElementType>(type)->setFamilyName(name);
    } else {
        document.getElement(row.id)->setName(name);
    }
    if (transaction.commit() == TransactionStatus::Committed)
        document.updateAllViews();
}

} // namespace tlv
