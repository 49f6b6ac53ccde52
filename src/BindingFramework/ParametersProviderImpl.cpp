#include "ParametersProviderImpl.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "ParameterProperty.h"
#include "ParametersProviderEvents.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoDB/Parameters/ElementParameters.h"

#include <algorithm>

namespace tlv {
namespace {

/// Counts how many sources list each parameter, asking only one of the sources that share a list.
class ListTally {
public:
    void add(const IParameters& source)
    {
        const void* key = source.sharedListKey();
        if (const std::size_t* known = key ? findValue(m_listByKey, key) : nullptr) {
            ++m_lists[*known].sources;
            return;
        }
        Arr<ElementId> parameters;
        if (const Err result = source.listParameters(&parameters); failed(result)) {
            m_result = result;
            return;
        }
        if (key)
            m_listByKey.emplace(key, m_lists.size());
        m_lists.push_back({std::move(parameters), 1});
    }

    /// The error of the last source that could not list.
    Err result() const { return m_result; }

    /// Calls `visit(parameter, listedBySeveral, listedByAll)` once for each parameter, in order of first appearance.
    template <class Visit>
    void forEachParameter(Visit visit) const
    {
        Arr<ElementId> order;
        HashMap<ElementId, std::size_t> counts;
        std::size_t allSources = 0;
        for (const List& list : m_lists) {
            allSources += list.sources;
            for (const ElementId parameter : list.parameters) {
                if (!counts.contains(parameter))
                    order.push_back(parameter);
                counts[parameter] += list.sources;
            }
        }
        for (const ElementId parameter : order)
            visit(parameter, counts[parameter] > 1, counts[parameter] >= allSources);
    }

private:
    struct List {
        Arr<ElementId> parameters;
        std::size_t sources;
    };

