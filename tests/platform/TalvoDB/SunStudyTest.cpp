/*
 * Checks the sun calculation from clock to view. SunClock turns local dates into seconds since
 * 1970 and back, and solarPosition() and solarDay() derive the sun's angles, sunrise, noon and
 * sunset from those seconds and a site. The fixture puts a site in Helsinki into a document, and
 * study() adds sun settings whose frames, snapping, paths and parameters are compared with values
 * worked out by hand or by the clock. One test follows a study into a 3D view's scene, where the
 * moment sets the direction of the light and whether shadows are cast.
 */
#include "DrawKernel/Nodes/GGroup.h"
#include "DrawKernel/Nodes/GText.h"
#include "DrawKernel/View/GScene.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "TalvoDB/Sun/SiteLocation.h"
#include "TalvoDB/Sun/SunAndShadowSettings.h"
#include "TalvoDB/Sun/SunAnnotationElem.h"
#include "TalvoDB/Sun/SunCurve.h"
#include "TalvoDB/Sun/ViewSunStudy.h"
#include "TalvoDB/Views/DBView3d.h"
#include "TalvoDB/Views/DBViewPlan.h"
#include "TestModel/ModelFixture.h"

#include <gtest/gtest.h>
#include <libnova/precession.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <cmath>

namespace tlv {
namespace {

// Latitude comes first, then longitude, both in degrees with north and east positive; London lies
// just west of zero.
constexpr GeoPosition helsinki{60.1699, 24.9384};
constexpr GeoPosition london{51.4779, -0.0015};
constexpr GeoPosition tromso{69.6492, 18.9553};

const SunClock helsinkiClock("Europe/Helsinki");

// Takes fractions of a minute, so 0.5 gives 30 seconds; what is left below a whole second is cut
// off.
constexpr SunTime minutes(double count)
{
    return SunTime(count * secondsPerMinute);
}

TEST(SunClockTest, ComposesAndReadsLocalTimeOfTheZone)
{
    EXPECT_EQ(helsinkiClock.compose(2024, 6, 21, 12, 0, 0), 1718960400); // 09:00 UTC in summer time
    EXPECT_EQ(helsinkiClock.parts(1718960400), (DateParts{2024, 6, 21, 12, 0, 0}));
    // The hour that the clocks skip in spring reads as the moment of the change.
    EXPECT_EQ(helsinkiClock.compose(2024, 3, 31, 3, 30, 0), 1711846800);
    // The hour that comes twice in autumn is its first.
    EXPECT_EQ(helsinkiClock.compose(2024, 10, 27, 3, 30, 0), 1729989000);
    // A day past the end of the month runs into the next.
    EXPECT_EQ(helsinkiClock.compose(2024, 2, 30, 12, 0, 0), helsinkiClock.compose(2024, 3, 1, 12, 0, 0));
}

TEST(SunClockTest, RefusesWhatCannotBeComposed)
{
    struct Case {
        int year, month, day, hour, minute, second;
    };
    // Day 32 is refused although 30 February passes above, so the limit does not depend on the
    // month. The last case has valid fields, but 01:00 in Helsinki, at UTC+2, is 23:00 UTC on the
    // last day of 1969 and so lies before zero.
    for (const Case& c : {Case{1969, 12, 31, 12, 0, 0}, Case{2024, 13, 1, 0, 0, 0}, Case{2024, 0, 1, 0, 0, 0},
                          Case{2024, 1, 32, 0, 0, 0}, Case{2024, 1, 1, 24, 0, 0}, Case{2024, 1, 1, 0, 60, 0},
                          Case{2024, 1, 1, 0, 0, 60}, Case{1970, 1, 1, 1, 0, 0}}) {
        EXPECT_THROW(ctimeFromDateParts(helsinkiClock, c.year, c.month, c.day, c.hour, c.minute, c.second),
                     DateCompositionException)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
    }
    EXPECT_FALSE(SunClock::isKnownZone("Mars/Olympus_Mons"));
    EXPECT_FALSE(SunClock::isKnownZone(""));
    EXPECT_TRUE(SunClock::isKnownZone("America/Anchorage"));
}

TEST(SolarPositionTest, NoonOfTheSolsticeStandsWhereTheDeclinationOfTheDatePutsIt)
{
    // On 20 June 2024 the sun's declination of date is 23.438 degrees; of the year 2000 it would be 0.13 less.
    const SolarDay day = solarDay(helsinkiClock.compose(2024, 6, 20, 12, 0, 0), helsinki, helsinkiClock);
    const SunPosition noon = solarPosition(day.noon, helsinki);
    // At noon the altitude is 90 minus the latitude plus the declination: 90 - 60.17 + 23.44 =
    // 53.27 degrees. The tolerance of 0.02 is well below the 0.13 that a declination for the year
    // 2000 would be off.
    EXPECT_NEAR(noon.altitude, 90 - helsinki.latitude + 23.438, 0.02);
    EXPECT_NEAR(noon.azimuth, 180, 0.05);
    EXPECT_EQ(day.polar, PolarState::None);
    // Morning sun stands east of south, and the way towards it points up and east.
    const SunPosition morning = solarPosition(helsinkiClock.compose(2024, 6, 20, 9, 0, 0), helsinki);
    EXPECT_GT(morning.azimuth, 45);
    EXPECT_LT(morning.azimuth, 135);
    // In the direction vector x points east and z up.
    EXPECT_GT(towardsSun(morning).x, 0.5);
    EXPECT_GT(towardsSun(morning).z, 0);
}

TEST(SolarPositionTest, AgreesWithTheFullSeriesAtAnyMoment)
{
    constexpr double unixEpochJulianDay = 2440587.5;
    constexpr double southToNorth = 180, fullTurn = 360;
    // An independent reference built from libnova: the sun's equatorial coordinates, precessed
    // from J2000 to the date, then turned into altitude and azimuth for the site.
    const auto fullSeries = [](SunTime time, const GeoPosition& site) {
        // SunTime counts seconds from 1970, which began at Julian day 2440587.5; noon of that
        // first day adds 43200 / 86400 = 0.5 and gives 2440588.
        const double julianDay = unixEpochJulianDay + double(time) / secondsPerDay;
        ln_equ_posn mean{}, ofDate{};
        ln_get_solar_equ_coords(julianDay, &mean);
        ln_get_equ_prec2(&mean, JD2000, julianDay, &ofDate);
        // libnova puts longitude before latitude, the reverse of GeoPosition, so the fields are
        // set by name.
        ln_lnlat_posn observer{.lng = site.longitude, .lat = site.latitude};
        ln_hrz_posn horizontal{};
        ln_get_hrz_from_equ(&ofDate, &observer, julianDay, &horizontal);
        // libnova counts azimuth from south, SunPosition from north. East is 270 there: 270 + 180
        // = 450, which wraps to 90.
        return SunPosition{std::fmod(horizontal.az + southToNorth, fullTurn), horizontal.alt};
    };
    const SunClock utc("UTC");
    struct Case {
        int year, month, day, hour, minute, second;
    };
    // Either side of the start of a universal day, the March equinox (where the right ascension passes 360°), the
    // turn of a year, and hours between.
    for (const Case& c : {Case{2024, 6, 21, 0, 0, 0}, Case{2024, 6, 20, 23, 59, 59}, Case{2024, 6, 21, 0, 0, 1},
                          Case{2024, 3, 20, 3, 6, 0}, Case{2024, 3, 19, 21, 30, 0}, Case{2024, 3, 20, 9, 45, 0},
                          Case{2023, 12, 31, 23, 30, 0}, Case{2024, 1, 1, 0, 30, 0}, Case{2024, 9, 22, 17, 13, 7},
                          Case{1970, 1, 1, 12, 0, 0}, Case{2999, 12, 31, 6, 0, 0}}) {
        const SunTime moment = utc.compose(c.year, c.month, c.day, c.hour, c.minute, c.second);
        for (const GeoPosition& site : {helsinki, london, GeoPosition{-33.87, 151.21}}) {
            const SunPosition expected = fullSeries(moment, site);
            const SunPosition position = solarPosition(moment, site);
            EXPECT_NEAR(position.altitude, expected.altitude, 1e-4) << c.year << "-" << c.month << "-" << c.day;
            // The azimuths may lie on either side of north: 359.99995 against 0.00003 differs by
            // 359.99992, which remainder() brings to -0.00008 and so within the tolerance.
            EXPECT_NEAR(std::remainder(position.azimuth - expected.azimuth, fullTurn), 0, 1e-4)
                << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
        }
    }
}

TEST(SolarPositionTest, SunriseAndSunsetOfTheLocalDay)
{
    struct Case {
        GeoPosition site;
        const char* zone;
        int month, day;
        double sunrise, sunset; // minutes after local midnight
        PolarState polar;
    };
    const Case cases[] = {
        {helsinki, "Europe/Helsinki", 6, 21, 3 * 60 + 54, 22 * 60 + 50, PolarState::None},
        {london, "Europe/London", 12, 21, 8 * 60 + 4, 15 * 60 + 53, PolarState::None},
        // Polar day: from midnight to the next; polar night: both at noon.
        {tromso, "Europe/Oslo", 6, 21, 0, 24 * 60, PolarState::PolarDay},
        {tromso, "Europe/Oslo", 12, 21, -1, -1, PolarState::PolarNight},
    };
    for (const Case& c : cases) {
        const SunClock clock(c.zone);
        const SunTime midnight = clock.compose(2024, c.month, c.day, 0, 0, 0);
        // Asks with a moment in the afternoon, since solarDay() has to find the local day around
        // whatever moment it gets.
        const SolarDay day = solarDay(midnight + secondsPerHour * 15, c.site, clock);
        EXPECT_EQ(day.polar, c.polar) << c.zone << " " << c.month;
        // Without a sunrise both ends fall on noon, so the -1 entries of the table are never read.
        if (c.polar == PolarState::PolarNight) {
            EXPECT_EQ(day.sunrise, day.noon);
            EXPECT_EQ(day.sunset, day.noon);
            // Tromsø lies about 4 degrees east of its zone's meridian at 15, and at 4 minutes a
            // degree the sun is highest about 16 minutes before twelve, near 11.7 hours.
            EXPECT_NEAR(double(day.noon - midnight) / secondsPerHour, 11.7, 0.3);
            continue;
        }
        // The table holds whole minutes, so a deviation of up to 90 seconds is allowed.
        EXPECT_NEAR(double(day.sunrise - midnight), double(minutes(c.sunrise)), 90) << c.zone << " " << c.month;
        EXPECT_NEAR(double(day.sunset - midnight), double(minutes(c.sunset)), 90) << c.zone << " " << c.month;
    }
}

TEST(SolarPositionTest, ADistantSiteKeepsItsOwnLocalDay)
{
    // Late on a local day in Hawaii it is already the next day in universal time.
    const SunClock honolulu("Pacific/Honolulu");
    // 20:00 at UTC-10 is 06:00 UTC on 22 June. A day cut at universal midnight would give the
    // sunrise and sunset of the wrong date.
    const SunTime evening = honolulu.compose(2024, 6, 21, 20, 0, 0);
    const SolarDay day = solarDay(evening, {21.3069, -157.8583}, honolulu);
    EXPECT_EQ(honolulu.parts(day.sunrise).day, 21);
    EXPECT_EQ(honolulu.parts(day.sunset).day, 21);
    EXPECT_EQ(honolulu.parts(day.sunrise).hour, 5);
    EXPECT_EQ(honolulu.parts(day.sunset).hour, 19);
}

class SunStudyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The site has to be there before a test adds a study, because the expected moments below
        // are all composed in Helsinki time.
        m_document.edit(
            [&] { m_document->add<SiteLocation>(helsinki.latitude, helsinki.longitude, "Europe/Helsinki"); });
    }

