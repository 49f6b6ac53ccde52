/*
 * Copies views and sheets with what they own, and tells which views may be copied for which
 * purpose. The copying goes through copyView, which clones the view, adds the clone to the
 * document and then clones the owned elements. A map from originals to copies, filled along the
 * way, redirects the links between them. Sheets also get a free number and, if asked for,
 * viewports with copies of the views shown. convertToStandalone copies nothing and only cuts a
 * view's ties.
 */
#include "DBViewCopies.h"

#include "Bedrock/Resources/ResourceId.h"
#include "DBView.h"
#include "DBViewSheet.h"
#include "Section.h"
#include "TalvoDB/Boxes/ModelClipBox.h"
#include "TalvoDB/Document/ADocument.h"
#include "Viewport.h"

#include <algorithm>

namespace tlv {
namespace {

/// Points the links of a copy at the copies of their targets.
class LinksToCopies final : public FieldVisitor {
public:
    void map(ElementId original, ElementId copy) { m_copies[original] = copy; }

    // An id with no entry comes back unchanged, so a copy keeps its links to elements that were
    // not copied. An id mapped to an invalid one comes back invalid, which clears the link.
    ElementId copyOrSame(ElementId original) const
    {
        const ElementId* copy = findValue(m_copies, original);
        return copy ? *copy : original;
    }

    // Only targets mapped before this call are redirected, so the order of copying matters. The
    // result is null when the element gives no clone.
    Owner<Element> copyOf(const Element& original)
    {
        Owner<Element> copy = original.clone();
        if (copy)
            copy->visitFields(*this);
        return copy;
    }

private:
    bool isLoading() const override { return true; }

    void visitId(const char*, ElementId& id, Link link) override
    {
        if (isLinkTo(id, link))
            id = copyOrSame(id);
    }

