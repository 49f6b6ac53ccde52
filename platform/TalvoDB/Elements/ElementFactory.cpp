/*
 * Keeps one table from class name to factory, through which an element's class name leads to a
 * blank object of that class. Factories enter themselves on construction and leave on destruction.
 */
#include "ElementFactory.h"
#include "ElementFactoryCatalog.h"

#include "Bedrock/Diagnostics/DbgWarn.h"

#include <algorithm>

namespace tlv {
namespace {

HashMap<std::string_view, const ElementFactoryBase*>& factoriesByClassName()
{
    // Built on first use, so a factory in another source file can register during static
    // initialisation, and the table outlives it.
    static HashMap<std::string_view, const ElementFactoryBase*> factories;
    return factories;
}

} // namespace

ElementFactoryBase::ElementFactoryBase(const ARuntimeClass* elementClass) : m_className(elementClass->GetDebugName())
{
    if (!factoriesByClassName().emplace(m_className, this).second)
        dbgWarn(AString::format("Element class %s has two factories.", elementClass->GetDebugName()));
}

ElementFactoryBase::~ElementFactoryBase()
{
    // The first of two factories for a class keeps the entry, so the second must not erase it.
    if (find(m_className) == this)
        factoriesByClassName().erase(m_className);
}

const ElementFactoryBase* ElementFactoryBase::find(std::string_view className)
{
    const auto factory = factoriesByClassName().find(className);
    return factory == factoriesByClassName().end() ? nullptr : factory->second;
}

Arr<std::string_view> allElementClassNames()
{
    Arr<std::string_view> names;
    for (const auto& [name, factory] : factoriesByClassName())
        names.push_back(name);
    std::ranges::sort(names);
    return names;
}

} // namespace tlv
