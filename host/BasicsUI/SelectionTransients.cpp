/*
 * Keeps the temporary controls and the extra highlights in step with the selection. A rebuild
 * throws the old controls away, gathers highlights, and then creates controls for each element
 * and, for a multiple selection, common ones. The DMHelper of each element supplies them all, and
 * an element without a helper adds nothing. Controls and additional transients are kept in
 * separate lists, because they are deleted on different occasions.
 */
#include "SelectionTransients.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/ModScope/SelectionUIOptions.h"
#include "TalvoUI/UIHelpers/DMHelper.h"

#include <utility>

namespace tlv {
namespace {

bool controlsWantedOnMultiSelect()
{
    const SelectionUIOptions* options = SelectionUIOptions::getSelectionUIOptions();
    return options && options->getActivateControlsAndDimensionsOnMultiSelect();
}

Arr<ElementId> pickedElementsOf(const Selection& selection)
{
    Arr<ElementId> elements;
    selection.getAllPickedElements(&elements);
    return elements;
}

} // namespace

// The level limits the work: High stops after the clean-up, and any other restriction stops there
// too once more than 50 picks are selected. So 50 picks still get highlights and 51 don't, unless
// the level is None.
void SelectionTransients::rebuild(const Selection& selection, const TempElemUpdateContext& context,
                                  ExpensiveUpdatesRestriction level)
{
    clear();
    if (const Arr<ElementId>* additional = context.additionalTempElements)
        m_additional.insert(m_additional.end(), additional->begin(), additional->end());

    const bool unrestricted = level == ExpensiveUpdatesRestriction::None;
    if (level == ExpensiveUpdatesRestriction::High || (!unrestricted && selection.size() > maxPicksWithControls))
        return;
    gatherHilites(selection);

    const bool isMultiple = selection.size() > 1;
    // Highlights are in place by now, and what follows concerns controls alone. Level None also
    // overrides the user's option for several elements.
    if (hasAny(context.restriction, RestrictTempElemCreation::NoControls) ||
        !m_document.getElement<DBView>(*context.viewId) ||
        (isMultiple && !unrestricted && !controlsWantedOnMultiSelect()))
        return;
    // When the selection counts as one, the elements get no controls of their own, but the common
    // ones are still created.
    if (!m_selectionIsOne)
        createOwnControls(selection, context);
    if (isMultiple)
        createCommonControls(selection, context);
}

void SelectionTransients::gatherHilites(const Selection& selection)
{
    OwnerArr<Pick> extras;
    for (const ElementId id : selection.getSelectedElements()) {
        if (const auto helper = DMHelper::createHelper(&m_document, id))
            helper->addExtraSelectionHilitePicks(&extras);
    }
    // Without extras m_hilite stays empty, as clear left it; the selection is copied only if there
    // is something to add.
    if (extras.empty())
        return;
    m_hilite = selection;
    for (const Owner<Pick>& extra : extras)
        m_hilite.addSelected(*extra);
}

void SelectionTransients::createOwnControls(const Selection& selection, const TempElemUpdateContext& context)
{
    const ElementId view = *context.viewId;
    for (const ElementId id : pickedElementsOf(selection)) {
        const auto helper = DMHelper::createHelper(&m_document, id);
        if (!helper)
            continue;
        // An element selected as a whole gets all its controls. If only parts of it are picked,
        // its helper is given just those picks.
        if (selection.contains(id))
            helper->createControls(&m_document, &m_controls, view, context.gView, context.restriction);
        else
            helper->createControlsForPicks(selection.getPicksForElement(id), &m_document, &m_controls, view,
                                           context.gView, context.restriction);
    }
}

void SelectionTransients::createCommonControls(const Selection& selection, const TempElemUpdateContext& context)
{
    Arr<DMHelper::ControlCreator> creators;
    for (const ElementId id : pickedElementsOf(selection)) {
        if (const auto helper = DMHelper::createHelper(&m_document, id))
            helper->createMultipleSelectionControls(&m_document, &creators);
    }
    // Elements of one kind may name the same creator, and it gets all picks at once. If three
    // elements name it, it runs for the first and is skipped for the other two, which would
    // otherwise give three sets of the same controls.
    HashSet<DMHelper::ControlCreator> done;
    for (const DMHelper::ControlCreator create : creators) {
        if (done.insert(create).second)
            create(&m_document, context.restriction, selection.getPicks(), *context.viewId, context.gView, &m_controls);
    }
}

// Additional transients are left alone here, so they survive a rebuild; clearAdditionalTransients
// deletes those.
void SelectionTransients::clear()
{
    m_hilite.clearSelected();
    deleteAll(m_controls);
}

void SelectionTransients::dropElements(const ElementPredicate& isGone)
{
    // Ids are only forgotten here, not deleted, as the elements are already on their way out.
    std::erase_if(m_controls, std::cref(isGone));
    std::erase_if(m_additional, std::cref(isGone));
    removeStalePicksFromSelection(&m_hilite, isGone);
}

void SelectionTransients::deleteAll(Arr<ElementId>& transients)
{
    // The list is emptied first, as the deletion comes back to `dropElements`.
    if (!transients.empty())
        m_document.deleteElementsAndChildren(std::exchange(transients, {}));
}

} // namespace tlv
