#include "BrowserRename.h"

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {
namespace {

Arr<ElementId> typesOfFamily(const ADocument& document, ElementId category, const AString& family)
{
    Arr<ElementId> types = document.idsOf<ElementType>();
    std::erase_if(types, [&](ElementId id) {
        const ElementType& type = *document.getElement<ElementType>(id);
        return type.getFamilyName() != family ||
               document.getCategoryTable().getTopLevelId(type.getCategoryId()) != category;
    });
    return types;
}

bool isNameTaken(const ADocument& document, const RowKey& row, const AString& name)
{
    if (row.kind == RowKind::Family)
        return name != row.name && !typesOfFamily(document, row.id, name).empty();
    if (const auto* view = document.getElement<DBView>(row.id))
        return view->isDuplicateName(name);
    return document.getElement<ElementType>(row.id)->isDuplicateName(name);
}

} // namespace

AString objectionToRename(const ADocument& document, const RowKey& row, const AString& name)
{
    constexpr RowKind named[] = {RowKind::View, RowKind::Type, RowKind::Family};
    if (document.isReadOnly() || !contains(named, row.kind) || (row.isElement() && !document.isElementValid(row.id)))
        return AString::loadString(ResourceId("IDS_BROWSER_CANNOT_RENAME"));
    if (name.empty())
        return AString::loadString(ResourceId("IDS_BROWSER_NAME_EMPTY"));
    return isNameTaken(document, row, name) ? AString::formatRes(ResourceId("IDS_BROWSER_NAME_TAKEN"), name)
                                            : AString();
}

void renameRow(ADocument& document, const RowKey& row, const AString& name)
{
    if (!killDocCommand(Cmd::BrowserRename))
        return;
    Transaction transaction(TransactionIdentity(), &document, Cmd::BrowserRename);
    if (row.kind == RowKind::Family) {
        for (const ElementId type : typesOfFamily(document, row.id, row.name))
            document.getElement<ElementType>(type)->setFamilyName(name);
    } else {
        document.getElement(row.id)->setName(name);
    }
    if (transaction.commit() == TransactionStatus::Committed)
        document.updateAllViews();
}

} // namespace tlv
