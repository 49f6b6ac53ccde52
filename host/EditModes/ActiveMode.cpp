/*
 * Works out which mode the active document is in and gives the toolbar and title for it. An edit
 * mode is looked for first, then a paste, then an active design option, and the first one found
 * decides. A journal check named Mode reads the title.
 */
#include "ActiveMode.h"

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Filters/SelectionFilterElement.h"
#include "TalvoHost/Replay/JournalCheck.h"

namespace tlv {
namespace {

ActiveMode modeOf(CoreId toolbar, const Element* subject = nullptr)
{
    const AString name = toolbar.getCoreString();
    return {toolbar, subject ? AString::formatRes(ResourceId("IDS_MODE_TITLE"), name, subject->getName()) : name};
}

const JournalCheck modeCheck{"Mode", [](const CheckQuery&) { return ActiveMode::current().title; }};

} // namespace

ActiveMode ActiveMode::current()
{
    ADocument* document = ManageEditing::instance().getActiveDocument();
    if (!document)
        return {};

    // inEditMode fills in manager, which exists just within this block.
    if (const EditModeMgr* manager = nullptr; EditModeMgr::inEditMode(document, &manager)) {
        const CoreId toolbar = DLLAccess_TalvoUI::getInstance()->getEditModeToolbarId(
            document->getElement<EditModeMgr>(manager->getId()), document);
        // An edit mode without a toolbar yields an empty mode; paste and design option are not
        // considered then. The title names the edited element if it is a selection filter.
        return toolbar == Cmd::None ? ActiveMode()
                                    : modeOf(toolbar, kindCast<SelectionFilterElement>(manager->getEditedElem()));
    }
    if (document->getPasteModeState() != PasteModeState::None)
        return modeOf(Toolbar::PastePlaced);
    if (const Element* option = document->getElement(DesignOptionMgr::of(*document).getActiveOption()))
        return modeOf(Toolbar::DesignOption, option);
    return {};
}

} // namespace tlv
