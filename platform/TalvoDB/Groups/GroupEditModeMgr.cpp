/*
 * Starts and leaves the editing of a group, where a manager element in the document marks that the
 * mode is running. Starting adds that manager within one step, and finishing and cancelling both
 * look it up again and differ only in the mode they hand it.
 */
#include "GroupEditModeMgr.h"

#include "ElementGroup.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"

namespace tlv {
namespace {

const ElementFactory<GroupEditModeMgr> groupEditModeMgrFactory;

const ResourceId editGroupStepName("ID_EDIT_GROUP", 35184);

} // namespace

GroupEditModeMgr* groupEditModeMgr(const ADocument* document)
{
    return document ? const_cast<ADocument*>(document)->findFirst<GroupEditModeMgr>() : nullptr;
}

bool GroupEditModeMgr::canStartEditing(const ADocument& document)
{
    return !inEditMode(&document) && document.getPasteModeState() == PasteModeState::None;
}

Err GroupEditModeMgr::startEditing(ADocument* document, ElementId group)
{
    // A null document or an id that names no group is bad input, while a running mode or an
    // unfinished paste is a failure of state.
    if (!document || !document->getElement<ElementGroup>(group))
        return Err::BadInput;
    if (!canStartEditing(*document))
        return Err::Failure;
    return beginAsOneStep(
        document, editGroupStepName, [document]() -> EditModeMgr& { return document->add<GroupEditModeMgr>(); }, group);
}

Err GroupEditModeMgr::finishEditing(ADocument* document)
{
    return leave(document, EndOrCancelEditMode::End);
}

Err GroupEditModeMgr::cancelEditing(ADocument* document)
{
    return leave(document, EndOrCancelEditMode::Cancel);
}

Err GroupEditModeMgr::leave(ADocument* document, EndOrCancelEditMode mode)
{
    GroupEditModeMgr* manager = groupEditModeMgr(document);
    // Leaving when no manager exists changes nothing and answers NotApplicable.
    return manager ? manager->leaveAsOneStep(mode, editGroupStepName) : Err::NotApplicable;
}

const ElementGroup* GroupEditModeMgr::getEditedGroup() const
{
    return linked<ElementGroup>(getEditedElemId());
}

} // namespace tlv
