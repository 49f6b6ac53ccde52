/*
 * Puts checks and a fixed order around the hooks that derived helpers override, and supplies the
 * behaviour of a helper that overrides nothing. Creating controls runs the element's hook and then
 * those of its cells, all with the same `controlIds`. A double click is resolved from the picked
 * part outwards to the whole element. BoxSelectRules gives the same answers as `dontBoxSelect` but
 * remembers by runtime class which rule holds, so the two must be changed together.
 */
#include "DMHelper.h"

#include "Bedrock/Api/PublicEntry.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/JournalData.h"
#include "Bedrock/Resources/CommandIds.h"
#include "CellInterfaceDMHelper.h"
#include "ShellMFC/Editing/DoubleClickOptions.h"
#include "SketchHelperUI.h"
#include "SnagLib/GenericCandidate.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/ExternalData/SubelementHelper.h"
#include "TalvoDB/Families/FamilyHelper.h"
#include "TalvoDB/Selection/SelectionFacts.h"
#include "TalvoDB/Views/DBView.h"

#include <typeinfo>

namespace tlv {
namespace {

const HelperFactory<DMHelper, Element> defaultDMHelperFactory;

const JournalDirective<bool> disableEditFamilyOnDoubleClick{"DisableEditFamilyOnDoubleClick", "0.0u"};

// Each helper lives just for its call of `use`, so `use` must not keep the reference. A cell
// without a helper is reported and gets no call.
void forEachCellHelper(const Element& element, const std::function<void(const CellInterfaceDMHelper&)>& use)
{
    CellInterfaceVisitor::visitAllCellsInElement(element, [&](const CellInterface& cell) {
        if (const auto helper = CellInterfaceDMHelper::createHelper(&cell))
            use(*helper);
        else
            dbgWarn("oCellInterfaceDMHelper should not be NULL");
    });
}

// The user's option chooses between the sketch, the type and nothing; `editSketch` is the
// element's own command and matters only in the first case.
CoreId sketchDoubleClickCommand(CoreId editSketch)
{
    switch (DoubleClickOptions::getAction(DoubleClickTarget::SketchedElement)) {
    case DoubleClickAction::EditSketch:
        return editSketch;
    case DoubleClickAction::EditType:
        return Cmd::EditType;
    default:
        return Cmd::None;
    }
}

CoreId familyDoubleClickCommand()
{
    switch (DoubleClickOptions::getAction(DoubleClickTarget::Family)) {
    case DoubleClickAction::EditFamily:
        // The directive blocks only the opening of the family; a double click set to edit the type
        // still works while it is in force.
        return disableEditFamilyOnDoubleClick.isInForce() ? Cmd::None : Cmd::EditFamily;
    case DoubleClickAction::EditType:
        return Cmd::EditType;
    default:
        return Cmd::None;
    }
}

} // namespace

const Element* DMHelper::getElementOrWarn() const
{
    const Element* element = getElement();
    if (!element)
        dbgWarn("Can't get the Element");
    return element;
}

void DMHelper::createControls(ADocument* document, Arr<ElementId>* controlIds, ElementId view, const GView* gView,
                              RestrictTempElemCreation restriction) const
{
    const Element* element = getElementOrWarn();
    if (!element)
        return;
    // The element's own controls come first, so their ids precede those of its cells.
    createControlsImpl(document, controlIds, view, gView, restriction);
    forEachCellHelper(*element, [&](const CellInterfaceDMHelper& cell) {
        cell.createControls(document, controlIds, view, gView, restriction);
    });
}

void DMHelper::createControlsForPicks(const Arr<Pick>& picks, ADocument* document, Arr<ElementId>* controlIds,
                                      ElementId view, const GView* gView, RestrictTempElemCreation restriction) const
{
    const Element* element = getElementOrWarn();
    if (!element)
        return;
    createControlsForPicksImpl(picks, document, controlIds, view, gView, restriction);
    forEachCellHelper(*element, [&](const CellInterfaceDMHelper& cell) {
        cell.createControlsForPicks(picks, document, controlIds, view, gView, restriction);
    });
}

void DMHelper::createControlsForElementsInLinks(ElementId linkInstance, ADocument* hostDocument,
                                                Arr<ElementId>* controlIds, ElementId view, const GView* gView,
                                                RestrictTempElemCreation restriction) const
{
    PublicEntry().notNull(hostDocument, "hostADoc");
    // The instance is looked up in the host document, which holds the link. Cells are not visited
    // on this path, so a helper that wants controls for them must add them in its hook.
    if (hostDocument->isElementValid(linkInstance))
        createControlsForElementsInLinksImpl(linkInstance, hostDocument, controlIds, view, gView, restriction);
    else
        dbgWarn("Can't get the link instance");
}

void DMHelper::createControlsForElementsInLinksImpl(ElementId linkInstance, ADocument* hostDocument,
                                                    Arr<ElementId>* controlIds, ElementId view, const GView* gView,
                                                    RestrictTempElemCreation restriction) const
{
    // Derived helpers can call this method without going through the public one, so the document
    // is checked here too.
    PublicEntry().notNull(hostDocument, "hostADoc");
    createControlsForElementsInLinksImpl_(linkInstance, hostDocument, controlIds, view, gView, restriction);
}

void DMHelper::addExtraSelectionHilitePicks(OwnerArr<Pick>* picks) const
{
    PublicEntry().notNull(picks, "hilitePickArr");
    addExtraSelectionHilitePicks_(picks);
}

void DMHelper::addExtraSelectionHilitePicks_(OwnerArr<Pick>* picks) const
{
    if (!picks) {
        dbgWarn("Invalid hilite Arr");
        return;
    }
    const Element* element = getElementOrWarn();
    if (!element)
        return;
    // An invalid id means that the element has no such companion, so zero to three picks are
    // appended: an element with insulation alone adds one. Picks already in the array stay.
    for (const auto fact : {SelectionFacts::centerLineId, SelectionFacts::insulationId, SelectionFacts::liningId}) {
        if (const ElementId id = element->fact(fact); id.isValid())
            picks->push_back(std::make_unique<Pick>(id));
    }
}

CoreId DMHelper::getDoubleClickCommand(const ADocument* document, const Pick& pick) const
{
    PublicEntry().notNull(document, "ADoc");
    // The most specific answer wins: the picked part, then the subelement, then the whole element.
    // `Cmd::None` at one stage passes the question to the next.
    if (const CoreId command = getPartDoubleClickCommand_(pick); command != Cmd::None)
        return command;
    const auto subelements = SubelementHelper::createHelper(getElement());
    // A missing subelement helper counts as -1, no subelement. Index 0 is a real one, hence the
    // test for `>= 0`.
    if (const int subelement = subelements ? subelements->getSubelementIndex(pick) : -1; subelement >= 0) {
        if (const CoreId command = getSubelementDoubleClickCommand(subelement); command != Cmd::None)
            return command;
    }
    return getDoubleClickCommand(document);
}

CoreId DMHelper::getDoubleClickCommand(const ADocument* document) const
{
    PublicEntry().notNull(document, "ADoc");
    return getDoubleClickCommand_(document);
}

CoreId DMHelper::getPartDoubleClickCommand_(const Pick&) const
{
    return Cmd::None;
}

CoreId DMHelper::getSubelementDoubleClickCommand_(int) const
{
    return Cmd::None;
}

CoreId DMHelper::getDoubleClickCommand_(const ADocument* document) const
{
    const Element* element = getElementOrWarn();
    if (!element)
        return Cmd::None;
    // An editable sketch settles the matter: if the option for sketched elements then gives
    // `Cmd::None`, the family option is not tried.
    if (const auto sketch = SketchHelperUI::createHelper(element)) {
        if (const CoreId editSketch = sketch->getEditSketchCommand(); editSketch != Cmd::None)
            return sketchDoubleClickCommand(editSketch);
    }
    const bool hasFamily = FamilyHelper::getSelectionFamIdForEditing(document, {element->getId()}).isValid();
    return hasFamily ? familyDoubleClickCommand() : Cmd::None;
}

bool DMHelper::dontBoxSelect(const DBView* view) const
{
    PublicEntry().notNull(view, "DBView");
    return dontBoxSelect_(view);
}

bool DMHelper::dontBoxSelect_(const DBView* view) const
{
    return refusesGroupMember(getElement(), view);
}

bool DMHelper::refusesGroupMember(const Element* element, const DBView* view)
{
    // A member of a group that the view hides can still be box selected, and a null view or
    // element refuses nothing.
    return view && element && element->isElementGroupMember() && view->isElementVisible(element->getGroupId());
}

// Finds the rule by runtime class. The last class and its rule are kept aside, so a run of
// elements of one class does not even search the map.
bool BoxSelectRules::dontBoxSelect(const Element& element)
{
    const ARuntimeClass* elementClass = element.getRuntimeClass();
    if (elementClass != m_lastClass) {
        // `added` is true only for the first element of a class. For classes A, A, B, A a helper
        // is made to find the rule at the first A and at B; the second A uses the remembered class
        // and the last A the map.
        const auto [known, added] = m_rules.try_emplace(elementClass, Rule::None);
        if (added) {
            const Owner<const DMHelper> helper = DMHelper::createHelper(&element);
            // `typeid` compares the exact type, so a derived helper counts as `Own` even if it
            // does not override `dontBoxSelect_`. That costs a helper per element but keeps its
            // answer. `Family` stands for the body of `DMHelper::dontBoxSelect_`, so a change
            // there must be made in this method as well.
            known->second = !helper ? Rule::None : typeid(*helper) == typeid(DMHelper) ? Rule::Family : Rule::Own;
        }
        m_lastClass = elementClass;
        m_lastRule = known->second;
    }
    switch (m_lastRule) {
    case Rule::None:
        return false;
    case Rule::Family:
        // Testing the view first means that no PublicEntry is built per element while there is a
        // view.
        if (!m_view)
            PublicEntry().notNull(m_view, "DBView"); // as the helper's own entry would
        return DMHelper::refusesGroupMember(&element, m_view);
    case Rule::Own:
        break;
    }
    // `Own` is recorded only after a helper was made for this class, so one is expected here
    // again. It is made anew because its answer may depend on the element.
    return DMHelper::createHelper(&element)->dontBoxSelect(m_view);
}

OwnerArr<GenericCandidate> DMHelper::getChainCandidates(const ADocument* document, const Pick& pick) const
{
    PublicEntry().notNull(document, "pADoc");
    return getChainCandidates_(document, pick);
}

OwnerArr<GenericCandidate> DMHelper::getChainCandidates_(const ADocument*, const Pick&) const
{
    return {};
}

int DMHelper::getPickRank(const Element* other) const
{
    PublicEntry().notNull(other, "otherElement");
    return getPickRank_(other);
}

bool DMHelper::useDetailPresentationPickRanking_() const
{
    const Element* element = getElementOrWarn();
    // Without an element the answer is false, after the warning.
    return element && element->fact(SelectionFacts::isDetailPresentation);
}

} // namespace tlv
