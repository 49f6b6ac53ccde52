#include "DesignOptionMgr.h"

#include "DesignOption.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {

DesignOptionMgr& DesignOptionMgr::of(const ADocument& document)
{
    return document.service<DesignOptionMgr>();
}

bool DesignOptionMgr::haveDesignOptions() const
{
    return m_document.findFirst<DesignOption>() != nullptr;
}

ElementId DesignOptionMgr::getActiveOption() const
{
    return m_document.getElement<DesignOption>(m_active) ? m_active : ElementId();
}

void DesignOptionMgr::onStartOptionEdit(ElementId option)
{
    if (option == m_active)
        return;
    m_active = option;
    m_document.updateAllViews(ViewUpdate::Everything);
}

bool DesignOptionMgr::isOptionShown(ElementId optionId, ElementId wantedByView) const
{
    const auto* option = m_document.getElement<DesignOption>(optionId);
    if (!option)
        return true;
    for (const ElementId choiceId : {m_active, wantedByView}) {
        const auto* choice = m_document.getElement<DesignOption>(choiceId);
        if (choice && choice->getSetId() == option->getSetId())
            return choice == option;
    }
    return option->isPrimary();
}

} // namespace tlv