    // Adds a study in a transaction of its own and returns a reference to it. The element belongs
    // to the document, so the reference must not be used beyond m_document.
    SunAndShadowSettings& study(SunAndShadowType type, SunTime start, SunTime end,
                                SunStudyTimeInterval step = SunStudyTimeInterval::OneHour)
    {
        SunAndShadowSettings* made = nullptr;
        m_document.edit([&] {
            made = &m_document->add<SunAndShadowSettings>("Study", type);
            made->setStartDateAndTime(start);
            made->setEndDateAndTime(end);
            made->setTimeInterval(step);
        });
        return *made;
    }

    // Composes a moment of 2024 in Helsinki time, whatever zone the document's site has at that
    // point.
    static SunTime at(int month, int day, int hour, int minute = 0)
    {
        return helsinkiClock.compose(2024, month, day, hour, minute, 0);
    }

    TestDocument m_document;
};

TEST_F(SunStudyTest, SiteRefusesPositionsBeyondTheEarthAndUnknownZones)
{
    SiteLocation& site = *m_document->findFirst<SiteLocation>();
    m_document.edit([&] {
        EXPECT_EQ(site.setLatitude(90.5), Err::BadInput);
        EXPECT_EQ(site.setLatitude(-91), Err::BadInput);
        EXPECT_EQ(site.setLongitude(180.01), Err::BadInput);
        // NaN compares false with any limit, so a plain check for too large or too small would let
        // it through.
        EXPECT_EQ(site.setLongitude(std::nan("")), Err::BadInput);
        EXPECT_EQ(site.setTimeZone("Europe/Atlantis"), Err::BadInput);
        EXPECT_EQ(site.setLatitude(-33.9), Err::Success);
        EXPECT_EQ(site.setTimeZone("Africa/Johannesburg"), Err::Success);
    });
    EXPECT_EQ(site.getLatitude(), -33.9);
    // The refused longitudes must have left the earlier value in place, even though other changes
    // in the same transaction succeeded.
    EXPECT_EQ(site.getLongitude(), helsinki.longitude);
    EXPECT_EQ(SiteLocation::clockOf(*m_document).zoneName(), AString("Africa/Johannesburg"));
}

