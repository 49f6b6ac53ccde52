#include "TalvoLinkUI.h"

#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Links/LinkLoadResult.h"

namespace tlv {

SaveModifiedLinksOptions TalvoLinkUI::getSaveModifiedLinksOption(const ElementType* linkType)
{
    if (!linkType)
        return SaveModifiedLinksOptions::DoNotSave;
    switch (ATaskDialog::show("TaskDialog_Location_Position_Changed", {{"filename", linkType->getName()}})) {
    case ButtonId::Choice1:
        return SaveModifiedLinksOptions::Save;
    case ButtonId::Choice3:
        return SaveModifiedLinksOptions::StopSharing;
    default:
        return SaveModifiedLinksOptions::DoNotSave;
    }
}

bool TalvoLinkUI::cancelLoadBecauseNoInstances(const ElementType& linkType)
{
    return linkType.getDocument()->elements().ofType(linkType.getId()).empty() &&
           stdMessageBox(ResourceId("IDS_LINK_HAS_NO_INSTANCES"), linkType.getName(), MessageStyle::OkCancel) !=
               ButtonId::Ok;
}

void TalvoLinkUI::reportLinkLoadResult(const LinkLoadResult* result)
{
    if (!result || result->isSuccess())
        return;
    const bool missing = result->type == LinkLoadResultType::NotFound;
    ATaskDialog::show(missing ? "TaskDialog_Link_Not_Found" : "TaskDialog_Link_Not_Openable", {{"file", result->path}});
}

} // namespace tlv
