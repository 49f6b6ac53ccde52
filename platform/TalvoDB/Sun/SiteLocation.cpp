/*
 * Stores a document's latitude, longitude and time zone, and answers position and clock even for a
 * document that has no such element. Reading goes through find and adds nothing to the document;
 * getOrCreate is what adds the element. The same validity checks serve the setters and
 * visitFields.
 */
#include "SiteLocation.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"

#include <cmath>

namespace tlv {
namespace {

const ElementFactory<SiteLocation> siteLocationFactory;

} // namespace

SiteLocation::SiteLocation(double latitude, double longitude, const AString& timeZone)
    : m_latitude(latitude), m_longitude(longitude), m_timeZone(timeZone)
{
}

const SiteLocation* SiteLocation::find(const ADocument& document)
{
    return document.findFirst<SiteLocation>();
}

SiteLocation& SiteLocation::getOrCreate(ADocument& document)
{
    // Looking first keeps a second call from adding a second site.
    if (auto* site = document.findFirst<SiteLocation>())
        return *site;
    return document.add<SiteLocation>();
}

GeoPosition SiteLocation::positionOf(const ADocument& document)
{
    const SiteLocation* site = find(document);
    return site ? site->getPosition() : GeoPosition{};
}

SunClock SiteLocation::clockOf(const ADocument& document)
{
    const SiteLocation* site = find(document);
    return site ? site->getClock() : SunClock();
}

bool SiteLocation::isValidLatitude(double latitude)
{
    // Both poles are valid; NaN and the infinities are not.
    return std::isfinite(latitude) && std::abs(latitude) <= maxLatitude;
}

bool SiteLocation::isValidLongitude(double longitude)
{
    // 180 and -180 are both accepted and stored as given.
    return std::isfinite(longitude) && std::abs(longitude) <= maxLongitude;
}

bool SiteLocation::isValidTimeZone(const AString& zone)
{
    return zone.empty() || SunClock::isKnownZone(zone);
}

Err SiteLocation::setLatitude(double latitude)
{
    if (!isValidLatitude(latitude))
        return Err::BadInput;
    modify(m_latitude, latitude);
    return Err::Success;
}

Err SiteLocation::setLongitude(double longitude)
{
    if (!isValidLongitude(longitude))
        return Err::BadInput;
    modify(m_longitude, longitude);
    return Err::Success;
}

Err SiteLocation::setTimeZone(const AString& zone)
{
    // Blanks around the name are dropped for the check and the stored value alike. A name of
    // blanks alone becomes empty, which is valid and selects the process's zone.
    if (!isValidTimeZone(zone.trimmed()))
        return Err::BadInput;
    modify(m_timeZone, zone.trimmed());
    return Err::Success;
}

void SiteLocation::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("latitude", m_latitude);
    visit("longitude", m_longitude);
    visit("timeZone", m_timeZone);
    // Visited values bypass the setters, so their rules are applied again here, once the fields
    // have been visited.
    visit.require(isValidLatitude(m_latitude) && isValidLongitude(m_longitude), "site position");
    visit.require(isValidTimeZone(m_timeZone), "site time zone");
}

} // namespace tlv
