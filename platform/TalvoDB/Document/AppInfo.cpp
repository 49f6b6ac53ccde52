/*
 * Looks application information up by type number; the preview settings hold no value of their own
 * but read and write a fact of the document.
 */
#include "AppInfo.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/FieldVisitor.h"

namespace tlv {

void PreviewSettings::visitFields(FieldVisitor& visit)
{
    bool clip = getAutoClipElevations();
    visit("autoClipElevations", clip);
    // Only a loading visit writes the value back, so a visit that merely reads the fields makes no
    // call to setFact.
    if (visit.isLoading())
        setAutoClipElevations(clip);
}

bool PreviewSettings::getAutoClipElevations() const
{
    return m_document.fact(autoClipElevations);
}

void PreviewSettings::setAutoClipElevations(bool clip)
{
    m_document.setFact(autoClipElevations, clip);
}

AppInfoManager::AppInfoManager(ADocument& document)
{
    m_infos[PreviewSettings::appInfoType] = std::make_unique<PreviewSettings>(document);
}

AppInfo* AppInfoManager::getAppInfo(int type) const
{
    const auto found = m_infos.find(type);
    return found == m_infos.end() ? nullptr : found->second.get();
}

void AppInfoManager::visitAll(const std::function<void(AppInfo&)>& visit) const
{
    for (const auto& [type, info] : m_infos)
        visit(*info);
}

} // namespace tlv
