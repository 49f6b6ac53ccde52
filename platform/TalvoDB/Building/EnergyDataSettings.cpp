/*
 * Holds a project's energy settings and answers questions about them, from three separate sources.
 * The building type and the use of the analytical model are stored fields of the element, the
 * offer of conceptual analysis is a profile entry of the application, and the display override for
 * masses is a fact on the document.
 */
#include "EnergyDataSettings.h"

#include "Bedrock/Options/Options.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"

namespace tlv {
namespace {

const ElementFactory<EnergyDataSettings> energyDataSettingsFactory;

} // namespace

const EnergyDataSettings* EnergyDataSettings::of(const ADocument& document)
{
    return document.findFirst<EnergyDataSettings>();
}

bool EnergyDataSettings::enableConceptualEnergyAnalyticalModel_()
{
    // A profile without this entry counts as switched on, because the default is 1.
    return getOptions()->getProfileInt("Energy", "ConceptualEnergyAnalysis", 1) != 0;
}

bool EnergyDataSettings::isDocumentUsingEnergyDataAnalyticalModel(const ADocument& document)
{
    // A document without the settings element answers false, like one whose flag is off.
    const EnergyDataSettings* settings = of(document);
    return settings && settings->getUseAnalyticalModel();
}

void EnergyDataSettings::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("buildingType", m_buildingType, BuildingType::Warehouse);
    visit("useAnalyticalModel", m_useAnalyticalModel);
}

MassDisplayTemporaryOverrideType getMassDisplayTemporaryOverrideType(const ADocument& document)
{
    return document.fact(massDisplayOverride);
}

void setMassDisplayTemporaryOverrideType(ADocument& document, MassDisplayTemporaryOverrideType type)
{
    document.setFact(massDisplayOverride, type);
}

} // namespace tlv
