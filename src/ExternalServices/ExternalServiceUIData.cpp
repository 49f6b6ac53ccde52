/*
 * Carries what the program and an add-in's dialog exchange: a caller fills one of these objects,
 * and what the dialog chooses comes back through the setters. The operations defined here pass
 * through a `PublicEntry`, while several getters have an inline twin ending in an underscore that
 * reads the field directly. Documents, windows and applications are held as plain pointers that
 * must outlive the data object.
 */
#include "TalvoUI/ExternalServices/ExternalServiceUIData.h"

#include "Bedrock/Api/PublicEntry.h"

namespace tlv {

ElementsUIServiceData::ElementsUIServiceData(ADocument* doc, void* parent, Arr<ElementId> elementIds, ElementId paramId)
    : m_document(doc), m_parentHwnd(parent), m_elementIds(std::move(elementIds)), m_paramId(paramId)
{
    // Runs after the members are initialised, but a null still makes the constructor throw, so no
    // object without document or window comes into being. An empty element list is accepted.
    PublicEntry().notNull(doc, "doc").notNull(parent, "parent");
}

ADocument* ElementsUIServiceData::getDocument() const
{
    return PublicEntry().filtered([&] { return getDocument_(); });
}

void* ElementsUIServiceData::getParentHwnd() const
{
    return PublicEntry().filtered([&] { return getParentHwnd_(); });
}

Arr<ElementId> ElementsUIServiceData::getTalvoElementIds() const
{
    // Returned by value, so changes a caller makes to the list do not reach the data object.
    return PublicEntry().filtered([&] { return getTalvoElementIds_(); });
}

ElementId ElementsUIServiceData::getParamId() const
{
    return PublicEntry().filtered([&] { return m_paramId; });
}

AString IFCExternalServiceUIData::getSelectedIFCItem() const
{
    return PublicEntry().filtered([&] { return m_selectedIFCItem; });
}

void IFCExternalServiceUIData::setSelectedIFCItem(AString item)
{
    PublicEntry().filtered([&] { m_selectedIFCItem = item; });
}

MacroManagerUIData::MacroManagerUIData(TalvoApplication* app) : m_application(app)
{
    PublicEntry().notNull(app, "app");
}

TalvoApplication* MacroManagerUIData::getApplication() const
{
    return PublicEntry().filtered([&] { return getApplication_(); });
}

AString SiteLinkerUIData::getFilePath() const
{
    return PublicEntry().filtered([&] { return m_filePath; });
}

void SiteLinkerUIData::setFilePath(AString path)
{
    PublicEntry().filtered([&] { m_filePath = path; });
}

ElementId SiteLinkerUIData::getElemTypeId() const
{
    return PublicEntry().filtered([&] { return m_elemTypeId; });
}

void SiteLinkerUIData::setElemTypeId(ElementId id)
{
    PublicEntry().filtered([&] { m_elemTypeId = id; });
}

ElementId SiteLinkerUIData::getLevelId() const
{
    return PublicEntry().filtered([&] { return m_levelId; });
}

void SiteLinkerUIData::setLevelId(ElementId id)
{
    PublicEntry().filtered([&] { m_levelId = id; });
}

} // namespace tlv
