// Which elements may be selected at all.

#include "ModScopeUtil.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "DrawKernel/View/GView.h"
#include "ShellMFC/Siblings/DLLAccess_BasicsUI.h"
#include "SnagLib/DBPicker.h"
#include "SnagLib/GPicker.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Selection/SelectionFacts.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewport.h"
#include "TalvoUI/Editors/Pick/PickEditor.h"

namespace tlv {
namespace {

// These categories are consulted only where no pick filter belongs to the document's current
// state; with such a filter, allow returns its verdict before it gets here.
constexpr ElementId neverSelectableCategories[] = {
    CAT_DuctCurvesCenterLine,     CAT_DuctFittingCenterLine,    CAT_PipeCurvesCenterLine,
    CAT_PipeFittingCenterLine,    CAT_ConduitCenterLine,        CAT_ConduitFittingCenterLine,
    CAT_FlexPipeCurvesCenterLine, CAT_FlexDuctCurvesCenterLine, CAT_PreviewLegendComponents,
};

// A null view counts as no legend, so an element whose owner view cannot be found passes the
// legend rule.
bool isLegend(const DBView* view)
{
    return view && view->getViewType() == ViewType::Legend;
}

/// The rules, with what they ask of the document found once for any number of elements.
class SelectionRules {
public:
    // The pick filter and the active design option are read once, here, so a later change of the
    // active option is not seen by an existing object. When checkDesignOption is false,
    // m_activeOption stays invalid, and that switches the option test in allow off. The document
    // is held by reference and must outlive the rules.
    SelectionRules(const ADocument& document, bool checkDesignOption, ElementId view, bool viewSpecific)
        : m_document(document),
          m_stateFilter(const_cast<PickFilter*>(PickEditor::getDefaultPickFilterForCurrentADocState(&document))),
          m_activeOption(checkDesignOption ? DesignOptionMgr::of(document).getActiveOption() : ElementId()),
          m_view(view),
          m_viewSpecific(viewSpecific)
    {
    }

    bool allow(const Element* element) const
    {
        // These refusals hold whether or not there is a state filter, and the null test must come
        // first because the facts are read through the pointer.
        if (!element || element->fact(SelectionFacts::inUserInaccessibleFamily) ||
            element->fact(SelectionFacts::unplaced))
            return false;
        // A state filter replaces the remaining rules instead of adding to them: its answer is
        // final, and design option, category, legend and viewport are then not examined here.
        if (m_stateFilter)
            return m_stateFilter->allowPick(&m_document, Pick(element->getId()), XYZ(), nullptr);
        // With option 7 active, an element whose option id is 9 or invalid is refused; with no
        // valid active option, this test passes for any element.
        return (!m_activeOption.isValid() || element->getDesignOptionId() == m_activeOption) &&
               !contains(neverSelectableCategories, element->getCategoryId()) && isReachableInLegend(*element) &&
               !element->fact(SelectionFacts::excluded) &&
               (element->getCategoryId() != CAT_Viewports || isPlacedViewport(*element));
    }

private:
    // Take an element owned by legend 40. It is refused when m_viewSpecific is false; when true,
    // it is allowed for view 40 or for an invalid m_view, and refused for view 41. Elements not
    // owned by a legend pass whatever the view.
    bool isReachableInLegend(const Element& element) const
    {
        const ElementId owner = element.getOwnerDBViewId();
        return !isLegend(m_document.getElement<DBView>(owner)) ||
               (m_viewSpecific && (!m_view.isValid() || m_view == owner));
    }

    /// Rather than the one through which a sheet shows its own drafting.
    bool isPlacedViewport(const Element& element) const
    {
        const auto* viewport = kindCast<Viewport>(&element);
        const auto* sheet = m_document.getElement<DBView>(element.getOwnerDBViewId());
        // A failed cast or a missing sheet refuses the element. A viewport whose view is the very
        // sheet that owns it is refused as well.
        return viewport && sheet && viewport->getDBView_() != sheet;
    }

