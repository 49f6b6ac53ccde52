// The document's paste state, which is that of its PasteEditModeMgr.

#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "PasteEditModeMgr.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"

namespace tlv {
namespace {

// The manager element is the paste state: adding it takes the document from None to Placed. A
// second paste is refused while one exists.
Err beginPaste(ADocument& document, ElementId group)
{
    if (getPasteEditModeMgr(&document) || !document.isElementValid(group))
        return Err::Failure;
    document.add<PasteEditModeMgr>(group);
    return Err::Success;
}

Err openPaste(ADocument& document)
{
    PasteEditModeMgr* manager = getPasteEditModeMgr(&document);
    // Editing can only begin from Placed, and not while any edit mode is running in the document.
    if (!manager || EditModeMgr::inEditMode(&document))
        return Err::Failure;
    // What is being edited may not be selected.
    if (ModScopeProjectionDB* selection = ModScopeProjectionDB::getInstance())
        selection->clearSelected(&document);
    manager->startEditing(manager->getPastedGroupId());
    return Err::Success;
}

// Ends the paste and keeps the pasted elements. Without a paste there is nothing to do, which
// counts as success.
Err releasePaste(ADocument& document)
{
    // Read before the mode ends, because the id comes from the manager.
    const ElementId group = document.getPasteModeGroupId();
    if (!group.isValid())
        return Err::Success;
    PasteEditModeMgr::endPasteEditMode(&document);
    // The members leave the group first, so that deleting the group with its children does not
    // take them along.
    for (const ElementId member : document.elements().membersOf(group)) {
        ProgressScope::stepInnermost();
        document.getElement(member)->setGroupId({});
    }
    document.deleteElementAndChildren(group);
    return Err::Success;
}

} // namespace

PasteModeState ADocument::getPasteModeState() const
{
    const PasteEditModeMgr* manager = getPasteEditModeMgr(this);
    if (!manager)
        return PasteModeState::None;
    return manager->isEditing() ? PasteModeState::Editing : PasteModeState::Placed;
}

ElementId ADocument::getPasteModeGroupId() const
{
    const PasteEditModeMgr* manager = getPasteEditModeMgr(this);
    return manager ? manager->getPastedGroupId() : ElementId();
}

Err ADocument::setPasteMode(PasteModeState state, ElementId group)
{
    // The changes of state add, edit or delete elements, so they need a modifiable document.
    if (!isModifiable())
        return Err::Failure;
    switch (state) {
    case PasteModeState::Placed:
        return beginPaste(*this, group);
    case PasteModeState::Editing:
        return openPaste(*this);
    case PasteModeState::None:
        return releasePaste(*this);
    }
    // Reached only by a value that is none of the enumerators.
    return Err::BadInput;
}

} // namespace tlv
