/*
 * Makes providers and governs how long they live and can be found by id. A provider in the middle
 * of a change is not destroyed at once: retire gives it ownership of itself, and the last
 * KeepAlive to end lets it go. For properties and groups the base only warns and returns nothing,
 * leaving the real answers to derived classes.
 */
#include "ParametersProvider.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "ParametersExposureMgr.h"
#include "ParametersProviderWithTransaction.h"

#include <utility>

namespace tlv {
namespace {

void warnNotImplemented(const char* operation)
{
    dbgWarn(AString::format("ParametersProvider has no knowledge of the properites/groups; derived classes must "
                            "implement this method: IPropertiesProvider::%s",
                            operation));
}

} // namespace

Owner<ParametersProvider> ParametersProvider::create(const AString& id, ADocument* document, ListParamOption option)
{
    return std::make_unique<ParametersProviderImpl>(id, document, option);
}

Owner<ParametersProvider> ParametersProvider::create(const AString& id, ADocument* document, ListParamOption option,
                                                     DocumentChangeOptions options, bool deferCommit)
{
    return std::make_unique<ParametersProviderWithTransaction>(id, document, option, std::move(options), deferCommit);
}

ParametersProvider* ParametersProvider::createNested(ParametersProvider* parent, OwnerArr<IParameters>* sources)
{
    // The cast gives null for a null parent as well, and sources is not touched unless it
    // succeeds.
    auto* nestingParent = dynamic_cast<ParametersProviderImpl*>(parent);
    return nestingParent ? &nestingParent->addNested(*sources) : nullptr;
}

void ParametersProvider::retire(Owner<ParametersProvider> provider)
{
    // An idle provider is destroyed on this return, when the parameter that owns it goes away.
    if (!provider || provider->m_runningChanges == 0)
        return;
    // Taken before the move, which leaves provider null. From then on the object owns itself.
    ParametersProvider& busy = *provider;
    busy.m_retiredSelf = std::move(provider);
    // Withdrawing now means that the later destruction does not deregister a successor that has
    // taken the id meanwhile.
    busy.withdraw();
}

ParametersProvider::KeepAlive::KeepAlive(ParametersProvider& provider) : m_provider(provider)
{
    // A count, because changes can nest: with two running, a retired provider lives until it has
    // gone from 2 through 1 to 0.
    ++m_provider.m_runningChanges;
}

ParametersProvider::KeepAlive::~KeepAlive()
{
    if (--m_provider.m_runningChanges == 0) {
        // The local takes ownership first, so m_retiredSelf is already empty when the provider is
        // destroyed at the closing brace. Nothing may use m_provider after that. If it was not
        // retired, the local is null and the provider lives on.
        const Owner<ParametersProvider> retired = std::move(m_provider.m_retiredSelf);
    }
}

ParametersProvider::~ParametersProvider()
{
    withdraw();
}

void ParametersProvider::withdraw()
{
    // exchange returns the old flag while setting it, so only the first call hides.
    if (!std::exchange(m_withdrawn, true))
        hide();
}

void ParametersProvider::expose()
{
    ParametersExposureMgr::registerProvider(this);
}

void ParametersProvider::hide()
{
    ParametersExposureMgr::deRegisterProvider(m_id);
}

std::size_t ParametersProvider::numberOfProperties() const
{
    warnNotImplemented("numberOfProperties");
    return 0;
}

std::shared_ptr<PropertiesFramework::IProperty> ParametersProvider::getPropertyAt(std::size_t) const
{
    warnNotImplemented("getPropertyAt");
    return nullptr;
}

std::size_t ParametersProvider::numberOfGroups() const
{
    warnNotImplemented("numberOfGroups");
    return 0;
}

std::shared_ptr<PropertiesFramework::IGroup> ParametersProvider::getGroupAt(std::size_t) const
{
    warnNotImplemented("getGroupAt");
    return nullptr;
}

bool ParametersProvider::visibleAndOKForMultiSource(ElementId parameter, bool multiSource)
{
    const ParamDef* definition = getParamDef(parameter);
    // A visible parameter that does not allow multiple elements passes for one source and fails
    // for several.
    return !definition || (definition->isUserVisible() && (!multiSource || definition->allowMultipleElems()));
}

} // namespace tlv
