/*
 * Puts the question of a `GPicker` to a document, by way of an admission made for one run. The
 * picker asks `admitsElement` about an id first and `admitsPick` about a pick of that element
 * next, and calls `complete` last. The filter therefore judges a pick before a displacement set is
 * put in front of it.
 */
#include "DBPicker.h"

#include "DrawKernel/Picks/PickFilter.h"
#include "DrawKernel/View/GView.h"
#include "GPicker.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Picking/PickRules.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Displacement.h"
#include "TalvoDB/Views/ViewScene.h"

namespace tlv {

namespace {

// The filter, the exploded view and the edited elements are taken once at construction; the
// picker's two switches are read anew at each question. The document and the picker must outlive
// it.
class DocumentAdmission final : public GPicker::Admission {
public:
    DocumentAdmission(const ADocument& document, const GPicker& picker)
        : m_document(document),
          m_picker(picker),
          m_filter(picker.getPickFilter()),
          m_explodedView(explodedViewOf(document, picker)),
          m_edited(EditModeMgr::getAllEditedElements(&document))
    {
    }

    /// What a running edit mode edits is picked by no tool, so that no tool can select it.
    bool admitsElement(ElementId id) const override
    {
        const Element* element = m_document.getElement(id);
        // The filter comes last, so it is not asked about an id without an element, an element
        // being edited or a displaced one that is not allowed.
        return element && (m_edited.empty() || !contains(m_edited, id)) &&
               (m_picker.getAllowDisplacedElements() || !isShownDisplaced(*element)) &&
               (!m_filter || m_filter->allowElement(element));
    }

    /// A displaced element is picked as a part of its set.
    void complete(Pick& pick) const override
    {
        if (!m_explodedView || !m_picker.getAllowDisplacedElements() || pick.isInLink())
            return;
        if (const ElementId set = DisplacementElement::getDisplacementElementId(*m_explodedView, pick.getElementId());
            set.isValid()) {
            // The pick is rebuilt from its levels with the set in front, so [element] becomes
            // [set, element]. The point is read beforehand and put back on the new pick.
            const std::optional<XYZ> point = pick.getPoint();
            Arr<PickLevel> levels = pick.levels();
            levels.insert(levels.begin(), PickLevel{set});
            pick = Pick(std::move(levels));
            if (point)
                pick.setPoint(*point);
        }
    }

    bool admitsPick(const Pick& pick, const XYZ& point) const override
    {
        return (m_picker.getAllowCompletePickingInTlxLinks() || !reachesIntoLink(pick)) &&
               (!m_filter || m_filter->allowPick(&m_document, pick, point, &m_picker.getGView()));
    }

private:
    static const DBView* explodedViewOf(const ADocument& document, const GPicker& picker)
    {
        // A scene of another class or another document gives no view. Then only the fact
        // `shownDisplaced` can mark an element as displaced.
        const auto* scene = dynamic_cast<const ViewScene*>(picker.getGView().sharedScene().get());
        const auto* view =
            scene && scene->document() == &document ? document.getElement<DBView>(scene->getViewId()) : nullptr;
        // Without displacement sets nothing is displaced, and no element need be asked.
        const bool displaces = document.elements().firstOfClass(DisplacementElement::s_GetARunTimeClass()).isValid();
        return view && view->isExplodedViewMode() && displaces ? view : nullptr;
    }

    bool isShownDisplaced(const Element& element) const
    {
        return element.fact(shownDisplaced) ||
               (m_explodedView && DisplacementElement::isElementDisplacedInView(*m_explodedView, element.getId()));
    }

    /// Geometry within a linked model; a whole element of it is no deeper than a part of the instance.
    bool reachesIntoLink(const Pick& pick) const
    {
        // The element is used without a null test, because the picker offers picks only of
        // elements that `admitsElement` has found.
        return !pick.isWholeElement() && !namesWholeLinkedElement(pick) &&
               m_document.getElement(pick.getElementId())->getCategoryId() == CAT_TlxLinks;
    }

    static bool namesWholeLinkedElement(const Pick& pick)
    {
        // Two levels are the instance and the linked element. A tag on the second level, or a
        // third level, reaches into its geometry.
        return pick.isInLink() && pick.levelCount() == 2 && pick.level(1).tags.empty();
    }

    const ADocument& m_document;
    const GPicker& m_picker;
    PickFilter* m_filter;
    const DBView* m_explodedView;
    const Arr<ElementId> m_edited;
};

} // namespace

void DBPicker::traverse(GPicker& picker) const
{
    // The admission is a temporary that lives until `run` returns. Without a document the picker
    // is left as it was.
    if (m_document)
        picker.run(DocumentAdmission(*m_document, picker));
}

} // namespace tlv
