#include "ManageViewDocTemplates.h"

#include "StartupPage.h"

namespace tlv {

ManageViewDocTemplates& ManageViewDocTemplates::instance()
{
    return singleton<ManageViewDocTemplates>();
}

StartupPage* ManageViewDocTemplates::getStartupPage() const
{
    StartupPage* page = StartupPage::getInstance();
    return page && page->isPageShown() ? page : nullptr;
}

ManageViewDocTemplates::KeepStartPageAway::KeepStartPageAway()
{
    ++instance().m_keepStartPageAway;
}

ManageViewDocTemplates::KeepStartPageAway::~KeepStartPageAway()
{
    if (--instance().m_keepStartPageAway == 0)
        instance().m_changed.raise();
}

} // namespace tlv
