#include "PropertiesJournalPresenter.h"

#include "Bedrock/Diagnostics/ADumpContext.h"

namespace tlv {
namespace {

const char* yesOrNo(bool flag)
{
    return flag ? "yes" : "no";
}

const char* valueTypeName(PropertiesFramework::ValueType type)
{
    using enum PropertiesFramework::ValueType;
    static const Map<PropertiesFramework::ValueType, const char*> names{
        {Integer, "Int"}, {Double, "Double"}, {String, "String"}, {Integer64, "Int64"}};
    return names.contains(type) ? names.at(type) : "Undefined";
}

const char* controlTypeName(PropertiesFramework::ControlType type)
{
    using enum PropertiesFramework::ControlType;
    static const Map<PropertiesFramework::ControlType, const char*> names{
        {Default, "Default"},       {Custom, "Custom"}, {Checkbox, "Checkbox"},       {Edit, "Edit"},
        {EditBrowse, "EditBrowse"}, {Browse, "Browse"}, {NumericSpin, "NumericSpin"}, {Combo, "Combo"},
        {Button, "Button"}};
    return names.contains(type) ? names.at(type) : "Undefined";
}

AString presentedValue(const PropertiesFramework::IValue* value)
{
    using enum PropertiesFramework::ValueType;
    if (!value)
        return "nullptr";
    if (value->isNull())
        return {};
    switch (value->valueType()) {
    case Boolean:
        return yesOrNo(value->asBoolean());
    case Integer:
        return AString::number(value->asInteger());
    case Double:
        return AString::format("%g", value->asDouble());
    case String:
        return value->asString();
    case Integer64:
        return AString::number(value->asInteger64());
    default:
        return "Undefined";
    }
}

} // namespace

template <class... Args>
void PropertiesJournalPresenter::writeLine(Indent indent, const char* pattern, const Args&... args)
{
    m_out->printf("%s%s\n", std::string(static_cast<std::size_t>(indent), ' '), AString::format(pattern, args...));
    m_out->Flush();
}

template <class Item>
void PropertiesJournalPresenter::writeNameAndParent(const Item& item)
{
    writeLine(Indent::Detail, "name=[%s]", item.name());
    writeLine(Indent::Detail, "hasParentGroup=[%s]", yesOrNo(item.hasParentGroup()));
    if (item.hasParentGroup()) {
        const AString parent = item.parentGroupId().getTypeId();
        writeLine(Indent::Detail, "parentGroupId=[%s]  asElementId=[%s]", parent, parent);
    }
}

bool PropertiesJournalPresenter::present(const PropertiesFramework::IPropertiesProvider* provider)
{
    if (!provider)
        return false;
    const std::size_t properties = provider->numberOfProperties();
    const std::size_t groups = provider->numberOfGroups();
    writeLine(Indent::Provider, "IPropertiesProvider id: [%s]  property count: [%u]  group count: [%u]", provider->id(),
              properties, groups);
    for (std::size_t i = 0; i < properties; ++i)
        writeProperty(i, provider->getPropertyAt(i).get());
    for (std::size_t i = 0; i < groups; ++i)
        writeGroup(i, provider->getGroupAt(i).get());
    return true;
}

void PropertiesJournalPresenter::writeProperty(std::size_t index, const PropertiesFramework::IProperty* property)
{
    const PropertiesFramework::IPropertyDefinition* definition = property ? property->definition() : nullptr;
    if (!definition) {
        writeLine(Indent::Item, "IProperty [%2u]: %s", index, property ? "property definiton is nullptr" : "nullptr");
        return;
    }
    const std::int64_t id = definition->id();
    writeLine(Indent::Item, "IProperty [%2u]: id=[%10I64d]  asParamId=[%8s]", index, id,
              AString::format(id < 0 ? "%d" : " %d", id));
    writeNameAndParent(*definition);
    writeLine(Indent::Detail, "isReadOnly=[%s]", yesOrNo(definition->isReadOnly()));
    writeLine(Indent::Detail, "valueType=[%s]", valueTypeName(definition->valueType()));
    writeLine(Indent::Detail, "controlType=[%s]", controlTypeName(definition->controlType()));
    writeLine(Indent::Detail, "value=[%s]", presentedValue(property->value().get()));
}

void PropertiesJournalPresenter::writeGroup(std::size_t index, const PropertiesFramework::IGroup* group)
{
    if (!group) {
        writeLine(Indent::Item, "IGroup [%2u]: nullptr", index);
        return;
    }
    const AString id = group->id().getTypeId();
    writeLine(Indent::Item, "IGroup [%2u]: id=[%s]  asElementId=[%s]", index, id, id);
    writeNameAndParent(*group);
}

} // namespace tlv
