/*
 * Tells the fabrication part browser what to do by storing an operation with its data in one
 * object and raising that object as an event. The observers read the data back through the getters
 * while the event is raised, so everything an operation supplies must be stored before `raise`.
 * Operations share the fields: one that starts a mode may overwrite what another mode left, and
 * most finishing operations clear nothing. A reader should therefore look at the operation first,
 * and then only at the fields which that operation writes.
 */
#include "FabricationPartBrowserChangedEventArgs.h"

#include "Bedrock/Api/PublicEntry.h"

namespace tlv {

using Operation = FabricationPartBrowserOperation::Enum;

FabricationPartBrowserChangedEventArgs::FabricationPartBrowserChangedEventArgs(ADocument* aDocument)
    : TalvoAPISingleEventArgs(aDocument)
{
    PublicEntry().notNull(aDocument, "aDocument");
    constructor_(aDocument);
}

void FabricationPartBrowserChangedEventArgs::constructor_(ADocument*)
{
    // The event only informs: no operation here looks at a result after `raise`, so a cancellation
    // would have nothing to stop.
    setCancellable_(false);
}

void FabricationPartBrowserChangedEventArgs::setOperation(Operation operation)
{
    PublicEntry().isEnumerator(operation, "operation");
    m_operation = operation;
}

// Serves the operations that carry no data or have stored it already. Data stored after this call
// would come too late for the observers.
void FabricationPartBrowserChangedEventArgs::announce(Operation operation)
{
    setOperation(operation);
    raise();
}

void FabricationPartBrowserChangedEventArgs::showBrowser()
{
    announce(FabricationPartBrowserOperation::ShowBrowser);
}

void FabricationPartBrowserChangedEventArgs::hideBrowser()
{
    announce(FabricationPartBrowserOperation::HideBrowser);
}

void FabricationPartBrowserChangedEventArgs::showService(int serviceId, ElementId partTypeId)
{
    setOperation(FabricationPartBrowserOperation::ShowService);
    setServiceId(serviceId);
    // Replaces the whole set with this one id. If an earlier operation left ids 10 and 11, showing
    // a service with part type 12 leaves just 12.
    setFabricationPartTypeIds({partTypeId});
    raise();
}

// Writes only the service id; solution counts and part type ids from an earlier routing session
// can still be read until they are overwritten.
void FabricationPartBrowserChangedEventArgs::startRoutingSolutionMode(int serviceId)
{
    setOperation(FabricationPartBrowserOperation::StartRoutingSolutionMode);
    setServiceId(serviceId);
    raise();
}

void FabricationPartBrowserChangedEventArgs::createdRoutingSolutions(
    int numberOfSolutions, const Set<ElementId>& partTypeIds, const Map<ElementId, int>& allSolutionsPartTypeCounts)
{
    setOperation(FabricationPartBrowserOperation::CreatedRoutingSolutions);
    // Stored as given: the number is not derived from the counts or compared with them, so the
    // caller keeps the two consistent.
    setNumberOfSolutions(numberOfSolutions);
    setAllSolutionsPartsTypeCounts(allSolutionsPartTypeCounts);
    setFabricationPartTypeIds(partTypeIds);
    raise();
}

// Leaves the counts of all solutions from `createdRoutingSolutions` in place, so that the browser
// can read them beside the filtered ones. The two id sets have the same type, so swapping them in
// a call still compiles: the required ids come first.
void FabricationPartBrowserChangedEventArgs::routingSolutionChanged(
    const Map<ElementId, int>& filteredSolutionsPartTypeCounts, const Set<ElementId>& requiredPartTypeIds,
    const Set<ElementId>& currentSolutionPartTypeIds)
{
    setOperation(FabricationPartBrowserOperation::RoutingSolutionChanged);
    setFilteredSolutionsPartsTypeCounts(filteredSolutionsPartTypeCounts);
    setCurrentSolutionPartTypeIds(currentSolutionPartTypeIds);
    setRequiredFabricationPartTypeIds(requiredPartTypeIds);
    raise();
}

void FabricationPartBrowserChangedEventArgs::finishRoutingSolutionMode()
{
    announce(FabricationPartBrowserOperation::FinishRoutingSolutionMode);
}

// Uses the same service id field as `showService` and the routing solution mode, so the latest of
// them determines what `getServiceId` returns.
void FabricationPartBrowserChangedEventArgs::startMPRoutingMode(int serviceId)
{
    setOperation(FabricationPartBrowserOperation::StartMPRoutingMode);
    setServiceId(serviceId);
    raise();
}

void FabricationPartBrowserChangedEventArgs::finishMPRoutingMode()
{
    announce(FabricationPartBrowserOperation::FinishMPRoutingMode);
}

void FabricationPartBrowserChangedEventArgs::startServiceSwapOutMode(int serviceId, const Set<ElementId>& partTypeIds,
                                                                     ConnectorDomainType::Enum domainType,
                                                                     const Set<ConnectorProfileType::Enum>& profiles,
                                                                     const Set<FabricationPartSizeMap>& initialSizes,
                                                                     bool mappingState, bool deleteFailuresState)
{
    // Checked before anything is stored, so a refused domain leaves the object as the last
    // operation left it.
    PublicEntry().isEnumerator(domainType, "domainType");
    startServiceSwapOutMode_(serviceId, partTypeIds, domainType, profiles, initialSizes, mappingState,
                             deleteFailuresState);
}

void FabricationPartBrowserChangedEventArgs::startServiceSwapOutMode_(int serviceId, const Set<ElementId>& partTypeIds,
                                                                      ConnectorDomainType::Enum domainType,
                                                                      const Set<ConnectorProfileType::Enum>& profiles,
                                                                      const Set<FabricationPartSizeMap>& initialSizes,
                                                                      bool mappingState, bool deleteFailuresState)
{
    setOperation(FabricationPartBrowserOperation::StartServiceSwapOutMode);
    // The service goes into the swap-out set and not into `m_serviceId`. Started with service 7 on
    // a new object, the set holds 7 while `getServiceId` still returns -1.
    m_swapOutServiceIds = {serviceId};
    setFabricationPartTypeIds(partTypeIds);
    m_domain = domainType;
    m_profiles = profiles;
    m_initialSizes = initialSizes;
    m_mappingState = mappingState;
    m_deleteFailuresState = deleteFailuresState;
    raise();
}

void FabricationPartBrowserChangedEventArgs::finishServiceSwapOutMode()
{
    announce(FabricationPartBrowserOperation::FinishServiceSwapOutMode);
    // The service ids, part type ids, profiles, initial sizes and both flags are not reset here;
    // the next `startServiceSwapOutMode` overwrites them.
    m_partTypeMappings.clear();
    m_sizeMappings.clear();
    m_defaultTypeMappings.clear();
    m_domain = ConnectorDomainType::Undefined;
}

// Both maps are replaced, not merged. If 1 was mapped to 2 and the new map holds only 3 to 4, the
// entry for 1 is gone, so the caller passes the complete mappings each time.
void FabricationPartBrowserChangedEventArgs::updateServiceSwapOutPartTypeMappings(
    const PartTypeMappings& partTypeMappings, const Map<ElementId, ElementId>& defaultTypeMappings)
{
    m_partTypeMappings = partTypeMappings;
    m_defaultTypeMappings = defaultTypeMappings;
    announce(FabricationPartBrowserOperation::UpdateServiceSwapOutPartTypes);
}

// Replaces the size mappings as a whole and leaves the part type mappings alone, so either kind
// can be updated without resending the other.
void FabricationPartBrowserChangedEventArgs::updateServiceSwapOutSizeMappings(const SizeMappings& sizeMappings)
{
    m_sizeMappings = sizeMappings;
    announce(FabricationPartBrowserOperation::UpdateServiceSwapOutSizes);
}

void FabricationPartBrowserChangedEventArgs::startSizeSwapOutMode(const Set<int>& serviceIds,
                                                                  ConnectorDomainType::Enum domainType,
                                                                  const SizeMappings& sizeMappings,
                                                                  const PartTypeMappings& partTypeMappings)
{
    PublicEntry().isEnumerator(domainType, "domainType");
    startSizeSwapOutMode_(serviceIds, domainType, sizeMappings, partTypeMappings);
}

// Takes several services, and the mappings at the start, where the service swap-out receives its
// own through later updates. Profiles, initial sizes, default type mappings and the two flags are
// not written and may date from a service swap-out.
void FabricationPartBrowserChangedEventArgs::startSizeSwapOutMode_(const Set<int>& serviceIds,
                                                                   ConnectorDomainType::Enum domainType,
                                                                   const SizeMappings& sizeMappings,
                                                                   const PartTypeMappings& partTypeMappings)
{
    setOperation(FabricationPartBrowserOperation::StartSizeSwapOutMode);
    m_swapOutServiceIds = serviceIds;
    m_domain = domainType;
    m_sizeMappings = sizeMappings;
    m_partTypeMappings = partTypeMappings;
    raise();
}

// Unlike `finishServiceSwapOutMode`, keeps the mappings and the domain, which stay readable until
// another operation writes or clears them.
void FabricationPartBrowserChangedEventArgs::finishSizeSwapOutMode()
{
    announce(FabricationPartBrowserOperation::FinishSizeSwapOutMode);
}

void FabricationPartBrowserChangedEventArgs::switchToInlineFittingsTab()
{
    // The announcement runs inside `filtered`, as the reads of the getters below do; the other
    // operations announce or raise directly.
    PublicEntry().filtered([&] { announce(FabricationPartBrowserOperation::SwitchToInlineFittingsTab); });
}

void FabricationPartBrowserChangedEventArgs::displayPartBrowserForCurrentViewport()
{
    PublicEntry().filtered([&] { announce(FabricationPartBrowserOperation::DisplayPartBrowserForCurrentViewport); });
}

Set<ElementId> FabricationPartBrowserChangedEventArgs::getFabricationPartTypeIds() const
{
    // The lambda returns by value, so the set is copied inside `filtered` and the caller's copy
    // does not change with later operations. The getters below work the same way.
    return PublicEntry().filtered([&] { return m_partTypeIds; });
}

Set<ElementId> FabricationPartBrowserChangedEventArgs::getRequiredFabricationPartTypeIds() const
{
    return PublicEntry().filtered([&] { return m_requiredPartTypeIds; });
}

Set<ElementId> FabricationPartBrowserChangedEventArgs::getCurrentSolutionPartTypeIds() const
{
    return PublicEntry().filtered([&] { return m_currentSolutionPartTypeIds; });
}

Map<ElementId, int> FabricationPartBrowserChangedEventArgs::getFilteredSolutionsPartsTypeCounts() const
{
    return PublicEntry().filtered([&] { return m_filteredCounts; });
}

Map<ElementId, int> FabricationPartBrowserChangedEventArgs::getAllSolutionsPartsTypeCounts() const
{
    return PublicEntry().filtered([&] { return m_allCounts; });
}

// Holds one id after a service swap-out has started, and as many as were passed after a size
// swap-out has.
Set<int> FabricationPartBrowserChangedEventArgs::getServiceSwapOutServiceIds() const
{
    return PublicEntry().filtered([&] { return m_swapOutServiceIds; });
}

FabricationPartBrowserChangedEventArgs::PartTypeMappings
FabricationPartBrowserChangedEventArgs::getServiceSwapOutPartTypeMappings() const
{
    return PublicEntry().filtered([&] { return m_partTypeMappings; });
}

// Filled only by `updateServiceSwapOutPartTypeMappings`, so it is empty while a first service
// swap-out is being started.
Map<ElementId, ElementId> FabricationPartBrowserChangedEventArgs::getDefaultTypeMappings() const
{
    return PublicEntry().filtered([&] { return m_defaultTypeMappings; });
}

FabricationPartBrowserChangedEventArgs::SizeMappings
FabricationPartBrowserChangedEventArgs::getServiceSwapOutSizeMappings() const
{
    return PublicEntry().filtered([&] { return m_sizeMappings; });
}

// `Undefined` before the first swap-out and again after a service swap-out has finished, but not
// after a size swap-out has.
ConnectorDomainType::Enum FabricationPartBrowserChangedEventArgs::getServiceSwapOutDomain() const
{
    return PublicEntry().filtered([&] { return m_domain; });
}

Set<ConnectorProfileType::Enum> FabricationPartBrowserChangedEventArgs::getServiceSwapOutProfiles() const
{
    return PublicEntry().filtered([&] { return m_profiles; });
}

// Not const, unlike the other getters, so it cannot be called through a const reference to the
// event.
Set<FabricationPartSizeMap> FabricationPartBrowserChangedEventArgs::getServiceSwapOutInitialSizes()
{
    return PublicEntry().filtered([&] { return m_initialSizes; });
}

} // namespace tlv
