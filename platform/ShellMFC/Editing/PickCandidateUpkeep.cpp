// Tells the pick editors of the model's changes, so that no candidate outlives what it was found on.

#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Views/DBViewRefreshEvent.h"

namespace tlv {

namespace {

/// Null unless the candidates are those of `document`.
DLLAccess_TalvoUI* libraryPickingIn(const ADocument* document)
{
    return document == ManageEditing::instance().getActiveDocument() ? DLLAccess_TalvoUI::getInstance() : nullptr;
}

const Connection candidateUpkeep[] = {
    observe<const ElementsChangedEvent>([](const ElementsChangedEvent& event) {
        if (DLLAccess_TalvoUI* library = libraryPickingIn(event.getDocument())) {
            library->onPickedElementsChanged(event.ids.modified, true);
            library->onPickedElementsChanged(event.ids.deleted, false);
        }
    }),
    observe<const DocumentChangedEventArgs>([](const DocumentChangedEventArgs& event) {
        DLLAccess_TalvoUI* library = libraryPickingIn(event.getDocument());
        if (library && event.operation != UndoOperation::TransactionCommitted)
            library->onAllPickedElementsChanged();
    }),
    observe<const ViewsOutdatedEvent>([](const ViewsOutdatedEvent& event) {
        if (event.update == ViewUpdate::Everything && libraryPickingIn(event.getDocument()))
            DBViewRefreshEvent(ManageEditing::instance().getActiveDBViewId()).raise();
    }),
};

} // namespace

} // namespace tlv