TEST_F(SunStudyTest, FramesRunAtTheStepWithinEachDay)
{
    struct Case {
        SunAndShadowType type;
        SunTime start, end;
        SunStudyTimeInterval step;
        // Frames in one day, and over all days of the study.
        double dayFrames, total;
        // Frames count from 1, which is the start moment, and may be fractional.
        double frame;
        SunTime moment;
    };
    // From 9 to 17 there are 8 hourly steps and so 9 frames; frame 3 is two steps on, at 11:00. At
    // 15 minutes there are 8 × 4 + 1 = 33, and frame 2.5 is 1.5 steps or 22.5 minutes on, at
    // 9:22:30. The 10th to the 17th are 8 days, both ends included: 8 frames at one a day, or 8 ×
    // 9 = 72 hourly. Frame 11 is then the second frame of the second day, 10:00 on the 11th, as
    // the nights are left out.
    const Case cases[] = {
        {SunAndShadowType::Still, at(6, 21, 15), at(6, 21, 15), SunStudyTimeInterval::OneHour, 1, 1, 1, at(6, 21, 15)},
        {SunAndShadowType::SingleDay, at(6, 21, 9), at(6, 21, 17), SunStudyTimeInterval::OneHour, 9, 9, 3,
         at(6, 21, 11)},
        {SunAndShadowType::SingleDay, at(6, 21, 9), at(6, 21, 17), SunStudyTimeInterval::FifteenMinutes, 33, 33, 2.5,
         at(6, 21, 9, 22) + 30},
        {SunAndShadowType::MultiDay, at(6, 10, 9), at(6, 17, 17), SunStudyTimeInterval::OneDay, 1, 8, 8, at(6, 17, 9)},
        {SunAndShadowType::MultiDay, at(6, 10, 9), at(6, 17, 17), SunStudyTimeInterval::OneHour, 9, 72, 11,
         at(6, 11, 10)},
    };
    for (const Case& c : cases) {
        const SunAndShadowSettings& settings = study(c.type, c.start, c.end, c.step);
        EXPECT_EQ(settings.getDayFrames_(), c.dayFrames) << int(c.type);
        EXPECT_EQ(settings.getTotalFrames(), c.total) << int(c.type);
        EXPECT_EQ(settings.getMomentOfFrame(c.frame), c.moment) << int(c.type) << " frame " << c.frame;
    }
}

