/*
 * Binds the settings of a sun study to the parameter table, so that they can be read, checked and
 * written by parameter id. Each definition describes one value, and parameters() pairs it with
 * functions that reach the study, or the document's SiteLocation for latitude, longitude and time
 * zone. Dates and times travel as text: getters format them in the study's clock, and withText
 * turns typed text back into a moment for both isValidParam and the setters. Text that it cannot
 * read therefore fails the check, and leaves the study unchanged if it is set all the same.
 */
#include "SiteLocation.h"
#include "SunAndShadowSettings.h"
#include "SunAnnotationElem.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "ViewSunStudy.h"

#include <optional>

namespace tlv {
namespace {

// The plain description that the helpers below refine. Each helper takes a spec by value and
// returns the altered copy, so that calls can be nested in one initializer.
ParamSpec studyValue(std::int64_t id, const char* name, StorageType storage)
{
    return {.id = ElementId(id), .name = ResourceId(name), .storage = storage, .group = ParamGroup::Other};
}

ParamSpec ranged(ParamSpec spec, double minimum, double maximum)
{
    spec.minimum = minimum;
    spec.maximum = maximum;
    return spec;
}

// Storage stays as the caller chose it, Integer in both uses below, so the range 0 to 1 is what
// limits the number to a yes or a no.
ParamSpec yesNo(ParamSpec spec)
{
    spec.unit = UnitKind::YesNo;
    return ranged(spec, 0, 1);
}

ParamSpec readOnly(ParamSpec spec)
{
    spec.readOnly = true;
    return spec;
}

ParamSpec withChoices(ParamSpec spec, Arr<ParamChoice> choices)
{
    spec.choices = std::move(choices);
    return spec;
}

// The choice numbers are cast straight to SunAndShadowType by the setter in parameters(), so they
// have to agree with the values of that enum.
const ParamDef kindDef(withChoices(studyValue(-1920110, "Param_SunStudyKind", StorageType::Integer),
                                   {{0, ResourceId("IDS_SUN_KIND_STILL")},
                                    {1, ResourceId("IDS_SUN_KIND_SINGLE_DAY")},
                                    {2, ResourceId("IDS_SUN_KIND_MULTI_DAY")},
                                    {3, ResourceId("IDS_SUN_KIND_LIGHTING")}}));
const ParamDef startDateDef(studyValue(-1920111, "Param_SunStartDate", StorageType::String));
const ParamDef startTimeDef(studyValue(-1920112, "Param_SunStartTime", StorageType::String));
const ParamDef endDateDef(studyValue(-1920113, "Param_SunEndDate", StorageType::String));
const ParamDef endTimeDef(studyValue(-1920114, "Param_SunEndTime", StorageType::String));
// As with the kind, the stored number is cast directly to SunStudyTimeInterval; reordering or
// renumbering the choices would change what a stored number selects.
const ParamDef intervalDef(withChoices(studyValue(-1920115, "Param_SunTimeInterval", StorageType::Integer),
                                       {{0, ResourceId("IDS_SUN_STEP_5")},
                                        {1, ResourceId("IDS_SUN_STEP_15")},
                                        {2, ResourceId("IDS_SUN_STEP_30")},
                                        {3, ResourceId("IDS_SUN_STEP_HOUR")},
                                        {4, ResourceId("IDS_SUN_STEP_DAY")}}));
const ParamDef sunriseToSunsetDef(yesNo(studyValue(-1920116, "Param_SunriseToSunset", StorageType::Integer)));
// The lowest frame is 1, not 0.
const ParamDef activeFrameDef(ranged(studyValue(-1920117, "Param_SunActiveFrame", StorageType::Double), 1, 1e9));
const ParamDef showSunDef(yesNo(studyValue(-1920118, "Param_SunShowSun", StorageType::Integer)));
const ParamDef lightAzimuthDef(ranged(studyValue(-1920119, "Param_SunLightAzimuth", StorageType::Double), 0, 360));
const ParamDef lightAltitudeDef(ranged(studyValue(-1920120, "Param_SunLightAltitude", StorageType::Double), 0, 90));
const ParamDef sunlightDef(ranged(studyValue(-1920121, "Param_SunlightIntensity", StorageType::Integer), 0,
                                  SunAndShadowSettings::maxIntensity));
const ParamDef shadowsDef(ranged(studyValue(-1920122, "Param_ShadowIntensity", StorageType::Integer), 0,
                                 SunAndShadowSettings::maxIntensity));
// This and the next three are results worked out from the study. They are marked read-only, and
// their rows in the table have no setter to match.
const ParamDef azimuthDef(readOnly(studyValue(-1920123, "Param_SunAzimuth", StorageType::Double)));
const ParamDef altitudeDef(readOnly(studyValue(-1920124, "Param_SunAltitude", StorageType::Double)));
const ParamDef sunriseDef(readOnly(studyValue(-1920125, "Param_SunSunrise", StorageType::String)));
const ParamDef sunsetDef(readOnly(studyValue(-1920126, "Param_SunSunset", StorageType::String)));
// Latitude, longitude and time zone belong to the document's site, not to the study: a change made
// through one study shows in all studies of that document.
const ParamDef latitudeDef(ranged(studyValue(-1920127, "Param_SiteLatitude", StorageType::Double),
                                  -SiteLocation::maxLatitude, SiteLocation::maxLatitude));
const ParamDef longitudeDef(ranged(studyValue(-1920128, "Param_SiteLongitude", StorageType::Double),
                                   -SiteLocation::maxLongitude, SiteLocation::maxLongitude));
const ParamDef timeZoneDef(studyValue(-1920129, "Param_SiteTimeZone", StorageType::String));

using Study = SunAndShadowSettings;

/// Day, or hour and minute, typed in the one format of sun studies; nothing when the text is not one.
std::optional<DateParts> parseDate(const AString& text)
{
    // The order is year, month, day, so "2024-06-21" gives 2024, 6 and 21. Only the shape is
    // tested here: "2024-13-01" passes and is refused later, when SunClock composes it.
    const std::vector<AString> parts = text.trimmed().split(u'-');
    if (parts.size() != 3)
        return std::nullopt;
    const auto y = parts[0].toInt(), m = parts[1].toInt(), d = parts[2].toInt();
    if (!y || !m || !d)
        return std::nullopt;
    return DateParts{*y, *m, *d};
}

std::optional<DateParts> parseTime(const AString& text)
{
    // Takes hours and minutes only: "14:05" gives 14 and 5, while "14:05:30" has three parts and
    // is refused. The date fields of the result are not filled in, so the caller must copy just
    // the hour and minute.
    const std::vector<AString> parts = text.trimmed().split(u':');
    if (parts.size() != 2)
        return std::nullopt;
    const auto h = parts[0].toInt(), m = parts[1].toInt();
    if (!h || !m)
        return std::nullopt;
    return DateParts{.hour = *h, .minute = *m};
}

/// `time` with the date or the time of day replaced by the text; nothing when it cannot be composed.
std::optional<SunTime> withText(const Study& study, SunTime time, const AString& text, bool isDate)
{
    const SunClock clock = study.getClock();
    // Splitting the old moment in the study's own zone keeps the half that was not typed as the
    // user sees it on the clock, even if the new date has another UTC offset.
    DateParts parts = clock.parts(time);
    if (isDate) {
        const auto date = parseDate(text);
        if (!date)
            return std::nullopt;
        // Hour, minute and second stay as they were: 09:30 on 10 June with "2024-06-21" typed
        // becomes 09:30 on 21 June.
        parts.year = date->year, parts.month = date->month, parts.day = date->day;
    } else {
        const auto hm = parseTime(text);
        if (!hm)
            return std::nullopt;
        // Seconds are cleared because the text cannot express them: 09:00:45 with "14:05" typed
        // becomes 14:05:00.
        parts.hour = hm->hour, parts.minute = hm->minute, parts.second = 0;
    }
    // Values that have the right shape but no valid range, such as hour 24 or a year before 1970,
    // surface here as an exception. It becomes an empty result, so callers handle one kind of
    // failure.
    try {
        return clock.compose(parts);
    } catch (const DateCompositionException&) {
        return std::nullopt;
    }
}

// One row for each text field that edits a moment: which end of the study it belongs to, and
// whether it shows the date or the time of day. The bindings and isValidParam share these rows, so
// the two cannot disagree about a field.
struct MomentParam {
    const ParamDef* definition;
    bool isStart;
    bool isDate;
};
constexpr MomentParam momentParams[] = {
    {&startDateDef, true, true}, {&startTimeDef, true, false}, {&endDateDef, false, true}, {&endTimeDef, false, false}};

// The lambdas copy the row, so they do not depend on the argument's lifetime; the definition it
// points to is a constant of this namespace and outlives the table.
ParamBinding momentBinding(const MomentParam& row)
{
    return {row.definition,
            [row](const Element& e) {
                const auto& study = static_cast<const Study&>(e);
                const SunTime time = row.isStart ? study.getStartDateAndTime_() : study.getEndDateAndTime_();
                return ParamStorage(row.isDate ? TimeFormatUtil::formatDate(study.getClock(), time)
                                               : TimeFormatUtil::formatTime(study.getClock(), time));
            },
            [row](Element& e, const ParamStorage& value) {
                auto& study = static_cast<Study&>(e);
                const SunTime before = row.isStart ? study.getStartDateAndTime_() : study.getEndDateAndTime_();
                // Each field changes only half of a moment, so the present value is needed as the
                // base for the other half.
                const auto time = withText(study, before, value.as<AString>(), row.isDate);
                if (!time)
                    return;
                if (row.isStart) {
                    // A still study has only its start: the end goes with it.
                    study.setStartDateAndTime(*time);
                    // Keeps the end from falling before the start. With a study from 10 June 09:00
                    // to 12 June 17:00, the start date "2024-06-15" gives a start of 15 June 09:00
                    // and pulls the end to that same moment; "2024-06-11" leaves the end alone.
                    if (study.getEndDateAndTime_() < *time)
                        study.setEndDateAndTime(*time);
                } else {
                    study.setEndDateAndTime(*time);
                }
            }};
}

// Reading uses find, so showing a parameter never creates a site, and the getter must cope with a
// null one. Writing creates the site when the document has none. Both arguments are plain function
// pointers, so the lambdas passed in cannot capture anything.
ParamBinding siteBinding(const ParamDef& definition, ParamStorage (*get)(const SiteLocation*),
                         void (*set)(SiteLocation&, const ParamStorage&))
{
    return {&definition, [get](const Element& e) { return get(SiteLocation::find(*e.getDocument())); },
            [set](Element& e, const ParamStorage& value) { set(SiteLocation::getOrCreate(*e.getDocument()), value); }};
}

AString timeOfDayText(const Study& study, SunTime time)
{
    return TimeFormatUtil::formatTime(study.getClock(), time);
}

} // namespace

const ParamTable& SunAndShadowSettings::parameters() const
{
    // Built on the first call and then shared by all studies, which is why each function gets the
    // element as an argument and none may hold on to a particular study. The rows of the base
    // class come in through Element::parameters().
    static const ParamTable table(
        Element::parameters(),
        {
            {&kindDef,
             [](const Element& e) { return ParamStorage::of(static_cast<const Study&>(e).getSunAndShadowType()); },
             [](Element& e, const ParamStorage& v) {
                 auto& study = static_cast<Study&>(e);
                 // Must be read before the new kind is set, since followKindChange needs the old
                 // one and the study no longer knows it afterwards.
                 const SunAndShadowType before = study.getSunAndShadowType();
                 study.setSunAndShadowType(SunAndShadowType(v.as<int>()));
                 ViewSunStudy::followKindChange(study, before);
             }},
            momentBinding(momentParams[0]),
            momentBinding(momentParams[1]),
            momentBinding(momentParams[2]),
            momentBinding(momentParams[3]),
            {&intervalDef,
             [](const Element& e) { return ParamStorage::of(static_cast<const Study&>(e).getTimeInterval()); },
             [](Element& e, const ParamStorage& v) {
                 static_cast<Study&>(e).setTimeInterval(SunStudyTimeInterval(v.as<int>()));
             }},
            bindParam<Study, bool>(sunriseToSunsetDef, &Study::getSunriseToSunset, &Study::setSunriseToSunset),
            bindParam<Study, double>(activeFrameDef, &Study::getActiveFrame, &Study::setActiveFrame),
            bindParam<Study, bool>(showSunDef, &Study::getShowSun_, &Study::setShowSun_),
            bindParam<Study, double>(lightAzimuthDef, &Study::getLightingAzimuth, &Study::setLightingAzimuth),
            bindParam<Study, double>(lightAltitudeDef, &Study::getLightingAltitude, &Study::setLightingAltitude),
            bindParam<Study, int>(sunlightDef, &Study::getSunlightIntensity, &Study::setSunlightIntensity),
            bindParam<Study, int>(shadowsDef, &Study::getShadowsIntensity, &Study::setShadowsIntensity),
            {&azimuthDef,
             [](const Element& e) { return ParamStorage(static_cast<const Study&>(e).getSunPosition().azimuth); }},
            {&altitudeDef,
             [](const Element& e) { return ParamStorage(static_cast<const Study&>(e).getSunPosition().altitude); }},
            {&sunriseDef,
             [](const Element& e) {
                 // Sunrise is that of the study's current moment, so the text changes with the
                 // date shown.
                 const auto& study = static_cast<const Study&>(e);
                 return ParamStorage(timeOfDayText(study, study.getSunrise(study.getDateAndTime_())));
             }},
            {&sunsetDef,
             [](const Element& e) {
                 const auto& study = static_cast<const Study&>(e);
                 return ParamStorage(timeOfDayText(study, study.getSunset(study.getDateAndTime_())));
             }},
            siteBinding(
                latitudeDef, [](const SiteLocation* site) { return ParamStorage(site ? site->getLatitude() : 0.0); },
                [](SiteLocation& site, const ParamStorage& v) { site.setLatitude(v.as<double>()); }),
            siteBinding(
                longitudeDef, [](const SiteLocation* site) { return ParamStorage(site ? site->getLongitude() : 0.0); },
                [](SiteLocation& site, const ParamStorage& v) { site.setLongitude(v.as<double>()); }),
            siteBinding(
                timeZoneDef,
                [](const SiteLocation* site) { return ParamStorage(site ? site->getTimeZone() : AString()); },
                [](SiteLocation& site, const ParamStorage& v) { site.setTimeZone(v.as<AString>()); }),
        });
    return table;
}

bool SunAndShadowSettings::isValidParam(ElementId parameter, const ParamStorage& value) const
{
    // The general check comes first and its refusal is final; what follows can only narrow the
    // accepted values.
    if (!Element::isValidParam(parameter, value))
        return false;
    // The zone's definition has neither a range nor choices, so its name is tested here.
    if (parameter == timeZoneDef.getId())
        return SiteLocation::isValidTimeZone(value.as<AString>().trimmed());
    for (const MomentParam& row : momentParams) {
        if (parameter != row.definition->getId())
            continue;
        // Each field is judged alone against the other half as it stands now. With a start of 15
        // June 09:00 and an end of 20 June 08:00, the end date "2024-06-15" is refused until the
        // end time has been raised to 09:00 or later.
        const SunTime before = row.isStart ? m_start : m_end;
        const auto time = withText(*this, before, value.as<AString>(), row.isDate);
        // An end before the start is refused; a start after the end takes the end along.
        return time && (row.isStart || *time >= m_start);
    }
    return true;
}

} // namespace tlv
