#include "DBView.h"

#include "TalvoDB/Creation/Dummy.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Document/ADocument.h"
#include "ViewScene.h"

#include <algorithm>

namespace tlv {

void DBView::setCategoryHidden(ElementId category, bool hidden)
{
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
    if (element.isElementViewSpecific() ? element.getOwnerDBViewId() != getId() : !isModelViewType(m_viewType))
        return false;
    if (isElementHidden(element.getId()) || element.fact(isDummyElement))
        return false;
    const ElementId option = element.getDesignOptionId();
    return !m_hiddenCategories.contains(element.getCategoryId()) &&
           (!option.isValid() || DesignOptionMgr::of(*getDocument()).isOptionShown(option, m_shownOptionId));
}

std::shared_ptr<GScene> DBView::getScene() const
{
    return ViewScene::of(*this);
}

GRepPtr DBView::getGRep_Impl(ElementId element) const
{
    const GSceneEntry* entry = getScene()->find(element);
    return entry ? entry->rep : nullptr;
}

Outline DBView::getDraftOutline() const
{
    return ViewScene::of(*this)->pictureOutline(m_camera);
}

Outline DBView::getUncroppedOutline() const
{
    Camera uncropped = m_camera;
    uncropped.crop.reset();
    return ViewScene::of(*this)->pictureOutline(uncropped);
}

void DBView::fitCamera()
{
    constexpr double usualAspect = 1.4;
    constexpr double margin = 1.08;
    Camera camera = Camera::showing(getScene()->bounds(), m_camera.frame().zAxis, usualAspect);
    // Seen at an angle, the box around everything is much larger than its contents.
    if (const Outline seen = ViewScene::of(*this)->outlineIn(camera.frame()); seen.size().y > lengthTolerance) {
        camera.windowCenter = {seen.center().x, seen.center().y};
        camera.windowHeight = std::max(seen.size().y, seen.size().x / usualAspect) * margin;
    }
    camera.perspective = m_camera.perspective;
    camera.crop = m_camera.crop;
    setCamera(camera);
}

} // namespace tlv
