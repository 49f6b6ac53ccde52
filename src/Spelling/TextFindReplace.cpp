/*
 * Gathers the text notes of a search space, finds and replaces text in a single note, and decides
 * in which views and documents this is available. collectTextElements() chooses one of four
 * collectors; each fills a set, so a note reached twice is listed once, and the set is then
 * appended to the caller's array. Matching and replacing are passed on through DLLAccess_AnnexDB,
 * after null elements have been filtered out. One table of view types serves both the test of the
 * active view and the rules for the command.
 */
#include "TextFindReplace.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "TalvoDB/Annotation/DLLAccess_AnnexDB.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Families/FamilyFacts.h"
#include "TalvoDB/Groups/ElementGroup.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

constexpr ViewType textViewTypes[] = {ViewType::Plan,  ViewType::Elevation, ViewType::Section, ViewType::ThreeD,
                                      ViewType::Sheet, ViewType::Drafting,  ViewType::Legend,  ViewType::Rendering};

bool isTextNote(const ADocument* document, ElementId id)
{
    const Element* element = document->getElement(id);
    return element && element->getCategoryId() == CAT_TextNotes;
}

} // namespace

bool TextSearchOptions::isEqual(const TextSearchOptions& other) const
{
    return m_searchSpace == other.m_searchSpace && m_matchCase == other.m_matchCase &&
           m_matchWholeWord == other.m_matchWholeWord && m_searchStartCharIdx == other.m_searchStartCharIdx &&
           m_searchString.compare(other.m_searchString) == 0;
}

bool isTextViewType(const ViewType* type, RejectedViewRules* rules)
{
    // Each pointer switches on one of two jobs. getHandlerRejectedViewRules() passes no type and
    // only has its rules filled in; isEnabledInActiveView() passes no rules and only wants the
    // answer. A null type gives false.
    if (rules)
        for (const ViewType textType : textViewTypes)
            if (RejectedViewRules::viewTypeIsInRange(textType))
                rules->setBit(textType, true);
    return type && std::ranges::find(textViewTypes, *type) != std::end(textViewTypes);
}

bool inGroupEditMode(const ADocument* document, ElementId* group)
{
    const EditModeMgr* manager = nullptr;
    if (!document || !EditModeMgr::inEditMode(document, &manager) || !manager)
        return false;
    const Element* edited = manager->getEditedElem();
    if (!edited || !kindCast<ElementGroup>(edited))
        return false;
    // Written only on success, so a caller must look at the result before using the id. Editing
    // something other than a group counts as not being in group edit mode.
    if (group)
        *group = edited->getId();
    return true;
}

void TextFindReplace::collectTextElements(ADocument* document, const DBView* view, SearchSpace space,
                                          Arr<ElementId>& out)
{
    if (!document) {
        dbgWarn("Bad ADocument pointer.");
        return;
    }
    Set<ElementId> found;
    // The order of the tests matters. A selection is searched as it stands, even in group edit
    // mode; in that mode the other spaces narrow to the open group, which needs no view. Testing
    // the view first would let a search reach notes outside the group.
    if (space == SearchSpace::CurrentSelection) {
        collectTextElementsInModScope(document, &found);
    } else if (inGroupEditMode(document)) {
        collectTextElementsInOpenGroup(document, &found);
    } else if (space == SearchSpace::ViewOrSheet) {
        if (!view) {
            dbgWarn("When searching view/sheet you must pass in a DBView.");
            return;
        }
        collectTextElementsInView(document, view, &found);
    } else if (space == SearchSpace::WholeDocument) {
        collectTextElementsInDocument(document, &found);
    } else {
        dbgWarn("Unexpected Search Space Type.");
        return;
    }
    // The early returns above skip this line and leave the caller's array as it was.
    out.insert(out.end(), found.begin(), found.end());
}

void TextFindReplace::collectTextElementsInDocument(ADocument* document, Set<ElementId>* out)
{
    if (!document) {
        dbgWarn("Bad ADocument pointer.");
        return;
    }
    if (!out)
        return;
    for (const ElementId id : document->elements().ofCategory(CAT_TextNotes))
        out->insert(id);
}