TEST_F(SunStudyTest, ActiveFrameStaysWithinTheFrames)
{
    SunAndShadowSettings& settings = study(SunAndShadowType::SingleDay, at(6, 21, 9), at(6, 21, 17));
    // The study has 9 hourly frames, so 0.3 is raised to 1, 14 is lowered to 9 and 5 stays as it
    // is.
    for (const auto& [set, read] : {std::pair{0.3, 1.0}, {5.0, 5.0}, {14.0, 9.0}}) {
        m_document.edit([&] { settings.setActiveFrame(set); });
        EXPECT_EQ(settings.getActiveFrame(), read) << set;
    }
    // Relies on the loop having ended at frame 9, the last one, which is the end moment.
    EXPECT_EQ(settings.getDateAndTime_(), at(6, 21, 17));
    // Half way from frame 1 to frame 9 is 1 + 0.5 × 8 = 5.
    EXPECT_EQ(settings.getFrameForParameter_(0.5, true), 5);
}

TEST_F(SunStudyTest, DayPathAndAnalemmaParametersSnapToFiveMinutesAndToDays)
{
    const SunAndShadowSettings& settings = study(SunAndShadowType::Still, at(6, 21, 15), at(6, 21, 15));
    const SolarDay day = settings.getSolarDay(at(6, 21, 15));
    // Parameter 0 of the day path is sunrise and 1 is sunset, each moved to the nearest snap time.
    const SunTime sunrise = settings.getSunPathSnapTime_(0), sunset = settings.getSunPathSnapTime_(1);
    EXPECT_EQ(sunrise % SunAndShadowSettings::snapOfTime, 0);
    // Snapping goes to the nearest step, so it moves a moment by half a step at most.
    EXPECT_LE(std::abs(sunrise - day.sunrise), SunAndShadowSettings::snapOfTime / 2);
    EXPECT_LE(std::abs(sunset - day.sunset), SunAndShadowSettings::snapOfTime / 2);
    // Snapped parameters may lie just outside 0..1 at the ends.
    EXPECT_NEAR(settings.getClosestSunPathParam_(0.001), 0, 0.005);

    // The analemma keeps the study's time of day, here 15:00, while its parameter runs over the
    // days from 1 January to 31 December.
    EXPECT_EQ(settings.getAnalemmaSnapDay_(0), at(1, 1, 15));
    EXPECT_EQ(settings.getAnalemmaSnapDay_(1), helsinkiClock.compose(2024, 12, 31, 15, 0, 0));
    EXPECT_EQ(helsinkiClock.parts(settings.getAnalemmaSnapDay_(0.5)).month, 7);
    // In a leap year 2 July is 183 days after 1 January, and 183 / 365 = 0.501.
    EXPECT_NEAR(settings.getAnalemmaParameter(at(7, 2, 15)), 0.5, 0.003);
}

