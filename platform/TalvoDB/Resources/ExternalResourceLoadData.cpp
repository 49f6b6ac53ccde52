#include "ExternalResourceLoadData.h"

#include "TalvoDB/Elements/FieldVisitor.h"

namespace tlv {

Owner<ExternalResourceLoadContent> ExternalResourceLoadContent::createFor(const ExternalResourceType& type)
{
    if (type == BuiltInExternalResourceTypes::TalvoLink)
        return std::make_unique<LinkLoadContent>();
    if (type == BuiltInExternalResourceTypes::KeynoteTable)
        return std::make_unique<KeynoteTableLoadContent>();
    return std::make_unique<FileLoadContent>();
}

void KeynoteEntry::visitFields(FieldVisitor& visit)
{
    visit("key", key);
    visit("text", text);
    visit("parent", parentKey);
}

ExternalResourceLoadData::ExternalResourceLoadData(const GUIDvalue& loadRequestId, ExternalResourceReference reference,
                                                   ExternalResourceLoadContext context)
    : m_loadRequestId(loadRequestId),
      m_reference(std::move(reference)),
      m_context(std::move(context)),
      m_content(ExternalResourceLoadContent::createFor(m_reference.getResourceType()))
{
}

ExternalResourceLoadData::ExternalResourceLoadData(const ExternalResourceLoadData& other)
    : m_alreadyCurrent(other.m_alreadyCurrent),
      m_loadRequestId(other.m_loadRequestId),
      m_reference(other.m_reference),
      m_context(other.m_context),
      m_content(other.m_content ? other.m_content->clone() : nullptr)
{
}

ExternalResourceLoadData& ExternalResourceLoadData::operator=(const ExternalResourceLoadData& other)
{
    if (this != &other)
        *this = ExternalResourceLoadData(other);
    return *this;
}

ExternalResourceLoadStatus ExternalResourceLoadData::getLoadStatus() const
{
    return m_content ? m_content->getLoadStatus() : ExternalResourceLoadStatus::NotFound;
}

void ExternalResourceLoadData::setLoadStatus(ExternalResourceLoadStatus status)
{
    if (!m_content)
        m_content = ExternalResourceLoadContent::createFor(m_reference.getResourceType());
    m_content->setLoadStatus(status);
    m_alreadyCurrent = status == ExternalResourceLoadStatus::ResourceAlreadyCurrent;
}

bool ExternalResourceLoadData::lessThan_(const ExternalResourceLoadData& a, const ExternalResourceLoadData& b)
{
    if (const int byPath = a.m_reference.getInSessionPath().compareNoCase(b.m_reference.getInSessionPath()))
        return byPath < 0;
    return a.m_loadRequestId < b.m_loadRequestId;
}

} // namespace tlv