void TextFindReplace::collectTextElementsInModScope(ADocument* document, Set<ElementId>* out)
{
    if (!document) {
        dbgWarn("Bad ADocument pointer.");
        return;
    }
    const Selection* selection = ModScopeUtil::getModScopeOrNull(document);
    if (!out || !selection)
        return;
    for (int i = 0; i < selection->size(); ++i) {
        const Pick* pick = selection->getPick(i);
        // Picks of part of an element and picks in a link are passed over. The id is checked for
        // validity before isTextNote() looks the element up.
        if (pick && pick->isWholeElement() && !pick->isInLink() && document->isElementValid(pick->getElementId()) &&
            isTextNote(document, pick->getElementId()))
            out->insert(pick->getElementId());
    }
}

void TextFindReplace::collectTextElementsInOpenGroup(ADocument* document, Set<ElementId>* out)
{
    if (!document) {
        dbgWarn("Bad ADocument pointer.");
        return;
    }
    ElementId group;
    // Asked again after collectTextElements() has tested the mode, because the id of the group is
    // needed here and this method can also be called directly.
    if (!inGroupEditMode(document, &group)) {
        dbgWarn("The document must be in group edit mode when collectTextElementsInOpenGroup() is called");
        return;
    }
    if (!out)
        return;
    for (const ElementId id : document->elements().membersOf(group))
        if (isTextNote(document, id))
            out->insert(id);
}

void TextFindReplace::collectTextElementsInView(ADocument* document, const DBView* view, Set<ElementId>* out)
{
    if (!document || !view) {
        dbgWarn("Bad ADocument or DBView pointer.");
        return;
    }
    if (!out)
        return;
    Set<ElementId> views;
    for (const ElementId placed : getViewsForSheet(document, view->getId()))
        views.insert(placed);
    // The view itself is searched in every case, which for a sheet adds the notes owned by the
    // sheet to those of its placed views. The set keeps a view from being searched twice.
    views.insert(view->getId());
    for (const ElementId viewId : views) {
        if (!document->getElement<DBView>(viewId))
            continue;
        for (const ElementId id : document->elements().ownedByView(viewId))
            if (isTextNote(document, id))
                out->insert(id);
    }
}

AString TextFindReplace::textOf(const Element* element)
{
    return element ? searchableTextOf(*element) : AString();
}

// The set holds the start of each match in ascending order, which findNext() relies on for its
// upper_bound(). A null element gives an empty set.
Set<int> TextFindReplace::findMatchingSubstrings(const Element* element, const TextSearchOptions& options)
{
    Set<int> matches;
    if (element)
        DLLAccess_AnnexDB::getInstance()->findMatchingSubstrings(
            element, options.getSearchString(), options.getMatchCase(), options.getMatchWholeWord(), matches);
    return matches;
}

bool TextFindReplace::replaceSubstring(Element* element, const AString& replacement, int start, int end)
{
    return element && DLLAccess_AnnexDB::getInstance()->replaceSubstring(element, replacement, start, end);
}

bool TextFindReplace::isEnabledInActiveView(ADocument* document, ViewType type)
{
    if (!document) {
        dbgWarn("Bad arguments");
        return false;
    }
    // Replacing opens a transaction of its own, so the command is withheld while the transaction
    // state is not clean.
    if (!document->getUndoMgr().isTransactionStateClean(true))
        return false;
    if (document->fact(isRebarShapeFamily) || document->fact(isOwnerFamilyLocked))
        return false;
    return isTextViewType(&type, nullptr);
}

RejectedViewRules TextFindReplace::getHandlerRejectedViewRules()
{
    // Starts with all view types rejected and then admits those of the table, so a type not listed
    // there stays rejected.
    RejectedViewRules rules = RejectedViewRules::rejectAllViewTypes();
    isTextViewType(nullptr, &rules);
    return rules;
}

} // namespace tlv
