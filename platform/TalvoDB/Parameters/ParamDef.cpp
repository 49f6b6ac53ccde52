/*
 * Keeps a registry of parameter definitions by id and the rules for their values. Each ParamDef
 * enters itself on construction and leaves on destruction, so the registry holds plain pointers
 * and owns nothing.
 */
#include "ParamDef.h"

#include "Bedrock/Diagnostics/DbgWarn.h"

#include <algorithm>
#include <cmath>

namespace tlv {
namespace {

// A local static, since definitions are globals in several source files whose order of
// construction is not fixed; the map exists before the first of them enters itself.
Map<ElementId, const ParamDef*>& definitionsById()
{
    static Map<ElementId, const ParamDef*> definitions;
    return definitions;
}

} // namespace

AString paramGroupName(ParamGroup group)
{
    static constexpr ResourceId names[] = {ResourceId("ParamGroup_Constraints"), ResourceId("ParamGroup_Construction"),
                                           ResourceId("ParamGroup_Graphics"),    ResourceId("ParamGroup_Text"),
                                           ResourceId("ParamGroup_Materials"),   ResourceId("ParamGroup_Dimensions"),
                                           ResourceId("ParamGroup_Extents"),     ResourceId("ParamGroup_Identity"),
                                           ResourceId("ParamGroup_Other")};
    // The table must keep the order of the enum: Identity is 7 and takes names[7].
    return AString::loadString(names[static_cast<int>(group)]);
}

ParamDef::ParamDef(ParamSpec spec) : m_spec(std::move(spec))
{
    // emplace keeps the first definition of an id; a second one only causes the warning and is not
    // found by getParamDef.
    if (!definitionsById().emplace(getId(), this).second)
        dbgWarn(AString::format("Parameter %I64d is defined twice.", getId().value()));
}

ParamDef::~ParamDef()
{
    // A duplicate that never got registered must not remove the entry of the first definition.
    if (getParamDef(getId()) == this)
        definitionsById().erase(getId());
}

AString ParamDef::getName() const
{
    return AString::loadString(m_spec.name);
}

bool ParamDef::hasChoiceList() const
{
    return isYesNo() || !m_spec.choices.empty() || (m_spec.choiceClass && !isBrowsed());
}

bool ParamDef::canParse() const
{
    // A plain choice list is picked from, not typed into, unless other values are allowed as well.
    return hasValues() && m_spec.storage != StorageType::ElementId && (!hasChoiceList() || m_spec.takesOtherValues);
}

bool ParamDef::areValuesEqual(const ParamStorage& a, const ParamStorage& b)
{
    constexpr double tolerance = 1e-9;
    // The tolerance grows with the first value: 1e-9 up to a size of 1, and 1e-6 at 1000.
    if (a.type() == StorageType::Double && b.type() == StorageType::Double)
        return std::abs(a.as<double>() - b.as<double>()) <= tolerance * std::max(1.0, std::abs(a.as<double>()));
    return a == b;
}

bool ParamDef::accepts(const ParamStorage& value) const
{
    if (value.type() != m_spec.storage)
        return false;
    // NaN fails both comparisons and is refused; with the default bounds, infinities are refused
    // too.
    const auto inRange = [this](double number) { return number >= m_spec.minimum && number <= m_spec.maximum; };
    if (value.type() == StorageType::Double)
        return inRange(value.as<double>());
    if (value.type() != StorageType::Integer)
        return true;

    const int number = value.as<int>();
    if (m_spec.unit == UnitKind::YesNo)
        return number == 0 || number == 1;
    // Choices 1, 2 and 3 refuse a 4, but with takesOtherValues only the range is checked.
    if (m_spec.choices.empty() || m_spec.takesOtherValues)
        return inRange(number);
    return std::ranges::find(m_spec.choices, number, &ParamChoice::value) != m_spec.choices.end();
}

const ParamDef* getParamDef(ElementId id)
{
    const auto definition = definitionsById().find(id);
    return definition == definitionsById().end() ? nullptr : definition->second;
}

VauntTypeId ParamDef::getTypeId() const
{
    return VauntTypeId("talvo.parameter." + getSymbolicName());
}

bool getBuiltInParamIdNameFromValue(ElementId id, AString& name)
{
    // Built-in ids are negative, so others are turned away without a lookup. On false, name is
    // left as it was.
    const ParamDef* definition = id.value() < 0 ? getParamDef(id) : nullptr;
    if (!definition || definition->getSymbolicName().empty())
        return false;
    name = definition->getSymbolicName();
    return true;
}

} // namespace tlv
