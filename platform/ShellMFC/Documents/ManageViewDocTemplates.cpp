/*
 * Reports the start page while it shows, passes requests to the supplied browser, and counts the
 * scopes that hold the page back.
 */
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

void ManageViewDocTemplates::showHostedByLinksView(ADocument& document) const
{
    if (m_showHostedByLinks)
        m_showHostedByLinks(document);
}

ManageViewDocTemplates::KeepStartPageAway::KeepStartPageAway()
{
    ++instance().m_keepStartPageAway;
}

ManageViewDocTemplates::KeepStartPageAway::~KeepStartPageAway()
{
    // Scopes may nest: going from 2 to 1 raises nothing. The signal comes after the count reaches
    // 0, so listeners already see keepsStartPageAway() as false.
    if (--instance().m_keepStartPageAway == 0)
        instance().m_changed.raise();
}

} // namespace tlv