    Arr<List> m_lists;
    HashMap<const void*, std::size_t> m_listByKey;
    Err m_result = Err::Success;
};

template <class Item>
Item itemOrNull(const Arr<Item>& items, std::size_t index)
{
    return index < items.size() ? items[index] : nullptr;
}

} // namespace

ParametersProviderImpl::ParametersProviderImpl(AString id, ADocument* document, ListParamOption option)
    : ParametersProvider(std::move(id)),
      m_document(document),
      m_option(option),
      m_parameterChanges(observe<const ParameterChangedEvent>([this](const auto& event) { onParameterChanged(event); }))
{
}

ParametersProviderImpl::~ParametersProviderImpl()
{
    // Those who hear of the nested providers' end must not find this one half destroyed.
    breakLinks();
    withdraw();
}

template <class Visit>
bool ParametersProviderImpl::allSources(Visit visit) const
{
    const auto visitPointer = [&](const auto& source) { return visit(*source); };
    return std::all_of(m_borrowedSources.begin(), m_borrowedSources.end(), visitPointer) &&
           std::all_of(m_ownedSources.begin(), m_ownedSources.end(), visitPointer);
}

template <class Visit>
bool ParametersProviderImpl::allSourcesOf(ElementId parameter, Visit visit) const
{
    return allSources([&](IParameters& source) { return !source.hasParameter(parameter) || visit(source); });
}

ParametersProvider& ParametersProviderImpl::addNested(OwnerArr<IParameters>& sources)
{
    // Only this function adds children and none is ever removed, so their count gives a free number.
    const AString childId = AString::format("%s_%d", getId(), m_nested.size() + 1);
    ParametersProvider& child = *m_nested.emplace_back(
        std::make_unique<ParametersProviderReadOnly>(childId, document(), ListParamOption::Union));
    for (Owner<IParameters>& source : sources)
        child.addOwnedParameters(std::move(source));
    m_listing.stale = true;
    child.expose();
    return child;
}

bool ParametersProviderImpl::admit(const IParameters* source)
{
    if (!source || !m_sourceKeys.insert(source->getSourceKey()).second)
        return false;
    m_listing.stale = true;
    return true;
}

void ParametersProviderImpl::addParameters(IParameters* source)
{
    if (admit(source))
        m_borrowedSources.push_back(source);
}

void ParametersProviderImpl::addOwnedParameters(Owner<IParameters> source)
{
    if (admit(source.get()))
        m_ownedSources.push_back(std::move(source));
}

void ParametersProviderImpl::getSourceElementIds(Arr<ElementId>* ids) const
{
    if (!ids)
        return;
    ids->clear();
    allSources([ids](const IParameters& source) {
        if (const auto key = source.getSourceKey(); key.type == ElementParameterSourceType::PSType_Element)
            ids->emplace_back(key.id);
        return true;
    });
}

Err ParametersProviderImpl::listParameters(Arr<ElementId>& parameters) const
{
    if (!m_listing.stale) {
        parameters = m_listing.parameters;
        return Err::Success;
    }
    m_listing = {};
    parameters.clear();
    const Err result = combineLists(parameters);
    if (succeeded(result))
        rebuildListing(parameters);
    return result;
}

Err ParametersProviderImpl::combineLists(Arr<ElementId>& parameters) const
{
    const bool isUnion = m_option == ListParamOption::Union;
    if (!isUnion && m_option != ListParamOption::Intersection && m_sourceKeys.size() != 1)
        return Err::Failure;

    ListTally tally;
    allSources([&](const IParameters& source) {
        tally.add(source);
        return true;
    });
    tally.forEachParameter([&](ElementId parameter, bool listedBySeveral, bool listedByAll) {
        if ((isUnion || listedByAll) && visibleAndOKForMultiSource(parameter, listedBySeveral))
            parameters.push_back(parameter);
    });
    return tally.result();
}

void ParametersProviderImpl::rebuildListing(const Arr<ElementId>& parameters) const
{
    Set<VauntTypeId> usedGroups;
    for (const ElementId parameter : parameters) {
        const auto definition = std::make_shared<ParameterPropertyDefinition>(parameter, this);
        usedGroups.insert(definition->parentGroupId());
        m_listing.definitions[parameter] = definition;
        m_listing.properties.push_back(std::make_shared<ParameterProperty>(parameter, this));
    }
    for (const VauntTypeId& group : getParameterGroupSortOrder()) {
        if (usedGroups.contains(group))
            m_listing.groups.push_back(std::make_shared<ParameterPropertyGroup>(group));
    }
    m_listing.parameters = parameters;
    m_listing.stale = false;
}

bool ParametersProviderImpl::isListed(ElementId parameter) const
{
    Arr<ElementId> parameters;
    listParameters(parameters);
    return contains(parameters, parameter);
}

std::size_t ParametersProviderImpl::numberOfProperties() const
{
    Arr<ElementId> parameters;
    listParameters(parameters);
    return parameters.size();
}

std::shared_ptr<PropertiesFramework::IProperty> ParametersProviderImpl::getPropertyAt(std::size_t index) const
{
    return itemOrNull(m_listing.properties, index);
}

std::shared_ptr<PropertiesFramework::IGroup> ParametersProviderImpl::getGroupAt(std::size_t index) const
{
    return itemOrNull(m_listing.groups, index);
}

std::shared_ptr<PropertiesFramework::IPropertyDefinition>
ParametersProviderImpl::getPropertyDefinition(ElementId parameter) const
{
    const auto* definition = findValue(m_listing.definitions, parameter);
    return definition ? *definition : nullptr;
}

std::optional<ParameterValue> ParametersProviderImpl::getParameterValue(ElementId parameter) const
{
    if (!isListed(parameter))
        return std::nullopt;
    const ParamDef* definition = getParameterDefinition(parameter);
    if (!definition) {
        dbgWarn("Could not find ParamDef.");
        return ParameterValue(Err::UnknownParameter);
    }
    return definition->hasValues() ? mergedValue(*definition) : ParameterValue();
}

ParameterValue ParametersProviderImpl::mergedValue(const ParamDef& definition) const
{
    ParamStorage common;
    const bool agree = allSourcesOf(definition.getId(), [&](const IParameters& source) {
        const ParameterValue value = source.getParameterValue(definition.getId());
        if (common.isEmpty())
            common = value.storage();
        return value.hasValue() && ParamDef::areValuesEqual(common, value.storage());
    });
    if (!agree)
        return {};
    return common.type() == StorageType::String ? ParamStorage(common.as<AString>().trimmed()) : common;
}

Err ParametersProviderImpl::setParameterValue(ElementId parameter, const ParameterValue& value)
{
    const KeepAlive keepAlive(*this);
    ElementEvaluatorForCommit evaluator;
    evaluator.setAsRoot();
    if (!isListed(parameter))
        return Err::Failure;

    std::optional<Err> result;
    const auto set = [&](IParameters& source) {
        const Err outcome = source.setParameterValue(parameter, value);
        if (failed(outcome) || !result)
            result = outcome;
    };
    IParameters* leader = nullptr;
    allSourcesOf(parameter, [&](IParameters& source) {
        if (source.canLeadBatch() && !leader) {
            leader = &source;
            leader->resetBatch();
        } else if (!source.canLeadBatch() || !leader->takeIntoBatch(source)) {
            set(source);
        }
        return true;
    });
    if (leader) {
        set(*leader);
        leader->resetBatch();
    }
    return result.value_or(Err::Failure);
}

bool ParametersProviderImpl::isParameterModifiable(ElementId parameter) const
{
    return isListed(parameter) &&
           allSourcesOf(parameter, [&](const IParameters& source) { return source.isParameterModifiable(parameter); });
}

bool ParametersProviderImpl::isValidParameterValue(ElementId parameter, const ParameterValue& value,
                                                   Owner<FailureMessage>* failure) const
{
    return isListed(parameter) && allSourcesOf(parameter, [&](const IParameters& source) {
               return source.isValidParameterValue(parameter, value, failure);
           });
}

bool ParametersProviderImpl::isParameterEnabled(ElementId parameter) const
{
    // What the definition settles is asked first: whether every source lets the parameter change is a pass over all.
    const ParamDef* definition = getParameterDefinition(parameter);
    if (definition && definition->hasValues() && definition->isReadOnly() && definition->isDirectlyVisibleAndEditable())
        return false;
    if (!isParameterModifiable(parameter))
        return false;
    if (!definition) {
        dbgWarn("Could not find ParamDef.");
        return false;
    }
    return true;
}

void ParametersProviderImpl::onParameterChanged(const ParameterChangedEvent& event) const
{
    using enum ParametersProviderParameterChangeType;
    if (event.document && event.document != document())
        return;
    if (hasSource(event.source) && isListed(event.parameter))
        ParametersProviderParameterChangedEvent(getId(), event.parameter,
                                                event.affectsEnabling ? ValueAndEnabling : Value)
            .raise();
}

} // namespace tlv
