/*
 * Two notions of likeness are implemented here. The category filters take elements that have no
 * type and match them by category plus a criterion of the derived class, whereas the type filter
 * matches by the type that the type selector reports. In both, canEnable decides whether an
 * element is handled, getElementsToSelect searches the document from the seeds, and findsItself
 * answers cheaply whether that search would include the seed. An invalid view id means that
 * visibility in a view plays no part. Unsound arguments give a warning and then false or an empty
 * set.
 */
#include "SelectAllFilters.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Selection/SelectionFacts.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <algorithm>

namespace tlv {
namespace {

// While this mode is set, isCategoryAllowed refuses the categories of additionalCategories, both
// in the project and in a view.
DebugModes::DebugMode disableAdditionalCategories{"SelectAll_DisableAdditionalCategories",
                                                  DebugModes::Category::Testing,
                                                  "Disable openings, scope boxes, parts and HVAC zones for select all"};

constexpr ElementId categoriesAllowedAlways[] = {CAT_InsulationLines,
                                                 CAT_Matchline,
                                                 CAT_MEPLoadAreaSeparationLines,
                                                 CAT_MEPSpaceSeparationLines,
                                                 CAT_ReferenceLines,
                                                 CAT_RoomSeparationLines,
                                                 CAT_CLines,
                                                 CAT_DetailComponents,
                                                 CAT_MaskingRegion,
                                                 CAT_MEPSpaces,
                                                 CAT_Rooms};

// These are accepted when a view is given and refused for the whole project.
constexpr ElementId categoriesAllowedInViews[] = {CAT_PathOfTravelLines, CAT_SiteProperty, CAT_RevisionClouds};

constexpr ElementId additionalCategories[] = {
    CAT_ShaftOpening,   CAT_ArcWallRectOpening,       CAT_SWallRectOpening, CAT_RoofOpening,      CAT_FloorOpening,
    CAT_CeilingOpening, CAT_StructuralFramingOpening, CAT_ColumnOpening,    CAT_VolumeOfInterest, CAT_Curtain_Systems,
    CAT_HVAC_Zones};

/// Answers `holds`, having warned if it is false.
bool expectForSelectAll(bool holds, const char* warning)
{
    if (!holds)
        dbgWarn(warning);
    return holds;
}

// An invalid id passes, since it stands for no view. An id that is valid but names no view gives a
// warning and false.
bool isViewOrNone(const ADocument& document, ElementId view)
{
    return expectForSelectAll(!view.isValid() || document.getElement<DBView>(view), "missing view");
}

bool isShownIn(const ADocument& document, ElementId element, ElementId viewId)
{
    const auto* view = document.getElement<DBView>(viewId);
    // Without a view everything counts as shown. A valid id that names no view shows nothing.
    return view ? view->isElementVisible(element) : !viewId.isValid();
}

ElementId typeInSelector(const ADocument& document, ElementId id)
{
    const Element* element = document.getElement(id);
    // An invalid id covers both a missing element and one for which the selector reports no type.
    return element ? ModScopeUtil::getTypeSelectorTypeId(*element, true) : ElementId();
}

} // namespace

bool checkSelectAllArguments(SelectAllOption option, ElementId view)
{
    // Both sides must agree: VisibleInView with a valid view passes, and so does InProject without
    // one. InProject with a view compares false with true and is refused.
    return expectForSelectAll((option == SelectAllOption::VisibleInView) == view.isValid(),
                              "Incompatible selection input arguments");
}

bool SelectAllByCategoryFilterBase::canEnable(ADocument* document, const ElementId& id, SelectAllOption option,
                                              ElementId view) const
{
    const Element* element = document ? document->getElement(id) : nullptr;
    if (!checkSelectAllArguments(option, view) || !expectForSelectAll(element, "Invalid element"))
        return false;
    const ElementId category = element->getCategoryId();
    // Types themselves are refused, and so are elements that have a type, which leaves this filter
    // with untyped elements that report a category.
    if (isKind<ElementType>(element) || element->getTypeId().isValid() || !category.isValid())
        return false;
    // The view decides which list applies. A category allowed for the project is allowed in a view
    // too, but not the other way round.
    return view.isValid() ? isCategoryAllowedInView(category) : isCategoryAllowed(category);
}

HashSet<ElementId> SelectAllByCategoryFilterBase::getElementsToSelect(ADocument* document,
                                                                      const HashSet<ElementId>& seeds,
                                                                      SelectAllOption option, ElementId view) const
{
    if (!expectForSelectAll(document, "missing document") ||
        !expectForSelectAll(!seeds.empty(), "Missing input selection") || !checkSelectAllArguments(option, view))
        return {};

    // One representative is kept for each distinct sort of seed in a category. Of three seeds in
    // one category, two of them alike, two templates remain, and a candidate is compared with two
    // elements instead of three.
    Map<ElementId, Arr<const Element*>> templatesByCategory;
    for (const ElementId id : seeds) {
        const Element* seed = document->getElement(id);
        // One bad seed ends the whole search with an empty result; the good seeds are not used on
        // their own.
        if (!expectForSelectAll(seed, "Invalid element record") ||
            !expectForSelectAll(seed->getCategoryId().isValid(), "Element does not report a category"))
            return {};
        Arr<const Element*>& templates = templatesByCategory[seed->getCategoryId()];
        if (std::ranges::none_of(templates,
                                 [&](const Element* known) { return matchesAdditionalCriteria(seed, known); }))
            templates.push_back(seed);
    }
    if (!isViewOrNone(*document, view))
        return {};

    HashSet<ElementId> found;
    for (const auto& [category, templates] : templatesByCategory) {
        // The document is searched once for each category, however many seeds share it.
        for (const ElementId id : document->elements().ofCategory(category)) {
            const Element* candidate = document->getElement(id);
            const auto isAlike = [&](const Element* known) { return matchesAdditionalCriteria(known, candidate); };
            // The candidate must pass canEnable itself, because sharing a seed's category does not
            // rule out that it has a type. Visibility is tested apart from that, since canEnable
            // looks at the view only to choose the list of categories.
            if (!candidate->isTransient() && isShownIn(*document, id, view) && canEnable(document, id, option, view) &&
                std::ranges::any_of(templates, isAlike))
                found.insert(id);
        }
    }
    return found;
}

bool SelectAllByCategoryFilterBase::findsItself(const ADocument& document, ElementId id, ElementId view) const
{
    const Element* element = document.getElement(id);
    // In a search from this element alone it would be its own template, so it is compared with
    // itself. A criterion that an element fails against itself gives false, and the caller has to
    // search.
    return isShownIn(document, id, view) && matchesAdditionalCriteria(element, element);
}

bool SelectAllByCategoryFilter::isSameKind(const Owner<const ISelectAllFilter>& other) const
{
    // The cast of a null pointer gives null, so an empty owner is of no kind.
    return dynamic_cast<const SelectAllByCategoryFilter*>(other.get()) != nullptr;
}

bool SelectAllByCategoryFilter::isCategoryAllowed(ElementId category) const
{
    // The debug mode is asked at each call, so switching it takes effect without registering the
    // filter again.
    return contains(categoriesAllowedAlways, category) ||
           (contains(additionalCategories, category) && !disableAdditionalCategories.isSet());
}

bool SelectAllByCategoryFilter::isCategoryAllowedInView(ElementId category) const
{
    return isCategoryAllowed(category) || contains(categoriesAllowedInViews, category);
}

bool SelectAllByTypeFilter::canEnable(ADocument* document, const ElementId& element, SelectAllOption option,
                                      ElementId view) const
{
    // The order matters: the document is dereferenced by the last two tests, so it has to be
    // checked before them.
    return checkSelectAllArguments(option, view) && expectForSelectAll(document, "missing document") &&
           isViewOrNone(*document, view) && typeInSelector(*document, element).isValid();
}

HashSet<ElementId> SelectAllByTypeFilter::getElementsToSelect(ADocument* document, const HashSet<ElementId>& seeds,
                                                              SelectAllOption option, ElementId view) const
{
    if (!checkSelectAllArguments(option, view) || !expectForSelectAll(document, "missing document") ||
        !isViewOrNone(*document, view))
        return {};

    // Seeds of the same type are merged, so ten seeds of two types lead to two searches.
    Set<ElementId> types;
    for (const ElementId seed : seeds) {
        // Unlike in the category filter, a seed without a type gives a warning and is passed over,
        // and the other seeds still count.
        if (const ElementId type = typeInSelector(*document, seed);
            expectForSelectAll(type.isValid(), "Invalid element type"))
            types.insert(type);
    }
    Arr<ElementId> found;
    for (const ElementId type : types) {
        // The calls share one list, so the loop depends on each of them adding to what is there
        // already.
        ModScopeUtil::getSelectableElementsWithGivenType(document, type, document->getElement<DBView>(view),
                                                         isViewSpecific(option), &found);
    }
    return {found.begin(), found.end()};
}

bool SelectAllByTypeFilter::isSameKind(const Owner<const ISelectAllFilter>& other) const
{
    return dynamic_cast<const SelectAllByTypeFilter*>(other.get()) != nullptr;
}

bool SelectAllByTypeFilter::findsItself(const ADocument& document, ElementId id, ElementId view) const
{
    // The element must exist. Asking canEnable first ensures this, since a missing element has no
    // type there.
    const Element& element = *document.getElement(id);
    // The promise is given just for the plain case: the element's own type is the one the selector
    // reports, it is no surrogate, it is not excluded from selection by type, and the view shows
    // it. Otherwise the answer is false, which costs the manager a search but does not disable the
    // command.
    return element.getTypeId() == ModScopeUtil::getTypeSelectorTypeId(element, false) &&
           !element.fact(SelectionFacts::surrogateFor).isValid() &&
           !element.fact(SelectionFacts::excludedFromTypeSelection) && isShownIn(document, id, view);
}

} // namespace tlv
