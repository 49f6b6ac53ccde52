#include "StringCatalogue.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"

#include <nlohmann/json.hpp>

namespace tlv {

StringCatalogue::StringCatalogue(const FilePath& folder)
{
    for (const FilePath& file : FileUtil::listFiles(folder, "*.json"))
        read(file);
}

const StringCatalogue& StringCatalogue::instance()
{
    return instanceForWrite();
}

StringCatalogue& StringCatalogue::instanceForWrite()
{
    // Never destroyed, as texts are still asked for at unload.
    static auto* const catalogue = new StringCatalogue(AutoName::resourceDirectory() / "strings");
    return *catalogue;
}

bool StringCatalogue::registerRunTimeCommand(const AString& name, CoreId id, const AString& text)
{
    StringCatalogue& catalogue = instanceForWrite();
    if (!id.isValid() || catalogue.find(name) || catalogue.find(id))
        return false;
    catalogue.add({name, id, text});
    return true;
}

void StringCatalogue::unregisterRunTimeCommand(const AString& name)
{
    StringCatalogue& catalogue = instanceForWrite();
    const auto entry = catalogue.m_byName.find(name);
    if (entry == catalogue.m_byName.end())
        return;
    catalogue.m_byId.erase(entry->second.id);
    catalogue.m_byName.erase(entry);
}

const StringCatalogue::Entry* StringCatalogue::find(const AString& name) const
{
    return findValue(m_byName, name);
}

const StringCatalogue::Entry* StringCatalogue::find(CoreId id) const
{
    const auto* entry = findValue(m_byId, id);
    return entry ? *entry : nullptr;
}

void StringCatalogue::read(const FilePath& file)
{
    try {
        const auto entries = nlohmann::json::parse(FileUtil::readFile(file).value_or(""));
        for (const auto& [name, value] : entries.items()) {
            if (value.is_string())
                add({name, CoreId(), value.get<std::string>()});
            else
                add({name, CoreId(value.value("id", CoreId().value())), value.at("text").get<std::string>()});
        }
    } catch (const nlohmann::json::exception& error) {
        m_problems.push_back(AString::format("Cannot read the texts of %s: %s", file.native(), error.what()));
    }
}

void StringCatalogue::add(Entry entry)
{
    const auto [stored, isNew] = m_byName.try_emplace(entry.name, entry);
    if (!isNew)
        m_problems.push_back(AString::format("The text %s is defined twice.", entry.name));
    else if (entry.id.isValid() && !m_byId.try_emplace(entry.id, &stored->second).second)
        m_problems.push_back(AString::format("%s has the number of %s.", entry.name, find(entry.id)->name));
}

CoreId CoreId::fromDescriptor(const AString& name)
{
    const auto* entry = StringCatalogue::instance().find(name);
    return entry ? entry->id : CoreId();
}

AString CoreId::getCoreDescriptor() const
{
    const auto* entry = StringCatalogue::instance().find(*this);
    return entry ? entry->name : AString::number(m_value);
}

AString CoreId::getCoreString() const
{
    const auto* entry = StringCatalogue::instance().find(*this);
    return entry ? entry->text : AString();
}

CoreId ResourceId::coreId() const
{
    return m_number.isValid() ? m_number : CoreId::fromDescriptor(AString(m_name));
}

AString AString::loadString(const ResourceId& id)
{
    const AString name(id.name());
    if (const auto* entry = StringCatalogue::instance().find(name))
        return entry->text;
    dbgWarn(format("The text %s is missing.", name));
    return name;
}

} // namespace tlv
