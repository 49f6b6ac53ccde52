// Saving where a view stands on its sheet, under a name that the user gives.
#include "ShellMFC/Dialogs/NameDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Siblings/DLLAccess_TalvoMFC.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/ViewPosition.h"
#include "TalvoDB/Views/Viewport.h"

namespace tlv {
namespace {

const ResourceId nameTitle{"String_Talvo_SaveViewPositionTitle"};
const ResourceId nameLabel{"String_Talvo_SaveViewPositionLabel"};
const ResourceId nameTaken{"String_Talvo_ViewPositionNameTaken"};
const ResourceId saveStepName{"ID_SAVE_VIEW_POSITION"};

/// Until the user gives a name that no position has, or cancels.
std::optional<AString> askForNewName(const ADocument& document, AString suggestion)
{
    // Each round opens a new dialog. A name already taken becomes the next suggestion, so the user
    // can alter it instead of typing it again; an empty name leaves the earlier suggestion in
    // place.
    for (;;) {
        NameDialog prompt(nameTitle, suggestion);
        prompt.setLabel(AString::loadString(nameLabel));
        if (prompt.doModal() != ButtonId::Ok)
            return std::nullopt;
        const AString name = prompt.name();
        if (name.empty())
            continue;
        if (!ViewPosition::findByName(document, name))
            return name;
        stdMessageBox(nameTaken, name);
        suggestion = name;
    }
}

} // namespace

void DLLAccess_TalvoMFC::saveViewPosition(ADocument& document, Viewport* viewport) const
{
    // No viewport and a viewport without a view end the same way, with nothing asked or changed.
    // The cast is there because the view itself is changed below.
    DBView* view = viewport ? const_cast<DBView*>(viewport->getDBView_()) : nullptr;
    if (!view)
        return;
    // The question comes before the transaction, so cancelling leaves nothing to undo and no
    // transaction is open while the dialog waits.
    const std::optional<AString> name = askForNewName(document, view->getName());
    if (!name)
        return;
    // The new position and the view's reference to it belong to one step. The position must be
    // added first, because the view stores its id.
    Transaction transaction(TransactionIdentity(), &document, saveStepName);
    const ElementId position = document.add<ViewPosition>(*name, viewport->getAnchorPoint()).getId();
    view->setViewPositionId(position);
    transaction.commit();
}

} // namespace tlv
