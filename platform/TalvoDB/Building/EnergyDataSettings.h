#pragma once

#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Elements/Fact.h"

namespace tlv {

/// What the project says about its energy analysis: the kind of building, and whether the analysis works on the
/// analytical model that masses and their zones give. A project has one.
class EnergyDataSettings : public Element {
    TLV_RUNTIME_CLASS(EnergyDataSettings, Element);

public:
    enum class BuildingType { Office = 0, Residential = 1, School = 2, Retail = 3, Warehouse = 4 };

    EnergyDataSettings() = default;

    BuildingType getBuildingType() const { return m_buildingType; }
    void setBuildingType(BuildingType type) { modify(m_buildingType, type); }
    bool getUseAnalyticalModel() const { return m_useAnalyticalModel; }
    void setUseAnalyticalModel(bool use) { modify(m_useAnalyticalModel, use); }

    /// Null in a document that has none.
    static const EnergyDataSettings* of(const ADocument& document);
    /// The application's switch, in the profile's section "Energy": whether conceptual energy analysis is offered.
    static bool enableConceptualEnergyAnalyticalModel_();
    static bool isDocumentUsingEnergyDataAnalyticalModel(const ADocument& document);

    void visitFields(FieldVisitor& visit) override;

private:
    BuildingType m_buildingType = BuildingType::Office;
    bool m_useAnalyticalModel = false;
};

/// How masses are shown for the time being, whatever the views say.
enum class MassDisplayTemporaryOverrideType {
    ByViewSettings = 0,
    FormAndFloors = 1,
    SurfaceTypes = 2,
    ZonesAndShades = 3
};

inline constexpr Fact<MassDisplayTemporaryOverrideType> massDisplayOverride{"massDisplayOverride"};

MassDisplayTemporaryOverrideType getMassDisplayTemporaryOverrideType(const ADocument& document);
void setMassDisplayTemporaryOverrideType(ADocument& document, MassDisplayTemporaryOverrideType type);

} // namespace tlv