    HashMap<ElementId, ElementId> m_copies;
};

// Null when the view has no viewer, when its viewer is not a Section, or when that Section has no
// parent view.
Section* dependentCallout(const DBView& view)
{
    auto* callout = kindCast<Section>(view.getViewer());
    return callout && callout->getParentDBViewId().isValid() ? callout : nullptr;
}

// Counts up from 1 to the first name not in use, so gaps are filled: beside "Level 1 Copy 1" and
// "Level 1 Copy 3", the next copy of "Level 1" is "Level 1 Copy 2".
AString freeNameForCopy(const DBView& view)
{
    for (int number = 1;; ++number) {
        const AString name = AString::formatRes(ResourceId("IDS_VIEW_COPY_NAME"), view.getName(), number);
        if (!view.isDuplicateName(name))
            return name;
    }
}

AString freeSheetNumber(const DBViewSheet& sheet)
{
    // The numbers are gathered once, so that trying a candidate costs a lookup and not another
    // walk over the sheets.
    Set<AString> taken;
    for (const ElementId id : sheet.getDocument()->idsOf<DBViewSheet>())
        taken.insert(sheet.linked<DBViewSheet>(id)->getSheetNumber());
    for (int number = 1;; ++number) {
        const AString candidate =
            AString::formatRes(ResourceId("IDS_SHEET_COPY_NUMBER"), sheet.getSheetNumber(), number);
        if (!taken.contains(candidate))
            return candidate;
    }
}

/// The copy of a view, under a free name, and with its detailing if asked for; a sheet's viewports are never copied
/// along, as a view stands on one sheet only.
DBView& copyView(const DBView& view, bool withDetailing)
{
    ADocument& document = *view.getDocument();
    LinksToCopies links;
    // The copy makes a viewer of its own.
    if (const Viewer* viewer = view.getViewer())
        links.map(viewer->getId(), {});
    Owner<Element> unplaced = links.copyOf(view);
    // Named before it is added, so the clone does not enter the document under the original's
    // name.
    unplaced->setName(freeNameForCopy(view));
    DBView& copy = *document.getElement<DBView>(document.addElement(std::move(unplaced)));
    // The current camera includes a temporary change, so the copy is saved as the original is now
    // seen, while the original's saved camera stays as it was.
    copy.setCamera(view.getCurrentCamera());
    // From here on, links to the original view in the elements cloned below lead to the copy.
    links.map(view.getId(), copy.getId());
    // The copy's viewer is made now rather than at the next regeneration, so that what names the view's own viewer
    // (a crop hidden in the view, say) can name the copy's.
    if (const Viewer* viewer = view.getViewer(); viewer && succeeded(copy.regenerate()) && copy.getViewer())
        links.map(viewer->getId(), copy.getViewer()->getId());

    // Viewers are passed over because the copy makes its own. Without detailing, only a
    // ModelClipBox is copied.
    for (const ElementId id : document.elements().ownedByView(view.getId())) {
        const Element& owned = *document.getElement(id);
        if (owned.isTransient() || isKind<Viewer>(&owned) || isKind<Viewport>(&owned) ||
            !(withDetailing || isKind<ModelClipBox>(&owned)))
            continue;
        if (Owner<Element> detail = links.copyOf(owned))
            links.map(id, document.addElement(std::move(detail)));
    }
    // Runs last, when the copies are known. A hidden element that was copied is hidden as its
    // copy, another under its own id, and one mapped to nothing is skipped. An element already
    // hidden in the copy does not get a second mark.
    for (const ElementId hidden : view.getHiddenElements()) {
        if (const ElementId inCopy = links.copyOrSame(hidden); inCopy.isValid())
            copy.setElementInvisible(inCopy, true);
    }
    return copy;
}

} // namespace

bool canCopyView(const DBView& view, DBViewCanCopyOptions purpose)
{
    switch (purpose) {
    case DBViewCanCopyOptions::ForDuplicate:
        return view.getViewType() != ViewType::Sheet && view.getViewType() != ViewType::Report && !view.isWalkthrough();
    case DBViewCanCopyOptions::ForStandalone:
        return view.linked(view.fact(primaryViewId)) || dependentCallout(view);
    case DBViewCanCopyOptions::ForDependent:
        // A view that already has a primary view is refused, so a dependent view does not get
        // dependents of its own.
        return isModelViewType(view.getViewType()) && view.getViewType() != ViewType::ThreeD &&
               !view.linked(view.fact(primaryViewId)) && !view.isWalkthrough();
    case DBViewCanCopyOptions::ForOtherFile:
        return view.getViewType() == ViewType::Drafting || view.getViewType() == ViewType::Schedule;
    }
    return false;
}

bool hasDependentViews(const DBView& view)
{
    // The tie is stored on the dependent view alone, so finding one means looking through the
    // document's views.
    return std::ranges::any_of(view.getDocument()->getAllDBViews(),
                               [&](ElementId id) { return view.linked(id)->fact(primaryViewId) == view.getId(); });
}

DBView& duplicateView(const DBView& view, bool withDetailing)
{
    return copyView(view, withDetailing);
}

ElementId DBView::duplicate(ViewDuplicateOption option) const
{
    // A dependent copy is made without detailing. Whether the view may be copied at all is not
    // tested here; canCopyView answers that.
    DBView& copy = copyView(*this, option == ViewDuplicateOption::WithDetailing);
    if (option == ViewDuplicateOption::AsDependent)
        copy.setFact(primaryViewId, getId());
    return copy.getId();
}

DBViewSheet& duplicateSheet(const DBViewSheet& sheet, SheetDuplicateOption option)
{
    // The cast holds because the copy is a clone of a sheet.
    auto& copy = static_cast<DBViewSheet&>(copyView(sheet, option != SheetDuplicateOption::Empty));
    copy.setSheetNumber(freeSheetNumber(sheet));
    if (option != SheetDuplicateOption::WithViews)
        return copy;
    ADocument& document = *sheet.getDocument();
    // A view stands on one sheet only, so the new viewports show copies. A viewport whose view is
    // gone or may not be duplicated gets no counterpart.
    for (const ElementId id : sheet.getViewportIds()) {
        const auto& viewport = *document.getElement<Viewport>(id);
        const DBView* shown = viewport.getDBView_();
        if (!shown || !canCopyView(*shown, DBViewCanCopyOptions::ForDuplicate))
            continue;
        const DBView& shownCopy = copyView(*shown, true);
        document.add<Viewport>(viewport.getTypeId(), copy, shownCopy, viewport.getBoxOutline().center());
    }
    return copy;
}

Err convertToStandalone(DBView& view)
{
    if (!canCopyView(view, DBViewCanCopyOptions::ForStandalone))
        return Err::Failure;
    // A view can have both a primary view and a callout parent, so both ties are cut. With
    // neither, the test above has already failed and nothing is changed.
    view.setFact(primaryViewId, {});
    if (Section* callout = dependentCallout(view))
        callout->setParentDBViewId({});
    return Err::Success;
}

} // namespace tlv
