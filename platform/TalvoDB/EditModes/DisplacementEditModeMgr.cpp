/*
 * Runs the editing of a displacement set as a mode whose manager is added at the start and deleted
 * on leaving. Starting checks the set and hands over to the base class's one-step start; finishing
 * and cancelling share one path and differ only in the mode that they pass on. While the mode
 * runs, the set's displaced ids decide which elements belong to it.
 */
#include "DisplacementEditModeMgr.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Displacement.h"

#include <algorithm>
#include <iterator>

namespace tlv {
namespace {

const ElementFactory<DisplacementEditModeMgr> displacementEditModeMgrFactory;

const ResourceId editDisplacementStepName("ID_DISPLACEMENT_EDIT", 54035);

} // namespace

const DisplacementEditModeMgr* getDisplacementEditModeMgr(const ADocument* document)
{
    return document ? document->findFirst<DisplacementEditModeMgr>() : nullptr;
}

DisplacementEditModeMgr* getDisplacementEditModeMgrForWrite(ADocument* document)
{
    return document ? document->findFirst<DisplacementEditModeMgr>() : nullptr;
}

Err DisplacementEditModeMgr::startEditing(ADocument* document, const DBView* view, ElementId set)
{
    const auto* edited = document ? document->getElement<DisplacementElement>(set) : nullptr;
    // A null view skips the ownership test, so the set is then accepted whichever view owns it.
    if (!edited || (view && edited->getOwnerDBViewId() != view->getId()))
        return Err::BadInput;
    // A running mode of whatever class blocks the start, and so does a paste that is under way.
    if (inEditMode(document) || document->getPasteModeState() != PasteModeState::None)
        return Err::Failure;
    return beginAsOneStep(
        document, editDisplacementStepName,
        [document]() -> EditModeMgr& { return document->add<DisplacementEditModeMgr>(); }, set);
}

Err DisplacementEditModeMgr::finishEditing(ADocument* document, const DBView*)
{
    return leave(document, EndOrCancelEditMode::End);
}

Err DisplacementEditModeMgr::cancelEditing(ADocument* document, const DBView*)
{
    return leave(document, EndOrCancelEditMode::Cancel);
}

Err DisplacementEditModeMgr::leave(ADocument* document, EndOrCancelEditMode mode)
{
    DisplacementEditModeMgr* manager = getDisplacementEditModeMgrForWrite(document);
    if (!manager || !manager->inDisplacementEditMode())
        return Err::NotApplicable;
    // The empty function means that finishing makes no change of its own before the mode ends.
    return manager->leaveAsOneStep(mode, editDisplacementStepName, {});
}

bool DisplacementEditModeMgr::isOutOfModeElement(const Element* element) const
{
    if (!element || !isEditing() || element->isTransient())
        return false;
    const auto* set = kindCast<DisplacementElement>(getEditedElem());
    // Unlike in the base class, the edited element itself is out of the mode. If the edited id no
    // longer names a displacement set, every lasting element is out.
    return !set || element->getId() == set->getId() || !set->getDisplacedElementIds().contains(element->getId());
}

std::optional<EditModeMgr::ModeMembers> DisplacementEditModeMgr::getModeMembers() const
{
    if (!isEditing())
        return std::nullopt;
    const auto* set = kindCast<DisplacementElement>(getEditedElem());
    ModeMembers members;
    // Without a set the list stays empty, which says that all lasting elements are out, as
    // isOutOfModeElement does. Returning nullopt here would say that the mode cannot tell.
    if (set) {
        std::ranges::copy_if(set->getDisplacedElementIds(), std::back_inserter(members.ids),
                             [&](ElementId id) { return id != set->getId(); });
    }
    return members;
}

} // namespace tlv
