/*
 * Decides which elements a view shows, explains why one is not shown, and hands out graphics from
 * the view's scene. admits gives a plain yes or no, while whyNotVisible tests many of the same
 * conditions one by one to name a reason. fitCamera frames the saved camera on what the scene
 * holds.
 */
#include "DBView.h"

#include "TalvoDB/Creation/Dummy.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "ViewScene.h"

#include <algorithm>

namespace tlv {

void DBView::setCategoryHidden(ElementId category, bool hidden)
{
    // Nothing is edited when the category is already in the wanted state.
    if (m_hiddenCategories.contains(category) == hidden)
        return;
    const Edit edit(*this);
    if (hidden)
        m_hiddenCategories.insert(category);
    else
        m_hiddenCategories.erase(category);
}

bool DBView::admits(const Element& element) const
{
    // A view's own graphics are its frame, such as the paper of a sheet.
    if (&element == this)
        return true;
    // An element owned by a view shows in that view alone, and a model element needs a model view.
    // A note owned by one plan is refused in another, and a wall is refused in a drafting view.
    if (element.isElementViewSpecific() ? element.getOwnerDBViewId() != getId() : !isModelViewType(m_viewType))
        return false;
    if (isElementHidden(element.getId()) || element.fact(isDummyElement) || isElementTemporarilyHidden(element.getId()))
        return false;
    // The elements of a closed workset are not loaded, as far as the user can tell.
    if (const Worksets* worksets = getDocument()->findService<Worksets>();
        worksets && getDocument()->isWorksharingEnabled() && !worksets->isOpen(element.fact(worksetId)))
        return false;
    // An element outside the design options has an invalid id here and is not held back by them.
    const ElementId option = element.getDesignOptionId();
    return !m_hiddenCategories.contains(element.getCategoryId()) &&
           (!option.isValid() || DesignOptionMgr::of(*getDocument()).isOptionShown(option, m_shownOptionId));
}

// An empty string means that no reason was found. The first condition that applies is the one
// reported, so their order decides the answer.
AString DBView::whyNotVisible(const Element& element) const
{
    const auto describe = [&element](const char* reason) {
        return AString::format("Element %d is not visible in this view: %s.", element.getId().value(), reason);
    };
    if (&element == this)
        return {};
    if (element.isElementViewSpecific() && element.getOwnerDBViewId() != getId())
        return describe("it belongs to another view");
    if (!element.isElementViewSpecific() && !isModelViewType(m_viewType))
        return describe("this kind of view shows no model elements");
    if (isElementHidden(element.getId()))
        return describe("it is hidden in the view");
    if (element.fact(isDummyElement))
        return describe("it is a placeholder that is never shown");
    if (m_hiddenCategories.contains(element.getCategoryId()))
        return describe("its category is hidden in the view");
    if (const ElementId option = element.getDesignOptionId();
        option.isValid() && !DesignOptionMgr::of(*getDocument()).isOptionShown(option, m_shownOptionId))
        return describe("its design option is not shown in the view");
    // This comes last, as it catches whatever has no reason of its own above but still left the
    // element without graphics.
    if (!getGRep_Impl(element.getId()))
        return describe("it has nothing to show in this view");
    return {};
}

std::shared_ptr<GScene> DBView::getScene() const
{
    return ViewScene::of(*this);
}

GRepPtr DBView::getGRep_Impl(ElementId element) const
{
    const GSceneEntry* entry = getScene()->find(element);
    // Null both for an element that the scene does not hold and for an entry without graphics.
    return entry ? entry->rep : nullptr;
}

Outline DBView::getDraftOutline() const
{
    // Taken with the saved camera, so navigation that is not yet saved leaves the outline as it
    // is.
    return ViewScene::of(*this)->pictureOutline(m_camera);
}

void DBView::fitCamera()
{
    constexpr double usualAspect = 1.4;
    constexpr double margin = 1.08;
    Camera camera = Camera::showing(getScene()->bounds(), m_camera.frame().zAxis, usualAspect);
    // Seen at an angle, the box around everything is much larger than its contents.
    if (const Outline seen = ViewScene::of(*this)->outlineIn(camera.frame()); seen.size().y > lengthTolerance) {
        camera.windowCenter = {seen.center().x, seen.center().y};
        // The window must hold the height and, at the usual aspect, the width. An outline 14 wide
        // and 5 high needs max(5, 14 / 1.4) = 10, which the margin makes 10.8. An outline without
        // height skips this and keeps the first framing.
        camera.windowHeight = std::max(seen.size().y, seen.size().x / usualAspect) * margin;
    }
    // The camera was built anew, so the projection and the crop are carried over from the saved
    // one.
    camera.perspective = m_camera.perspective;
    camera.crop = m_camera.crop;
    setCamera(camera);
}

} // namespace tlv
