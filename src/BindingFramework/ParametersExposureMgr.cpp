/*
 * Keeps one shared map from id to exposed provider and tells the program when an entry comes or
 * goes. Registering and deregistering both change the map first and then announce it through the
 * visibility condition, the event and, in the debug mode, a dump of all providers. The map holds
 * bare pointers, so a provider must be deregistered before it is destroyed.
 */
#include "ParametersExposureMgr.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Objects/Singleton.h"
#include "ParametersProvider.h"
#include "ParametersProviderEvents.h"
#include "PropertiesJournalPresenter.h"
#include "ShellMFC/Contextual/VisibleConditions.h"
#include "TalvoUI/UIUtil/MakeDumpContext.h"

#include <ctime>

namespace tlv {
namespace {

DebugModes::DebugMode
    dumpProvidersMode("Props_DumpIPropertiesProviders", DebugModes::Category::Tracing,
                      "This debug mode enables dumping of the parameter providers as IPropertiesProviders");

using ParametersProviderByStringMap = Map<AString, ParametersProvider*, LessNoCase>;

// Keys that differ only in case are one entry, so an id registered as "Walls" is found as "WALLS".
ParametersProviderByStringMap& exposedProviders()
{
    return singleton<ParametersProviderByStringMap>();
}

// Must follow the change to the map, so that whoever looks the id up in response, and the dump,
// see the new state.
void announceRegistration(const AString& id, bool registered)
{
    getVisibleConditions().set(id, registered);
    ParametersProviderRegistrationEvent(id, registered).raise();
    if (dumpProvidersMode.isSet())
        ParametersExposureMgr::dumpIPropertiesProviders();
}

FilePath providerDumpPath()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The sample name has 25 characters and sizeof adds the closing null, so the buffer of 26 fits
    // a name with a four-digit year exactly.
    char name[sizeof "Props_20000101_000000.log"]{};
    std::strftime(name, sizeof name, "Props_%Y%m%d_%H%M%S.log", localtime_r(&now, &local));
    return AutoName::journalDirectory() / name;
}

} // namespace

void ParametersExposureMgr::registerProvider(ParametersProvider* provider)
{
    // An earlier provider with this id loses its entry without being told.
    exposedProviders()[provider->getId()] = provider;
    announceRegistration(provider->getId(), true);
}

// Erases whichever provider holds the id, and announces the removal even if there was no entry.
void ParametersExposureMgr::deRegisterProvider(const AString& id)
{
    exposedProviders().erase(id);
    announceRegistration(id, false);
}

ParametersProvider* ParametersExposureMgr::getProviderFW(const AString& id)
{
    // findValue points at the slot in the map, hence the double pointer; an unknown id gives null.
    ParametersProvider** provider = findValue(exposedProviders(), id);
    return provider ? *provider : nullptr;
}

ParametersProvider* ParametersExposureMgr::createNestedParametersProvider(const AString& id,
                                                                          OwnerArr<IParameters>* sources)
{
    // An unknown id hands on a null parent, for which createNested returns null.
    return ParametersProvider::createNested(getProviderFW(id), sources);
}

AString ParametersExposureMgr::getParametersProviderIdList()
{
    AString list;
    for (const auto& [id, provider] : exposedProviders())
        list += id + ",";
    // Each id was added with a comma after it, so "A,B," is cut to "A,B". With no providers the
    // list is empty and the loop does not run.
    while (list.endsWith(","))
        list = list.left(list.length() - 1);
    return list;
}

void ParametersExposureMgr::dumpIPropertiesProviders()
{
    const FilePath path = providerDumpPath();
    auto file = std::make_unique<FileUtil::TextFile>();
    // Names are only exact to the second, so appending keeps an earlier dump from the same second.
    if (!file->open(path, FileUtil::TextFile::Access::Append)) {
        dbgWarn(AString::format("Cannot write the dump of the parameters providers to %s", path.native()));
        return;
    }
    const Owner<ADumpContext> out = makeDumpContext(file);
    out->printf("ParametersProvider List: [%s]\n", getParametersProviderIdList());
    out->write(" *** start of IPropertiesProvider list ***\n");
    PropertiesJournalPresenter presenter(out.get());
    for (const auto& [id, provider] : exposedProviders())
        presenter.present(provider);
    out->write(" *** end of IPropertiesProvider list ***\n");
}

} // namespace tlv
