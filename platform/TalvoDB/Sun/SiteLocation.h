#pragma once

#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Sun/SolarPosition.h"

namespace tlv {

/// Where on the earth the document's building stands: one of it a document, which every sun study of the document
/// shares. Without one, a document stands at latitude and longitude zero, in the process's time zone.
class SiteLocation : public Element {
    TLV_RUNTIME_CLASS(SiteLocation, Element);

public:
    SiteLocation() = default;
    SiteLocation(double latitude, double longitude, const AString& timeZone);

    static constexpr double maxLatitude = 90;
    static constexpr double maxLongitude = 180;

    /// Null when the document has none.
    static const SiteLocation* find(const ADocument& document);
    /// Making one needs a transaction.
    static SiteLocation& getOrCreate(ADocument& document);

    /// What the document's site is, with or without an element for it.
    static GeoPosition positionOf(const ADocument& document);
    static SunClock clockOf(const ADocument& document);

    double getLatitude() const { return m_latitude; }
    double getLongitude() const { return m_longitude; }
    /// The name of a zone of the time-zone database, such as "Europe/Helsinki"; empty for the process's.
    const AString& getTimeZone() const { return m_timeZone; }

    static bool isValidLatitude(double latitude);
    static bool isValidLongitude(double longitude);
    /// Empty, or a zone that the database knows.
    static bool isValidTimeZone(const AString& zone);

    /// `BadInput`, with nothing changed, for a value out of range or an unknown zone.
    Err setLatitude(double latitude);
    Err setLongitude(double longitude);
    Err setTimeZone(const AString& zone);

    GeoPosition getPosition() const { return {m_latitude, m_longitude}; }
    SunClock getClock() const { return SunClock(m_timeZone); }

    void visitFields(FieldVisitor& visit) override;

private:
    double m_latitude = 0;
    double m_longitude = 0;
    AString m_timeZone;
};

} // namespace tlv
