/*
 * Decides which elements and picks a selection search may return. A call to prepare takes a
 * snapshot of the view's scene, the model's rule, the filter of the edit mode and the user's
 * options, and the allow methods then answer from it for one candidate after another. A change of
 * option therefore counts from the next prepare on.
 */
#include "SelectableFilter.h"

#include "DrawKernel/View/GScene.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Editors/Pick/PickEditor.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"
#include "TalvoUI/ModScope/SelectionUIOptions.h"

namespace tlv {

// Until this has run, m_modelAllows is empty, and calling an empty std::function throws.
void SelectableFilter::prepare(const DBView& view)
{
    m_scene = view.getScene();
    m_modelAllows = ModScopeUtil::getSelectionRule(view);
    m_modeFilter = const_cast<PickFilter*>(PickEditor::getDefaultPickFilterForCurrentADocState(view.getDocument()));

    const SelectionUIOptions& options = *SelectionUIOptions::getSelectionUIOptions();
    m_links = options.getSelectLinks();
    m_pinned = options.getSelectPinned();
    m_underlay = options.getSelectUnderlay();
}

bool SelectableFilter::allowElement(const Element* element)
{
    // Transient elements pass before any other test, so neither options nor rules can hide them.
    return element->isTransient() ||
           (optionsAllow(*element) && (!m_modeFilter || m_modeFilter->allowElement(element)) && m_modelAllows(element));
}

bool SelectableFilter::allowPick(const ADocument* document, const Pick& pick, const XYZ& point, const GView* gView)
{
    // Of a transient element only the controls are for picking, and those are not asked about.
    return pick.getElementId().value() < ElemTable::firstTransientId &&
           (!m_modeFilter || m_modeFilter->allowPick(document, pick, point, gView));
}

bool SelectableFilter::optionsAllow(const Element& element) const
{
    if (!m_links && element.getCategoryId() == CAT_TlxLinks)
        return false;
    if (!m_pinned && SelectionUIOptions::elementSelectsAsPinned(element.getDocument(), &element))
        return false;
    // The scene is searched only if underlay elements are barred and the view has an underlay. An
    // element that is not found in the scene passes.
    const GSceneEntry* shown = m_underlay || !m_scene->hasUnderlay() ? nullptr : m_scene->find(element.getId());
    return !shown || !shown->rep->hasRepFlag(GRepFlag::Underlay);
}

} // namespace tlv