TEST_F(SunStudyTest, DayPathRunsFromSunriseToSunsetOnTheDome)
{
    SunAndShadowSettings& settings = study(SunAndShadowType::Still, at(6, 21, 15), at(6, 21, 15));
    m_document.edit([&] { settings.setPathCenterRadius({10, 20, 0}, 50); });
    const auto path = settings.createPathForDay(at(6, 21, 15), -1, -1);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->getEndParams(), (std::pair{0.0, 1.0}));
    const SolarDay day = settings.getSolarDay(at(6, 21, 15));
    // The parameter runs evenly with time, so 0.5 is the moment half way between sunrise and
    // sunset. The curve goes through a limited set of points, hence a tolerance of 0.5 on a radius
    // of 50.
    EXPECT_NEAR(path->evaluate(0.5).distanceTo(settings.getSunCenter((day.sunrise + day.sunset) / 2)), 0, 0.5);
    for (const XYZ& point : path->points())
        EXPECT_NEAR(point.distanceTo({10, 20, 0}), 50, 1e-6);
    EXPECT_NEAR(path->closestParameter(path->evaluate(0.3)), 0.3, 1e-3);

    // Unlike the -1 values above, which ask for the whole day, these limit the path to the hours
    // from 12 to 14.
    const auto part = settings.createPathForDay(at(6, 21, 15), 12, 14);
    const double hours = double(day.sunset - day.sunrise) / secondsPerHour;
    // Part of a day keeps the parameters it has on the whole path: 2 hours out of about 18.9 span
    // roughly 0.106, not 0 to 1.
    EXPECT_NEAR(part->getEndParams().second - part->getEndParams().first, 2 / hours, 1e-6);
}

