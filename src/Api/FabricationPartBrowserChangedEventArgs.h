#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "FabricationPartBrowserOperation.h"
#include "TalvoDB/Document/TalvoEventArgs.h"
#include "TalvoDB/Fabrication/FabricationTypes.h"

namespace tlv {

/// The conversation with the fabrication part browser, a panel that another library or an add-in supplies. Each
/// operation stores what the browser needs for it, sets the operation and raises the event at once; what an operation
/// does not write stays as earlier operations on the same object left it.
class FabricationPartBrowserChangedEventArgs final : public TalvoAPISingleEventArgs {
    TLV_EVENT_CLASS(FabricationPartBrowserChangedEventArgs, TalvoAPISingleEventArgs);

public:
    using SizeMappings = Map<FabricationPartSizeMap, Set<FabricationPartSizeMap>>;
    using PartTypeMappings = Map<ElementId, Set<ElementId>>;

    explicit FabricationPartBrowserChangedEventArgs(ADocument* aDocument);

    static const char* hasPersistentName(void*) { return nullptr; }

    // The operations

    void showBrowser();
    void hideBrowser();
    void showService(int serviceId, ElementId partTypeId);
    void startRoutingSolutionMode(int serviceId);
    void createdRoutingSolutions(int numberOfSolutions, const Set<ElementId>& partTypeIds,
                                 const Map<ElementId, int>& allSolutionsPartTypeCounts);
    void routingSolutionChanged(const Map<ElementId, int>& filteredSolutionsPartTypeCounts,
                                const Set<ElementId>& requiredPartTypeIds,
                                const Set<ElementId>& currentSolutionPartTypeIds);
    void finishRoutingSolutionMode();
    void startMPRoutingMode(int serviceId);
    void finishMPRoutingMode();
    /// Throws `ArgumentOutOfRangeException` for a domain that is no `ConnectorDomainType`, and raises nothing.
    void startServiceSwapOutMode(int serviceId, const Set<ElementId>& partTypeIds, ConnectorDomainType::Enum domainType,
                                 const Set<ConnectorProfileType::Enum>& profiles,
                                 const Set<FabricationPartSizeMap>& initialSizes, bool mappingState,
                                 bool deleteFailuresState);
    /// The observers still see the swap-out's mappings; they are emptied, and the domain cleared, after them.
    void finishServiceSwapOutMode();
    void updateServiceSwapOutPartTypeMappings(const PartTypeMappings& partTypeMappings,
                                              const Map<ElementId, ElementId>& defaultTypeMappings);
    void updateServiceSwapOutSizeMappings(const SizeMappings& sizeMappings);
    /// Throws `ArgumentOutOfRangeException` for a domain that is no `ConnectorDomainType`, and raises nothing.
    void startSizeSwapOutMode(const Set<int>& serviceIds, ConnectorDomainType::Enum domainType,
                              const SizeMappings& sizeMappings, const PartTypeMappings& partTypeMappings);
    void finishSizeSwapOutMode();
    void switchToInlineFittingsTab();
    void displayPartBrowserForCurrentViewport();

    // What the browser reads

    FabricationPartBrowserOperation::Enum getOperation() const { return m_operation; }
    int getServiceId() const { return m_serviceId; }
    int getNumberOfSolutions() const { return m_numberOfSolutions; }
    bool getMappingState() const { return m_mappingState; }
    bool getDeleteFailuresState() const { return m_deleteFailuresState; }
    Set<ElementId> getFabricationPartTypeIds() const;
    Set<ElementId> getRequiredFabricationPartTypeIds() const;
    Set<ElementId> getCurrentSolutionPartTypeIds() const;
    Map<ElementId, int> getFilteredSolutionsPartsTypeCounts() const;
    Map<ElementId, int> getAllSolutionsPartsTypeCounts() const;
    Set<int> getServiceSwapOutServiceIds() const;
    PartTypeMappings getServiceSwapOutPartTypeMappings() const;
    Map<ElementId, ElementId> getDefaultTypeMappings() const;
    SizeMappings getServiceSwapOutSizeMappings() const;
    ConnectorDomainType::Enum getServiceSwapOutDomain() const;
    Set<ConnectorProfileType::Enum> getServiceSwapOutProfiles() const;
    Set<FabricationPartSizeMap> getServiceSwapOutInitialSizes();

private:
    void constructor_(ADocument* aDocument);
    /// Throws `ArgumentOutOfRangeException` for a value that is no operation, and changes nothing then.
    void setOperation(FabricationPartBrowserOperation::Enum operation);
    /// Sets the operation and raises the event.
    void announce(FabricationPartBrowserOperation::Enum operation);

    void setServiceId(int serviceId) { m_serviceId = serviceId; }
    void setNumberOfSolutions(int number) { m_numberOfSolutions = number; }
    void setFabricationPartTypeIds(const Set<ElementId>& ids) { m_partTypeIds = ids; }
    void setRequiredFabricationPartTypeIds(const Set<ElementId>& ids) { m_requiredPartTypeIds = ids; }
    void setCurrentSolutionPartTypeIds(const Set<ElementId>& ids) { m_currentSolutionPartTypeIds = ids; }
    void setFilteredSolutionsPartsTypeCounts(const Map<ElementId, int>& counts) { m_filteredCounts = counts; }
    void setAllSolutionsPartsTypeCounts(const Map<ElementId, int>& counts) { m_allCounts = counts; }

    void startServiceSwapOutMode_(int serviceId, const Set<ElementId>& partTypeIds,
                                  ConnectorDomainType::Enum domainType, const Set<ConnectorProfileType::Enum>& profiles,
                                  const Set<FabricationPartSizeMap>& initialSizes, bool mappingState,
                                  bool deleteFailuresState);
    void startSizeSwapOutMode_(const Set<int>& serviceIds, ConnectorDomainType::Enum domainType,
                               const SizeMappings& sizeMappings, const PartTypeMappings& partTypeMappings);

    FabricationPartBrowserOperation::Enum m_operation = FabricationPartBrowserOperation::UnknownOperation;
    int m_serviceId = -1;
    Set<ElementId> m_partTypeIds;
    Set<ElementId> m_requiredPartTypeIds;
    Map<ElementId, int> m_filteredCounts;
    Map<ElementId, int> m_allCounts;
    Set<ElementId> m_currentSolutionPartTypeIds;
    int m_numberOfSolutions = 0;
    Set<int> m_swapOutServiceIds;
    PartTypeMappings m_partTypeMappings;
    Map<ElementId, ElementId> m_defaultTypeMappings;
    SizeMappings m_sizeMappings;
    ConnectorDomainType::Enum m_domain = ConnectorDomainType::Undefined;
    Set<ConnectorProfileType::Enum> m_profiles;
    Set<FabricationPartSizeMap> m_initialSizes;
    bool m_mappingState = false;
    bool m_deleteFailuresState = false;
};

} // namespace tlv
