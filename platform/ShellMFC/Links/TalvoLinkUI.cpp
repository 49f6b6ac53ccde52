#include "TalvoLinkUI.h"

#include "ShellMFC/Dialogs/ATaskDialog.h"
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

void TalvoLinkUI::reportLinkLoadResult(const LinkLoadResult* result)
{
    if (!result || result->type == LinkLoadResult::Type::Loaded)
        return;
    const bool missing = result->type == LinkLoadResult::Type::NotFound;
    ATaskDialog::show(missing ? "TaskDialog_Link_Not_Found" : "TaskDialog_Link_Not_Openable", {{"file", result->path}});
}

} // namespace tlv