TEST_F(SunStudyTest, ViewShowsTheSunPathAndCastsTheShadowsOfItsStudy)
{
    SunAndShadowSettings& settings = study(SunAndShadowType::Still, at(6, 21, 15), at(6, 21, 15));
    DBView3d& view = m_document.add<DBView3d>("Sun");
    // Fetches the scene again at each call, so every check sees the state after the latest edit.
    const auto sceneOf = [&] { return view.getScene(); };
    // A study that merely exists in the document must neither appear in the view nor light it.
    EXPECT_FALSE(sceneOf()->find(settings.getId()));
    EXPECT_FALSE(sceneOf()->sunlight().castsShadows);

    m_document.edit([&] {
        ViewSunStudy::useStudy(view, settings.getId());
        ViewSunStudy::setShowSunPath(view, true);
        ViewSunStudy::setCastShadows(view, true);
    });
    EXPECT_TRUE(sceneOf()->find(settings.getId()));
    // The annotation is an element of its own, found by the view, while the scene lists the sun
    // path under the id of the settings.
    const SunAnnotationElem* annotation = SunAnnotationElem::findIn(*m_document, view.getId());
    ASSERT_TRUE(annotation);
    EXPECT_EQ(annotation->getSunAndShadowSettings(), settings.getId());
    // The moment is told once, by the texts that open its pickers.
    Arr<AString> texts;
    const GRepPtr graphics = annotation->createGraphics(view);
    ASSERT_TRUE(graphics);
    for (const GNodePtr& node : graphics->subNodes()) {
        // Looks only at the direct children; a text nested in a group would not be found.
        if (const auto* text = dynamic_cast<const GText*>(node.get()); text)
            texts.push_back(text->text());
    }
    EXPECT_EQ(texts, (Arr<AString>{"Date 2024-06-21", "Time 15:00"}));
    // A copy, so that the direction at 15:00 can still be compared after the study has moved to
    // 18:00.
    const GScene::Sunlight sunlight = sceneOf()->sunlight();
    EXPECT_TRUE(sunlight.castsShadows);
    EXPECT_NEAR(sunlight.towardsSun.distanceTo(towardsSun(settings.getSunPosition())), 0, 1e-9);
    // The setting is a percentage, the scene wants a fraction: 50 would become 0.5.
    EXPECT_FLOAT_EQ(sunlight.shadow, settings.getShadowsIntensity() / 100.f);

    // A later moment turns the sun: the scene follows without being asked.
    m_document.edit([&] { settings.setStartDateAndTime(at(6, 21, 18)); });
    EXPECT_GT(sceneOf()->sunlight().towardsSun.distanceTo(sunlight.towardsSun), 0.1);
    // A night moment casts no shadow.
    m_document.edit([&] { settings.setStartDateAndTime(at(12, 21, 23)); });
    EXPECT_FALSE(sceneOf()->sunlight().castsShadows);

    // A plan has no study.
    auto& plan = m_document.add<DBViewPlan>("Plan", ElementId());
    EXPECT_EQ(ViewSunStudy::currentStudy(plan), nullptr);
}

TEST_F(SunStudyTest, PaletteEditsDatesTimesAndTheSiteAndRefusesWhatCannotBe)
{
    SunAndShadowSettings& settings = study(SunAndShadowType::SingleDay, at(6, 21, 9), at(6, 21, 17));
    struct Case {
        const char* param; // by name, as the palette lists it
        ParamStorage value;
        bool accepted;
    };
    // An unknown name is recorded as a failure, but the test runs on with a default id.
    const auto idOf = [&](const char* name) {
        for (const ParamBinding& binding : settings.parameters()) {
            if (binding.definition->getName() == AString(name))
                return binding.definition->getId();
        }
        ADD_FAILURE() << name;
        return ElementId();
    };
    // The cases build on one another, since accepted values stay in the study and the site. The
    // end date is refused for lying before the start on 21 June, and the end time of 08:00 for
    // lying before the start, which is 10:30 by then.
    const Case cases[] = {
        {"Start Time", AString("10:30"), true},
        {"End Date", AString("2024-06-20"), false},
        {"End Time", AString("08:00"), false},
        {"Start Time", AString("7 o'clock"), false},
        {"Start Date", AString("1969-12-31"), false},
        {"Site Time Zone", AString("Moon/Tycho"), false},
        {"Site Latitude", 95.0, false},
        {"Site Latitude", 38.7, true},
        {"Sunlight Intensity", 140, false},
        {"Site Time Zone", AString("Europe/Lisbon"), true},
    };
    for (const Case& c : cases) {
        Err result = Err::Success;
        m_document.edit([&] { result = settings.setParam(idOf(c.param), c.value); });
        EXPECT_EQ(succeeded(result), c.accepted) << c.param;
    }
    // Site parameters set on the study are written through to the document's site, and the refused
    // 95 has left no trace there.
    EXPECT_EQ(SiteLocation::find(*m_document)->getLatitude(), 38.7);
    EXPECT_EQ(SiteLocation::find(*m_document)->getTimeZone(), AString("Europe/Lisbon"));
    // 10:30 in Helsinki, now read in Lisbon.
    EXPECT_EQ(settings.getStartDateAndTime_(), at(6, 21, 10, 30));
    // A change of zone keeps the stored moment and alters only how it reads: 10:30 at UTC+3 is
    // 07:30 UTC, which is 08:30 in Lisbon's summer time at UTC+1.
    EXPECT_EQ(settings.getParam(idOf("Start Time")).as<AString>(), AString("08:30"));
    EXPECT_FALSE(settings.getParam(idOf("Sunrise")).as<AString>().empty());
}

} // namespace
} // namespace tlv
