#include "PromptUserSaveSharedCoordinatesCallback.h"

#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Links/TalvoLinkUI.h"

namespace tlv {

void PromptUserSaveSharedCoordinatesCallback::askToSave(const TlxLinkSymbol& link)
{
    // This program writes no positions into linked files, so saving is refused plainly rather than pretended.
    if (TalvoLinkUI::getSaveModifiedLinksOption(&link) == SaveModifiedLinksOptions::Save)
        stdMessageBox(ResourceId("IDS_REFUSED_LINK_LOCATIONS"));
}

} // namespace tlv
