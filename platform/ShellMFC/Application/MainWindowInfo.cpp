/*
 * Counts for each panel how many holds are alive and raises the signal only when a count leaves
 * zero or returns to it, so holds may overlap and end in any order.
 */
#include "MainWindowInfo.h"

namespace tlv {

MainWindowInfo& getMainWindowInfo()
{
    // Never deleted, so a hold that ends during static destruction still finds it.
    static MainWindowInfo* const info = new MainWindowInfo;
    return *info;
}

MainWindowInfo::PanelHidden::PanelHidden(MainWindowPanel panel) : m_panel(panel)
{
    MainWindowInfo& info = getMainWindowInfo();
    // With two overlapping holds the count runs 0, 1, 2, 1, 0, and the signal is raised at the
    // first step and the last. The enumerator is the index, so another panel needs a larger array.
    if (info.m_holds[static_cast<int>(panel)]++ == 0)
        info.m_heldChanged.raise(panel, true);
}

MainWindowInfo::PanelHidden::~PanelHidden()
{
    MainWindowInfo& info = getMainWindowInfo();
    if (--info.m_holds[static_cast<int>(m_panel)] == 0)
        info.m_heldChanged.raise(m_panel, false);
}

Owner<MainWindowInfo::PanelHidden> MainWindowInfo::tempSetProjectBrowserHidden()
{
    return std::make_unique<PanelHidden>(MainWindowPanel::ProjectBrowser);
}

Owner<MainWindowInfo::PanelHidden> MainWindowInfo::tempSetPropertiesPaletteHidden()
{
    return std::make_unique<PanelHidden>(MainWindowPanel::PropertiesPalette);
}

} // namespace tlv
