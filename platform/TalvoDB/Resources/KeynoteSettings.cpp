#include "KeynoteSettings.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"

namespace tlv {
namespace {

const ElementFactory<KeynoteSettings> keynoteSettingsFactory;
const ExternalResourceHolder::Registration keynoteSettingsHoldResources{KeynoteSettings::s_GetARunTimeClass()};

} // namespace

const KeynoteSettings* KeynoteSettings::find(const ADocument& document)
{
    return document.findFirst<KeynoteSettings>();
}

KeynoteSettings& KeynoteSettings::getOrCreate(ADocument& document)
{
    if (auto* settings = document.findFirst<KeynoteSettings>())
        return *settings;
    return document.add<KeynoteSettings>();
}

bool KeynoteSettings::takeOver(const ExternalResourceLoadData& loaded)
{
    const auto* rows = dynamic_cast<const KeynoteTableLoadContent*>(loaded.getLoadContent_());
    if (loaded.getLoadStatus() != ExternalResourceLoadStatus::Success || !rows)
        return false;
    modify(m_table, loaded.getExternalResourceReference());
    modify(m_entries, rows->entries());
    return true;
}

ExternalResourceLoadData KeynoteSettings::loadTable(ExternalResourceLoadOperation operation,
                                                    ExternalResourceUtils::LoadWhen when)
{
    ExternalResourceLoadData loaded =
        ExternalResourceUtils::loadExternalResource(*getDocument(), m_table, operation, when);
    takeOver(loaded);
    return loaded;
}

ExternalResourceLoadData KeynoteSettings::chooseTable(const ExternalResourceReference& table)
{
    ExternalResourceLoadData loaded =
        ExternalResourceUtils::loadExternalResource(*getDocument(), table, ExternalResourceLoadOperation::Explicit);
    takeOver(loaded);
    return loaded;
}

ExternalResourceReferenceMap KeynoteSettings::getExternalResourceReferences() const
{
    if (!m_table.isValid())
        return {};
    return {{m_table.getResourceType(), m_table}};
}

void KeynoteSettings::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("table", m_table);
    visit("entries", m_entries);
}

} // namespace tlv
