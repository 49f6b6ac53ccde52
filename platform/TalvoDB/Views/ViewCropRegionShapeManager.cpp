/*
 * Cuts a region of a viewer's crop in two by changing a copy of its layout and handing the copy
 * back. Both public methods lead to the same private one and differ only in the axis.
 */
#include "ViewCropRegionShapeManager.h"

#include "Viewer.h"

namespace tlv {

bool ViewCropRegionShapeManager::canBeSplit() const
{
    return m_viewer && m_viewer->isCropRegionActive() && !m_viewer->isViewerReference() &&
           m_viewer->getProjectionKind() == ProjectionKind::Parallel;
}

bool ViewCropRegionShapeManager::splitRegionHorizontally(int region, double first, double second)
{
    return split(region, true, first, second);
}

bool ViewCropRegionShapeManager::splitRegionVertically(int region, double first, double second)
{
    return split(region, false, first, second);
}

bool ViewCropRegionShapeManager::split(int region, bool acrossHeight, double first, double second)
{
    if (!canBeSplit())
        return false;
    ViewLayout layout = m_viewer->getViewLayout();
    // The viewer is written to only after the cut has succeeded, so a refusal leaves it untouched.
    if (!layout.split(region, acrossHeight, first, second))
        return false;
    m_viewer->setViewLayout(layout);
    return true;
}

} // namespace tlv