    const ADocument& m_document;
    // Not owned. Null means that allow falls back on its own rules.
    PickFilter* m_stateFilter;
    ElementId m_activeOption;
    ElementId m_view;
    bool m_viewSpecific;
};

// Follows one step only: the original found is not itself looked up. A missing element gives an
// invalid id, which getSelectableElementsWithGivenType answers with a count of 0.
ElementId remapSurrogateIdToElemId(const ADocument& document, ElementId id)
{
    const Element* element = document.getElement(id);
    if (!element)
        return {};
    const ElementId original = element->fact(SelectionFacts::surrogateFor);
    return original.isValid() ? original : id;
}

Arr<ElementId> selectableInView(const ADocument& document, DBView& view)
{
    const Owner<PickFilter> filter = DLLAccess_BasicsUI::getInstance()->createSelectAllInViewFilter(document, view);
    if (!filter) {
        dbgWarn("Cannot get SelectAllInViewFilter!");
        return {};
    }
    const GView gView(view.getScene());
    GPicker picker(gView);
    // The filter must be set before the traversal, since it governs what is picked. The picker
    // gets a bare pointer, so the owner above has to live until the traversal is over.
    picker.setPickFilter(filter.get());
    DBPicker(&document).traverse(picker);

    Arr<ElementId> elements;
    for (const Pick& pick : picker.getPicks())
        elements.push_back(pick.getElementId());
    return elements;
}

} // namespace

bool ModScopeUtil::isSelectionAllowed(const ADocument* document, ElementId element, bool checkDesignOption,
                                      ElementId view, bool viewSpecific)
{
    return document &&
           SelectionRules(*document, checkDesignOption, view, viewSpecific).allow(document->getElement(element));
}

std::function<bool(const Element*)> ModScopeUtil::getSelectionRule(const DBView& view)
{
    // The function carries its own copy of the rules, but these still point to the document and
    // its pick filter, so it must not be kept beyond them. With the view's id and viewSpecific
    // true, what a legend owns is allowed if this view is that legend.
    return [rules = SelectionRules(*view.getDocument(), true, view.getId(), true)](const Element* element) {
        return rules.allow(element);
    };
}

ElementId ModScopeUtil::getTypeSelectorTypeId(const Element& element, bool inLegend)
{
    const ElementId shown = inLegend ? element.fact(SelectionFacts::legendTypeId) : ElementId();
    return shown.isValid() ? shown : element.getTypeId();
}

int ModScopeUtil::getSelectableElementsWithGivenType(ADocument* document, ElementId type, DBView* view,
                                                     bool viewSpecific, Arr<ElementId>* out)
{
    // Elements are compared with the original type, so a surrogate id has to be translated first.
    // A null document or an unknown type ends in 0 with out untouched.
    type = document ? remapSurrogateIdToElemId(*document, type) : ElementId();
    if (!type.isValid())
        return 0;

    const SelectionRules rules(*document, true, view ? view->getId() : ElementId(), viewSpecific);
    const bool inLegend = viewSpecific || isLegend(view);
    int count = 0;
    // The view's candidates come in all types, so the type test in the loop does the narrowing. In
    // a legend that test uses the shown type: asked for type 8, it accepts a component of type 5
    // whose legendTypeId is 8.
    for (const ElementId id : view ? selectableInView(*document, *view) : document->elements().ofType(type)) {
        const Element* element = document->getElement(id);
        if (!element || getTypeSelectorTypeId(*element, inLegend) != type || isKind<ElementType>(element) ||
            element->fact(SelectionFacts::surrogateFor).isValid() || !rules.allow(element) ||
            (view && !view->isElementVisible(id)) || element->fact(SelectionFacts::excludedFromTypeSelection))
            continue;
        // The count goes up even when out is null, so a caller can ask for the number alone.
        // Nothing clears out, so earlier entries stay in it.
        ++count;
        if (out)
            out->push_back(id);
    }
    return count;
}

} // namespace tlv
