/*
 * Writes a view's current sun study as lines of text that run an edit command when clicked, and
 * formats dates and times for sun studies. `createGraphics` asks `ViewSunStudy` for the study,
 * picks the rows of `textCommands` for its kind and stacks one text per row. The static helpers
 * work apart from the element: they add labels to a group that the caller passes in.
 */
#include "SunAnnotationElem.h"

#include "Bedrock/Resources/SunCommandIds.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Nodes/GText.h"
#include "SunAndShadowSettings.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Views/DBView.h"
#include "ViewSunStudy.h"

namespace tlv {
namespace {

const ElementFactory<SunAnnotationElem> sunAnnotationElemFactory;

constexpr GStyle textStyle{.line = Color::rgb(0x1c5fa8)};
constexpr GStyle feedbackStyle{.line = Color::rgb(0x212529)};
constexpr double textPixels = 13;

/// The commands that a click on each text runs, by the study's kind.
struct TextCommand {
    SunAndShadowType kind;
    int tag;
    CoreId command;
    bool isTime;
    bool isStart;
};
// The rows of one kind stand in the order in which they are drawn, top down. A lighting study has
// no rows, as it has no date.
constexpr TextCommand textCommands[] = {
    {SunAndShadowType::Still, SunControlTag::startDateText, SunCmd::EditStillDate, false, true},
    {SunAndShadowType::Still, SunControlTag::startTimeText, SunCmd::EditStillTime, true, true},
    {SunAndShadowType::SingleDay, SunControlTag::startDateText, SunCmd::EditSingleDayDate, false, true},
    {SunAndShadowType::SingleDay, SunControlTag::startTimeText, SunCmd::EditSingleDayStartTime, true, true},
    {SunAndShadowType::SingleDay, SunControlTag::endTimeText, SunCmd::EditSingleDayEndTime, true, false},
    {SunAndShadowType::MultiDay, SunControlTag::startDateText, SunCmd::EditMultiDayStartDate, false, true},
    {SunAndShadowType::MultiDay, SunControlTag::endDateText, SunCmd::EditMultiDayEndDate, false, false},
    {SunAndShadowType::MultiDay, SunControlTag::startTimeText, SunCmd::EditMultiDayStartTime, true, true},
    {SunAndShadowType::MultiDay, SunControlTag::endTimeText, SunCmd::EditMultiDayEndTime, true, false},
};

// `formatDate` and `formatTime` spell these patterns out on their own, so a change here needs the
// same change there.
constexpr char dateFormat[] = "yyyy-MM-dd";
constexpr char timeFormat[] = "HH:mm";

/// A still study has one moment, the others a start and an end.
ResourceId labelOf(const TextCommand& text, SunAndShadowType kind)
{
    // Comes first because a still study's rows are marked as start too and would otherwise get the
    // start labels.
    if (kind == SunAndShadowType::Still)
        return ResourceId(text.isTime ? "IDS_SUN_TIME" : "IDS_SUN_DATE");
    if (text.isTime)
        return ResourceId(text.isStart ? "IDS_SUN_START_TIME" : "IDS_SUN_END_TIME");
    return ResourceId(text.isStart ? "IDS_SUN_START_DATE" : "IDS_SUN_END_DATE");
}

TextPlacement textAt(const XYZ& point, HorizontalAlign horizontal = HorizontalAlign::Left)
{
    return {.anchor = point,
            .height = textPixels,
            .horizontal = horizontal,
            .vertical = VerticalAlign::Middle,
            .screenSized = true,
            .spread = 1.5f};
}

// Gives 7 as 07 and 12 as 12.
AString padded(int value)
{
    return AString::format(value < 10 ? "0%d" : "%d", value);
}

} // namespace

namespace TimeFormatUtil {

// With neither asked for, the result is the time pattern.
AString getTimeFormat(bool date, bool time)
{
    if (date && time)
        return AString(dateFormat) + " " + timeFormat;
    return date ? AString(dateFormat) : AString(timeFormat);
}

AString formatDate(const SunClock& clock, SunTime time)
{
    const DateParts p = clock.parts(time);
    return AString::format("%d-%s-%s", p.year, padded(p.month), padded(p.day));
}

// Drops the seconds without rounding: 9:59:59 gives 09:59.
AString formatTime(const SunClock& clock, SunTime time)
{
    const DateParts p = clock.parts(time);
    return padded(p.hour) + ":" + padded(p.minute);
}

AString formatDateTime(const SunClock& clock, SunTime time)
{
    return formatDate(clock, time) + " " + formatTime(clock, time);
}

} // namespace TimeFormatUtil

// The owner view set here is what `findIn` searches by.
SunAnnotationElem::SunAnnotationElem(ElementId view)
{
    setCategoryId(CAT_SunStudy);
    setOwnerDBView(view);
}

// Takes the first annotation that the view owns and passes over elements of other kinds.
const SunAnnotationElem* SunAnnotationElem::findIn(const ADocument& document, ElementId view)
{
    for (const ElementId id : document.elements().ownedByView(view)) {
        if (const auto* annotation = document.getElement<SunAnnotationElem>(id))
            return annotation;
    }
    return nullptr;
}

void SunAnnotationElem::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("settings", m_settingsId, Link::Follows);
}

// Draws the view's current study rather than looking up `m_settingsId`. No texts appear when the
// view has no study, hides the sun path or uses a light from a fixed direction.
GRepPtr SunAnnotationElem::createGraphics(const DBView& view) const
{
    const SunAndShadowSettings* study = ViewSunStudy::currentStudy(view);
    if (!study || !ViewSunStudy::showsSunPath(view) || study->getSunAndShadowType() == SunAndShadowType::Lighting)
        return nullptr;
    XYZ center;
    double radius = 0;
    study->getPathCenterRadius(&center, &radius);
    const SunClock clock = study->getClock();
    const SunTime start = study->getStartDateAndTime_(), end = study->getEndDateAndTime_();

    // Not of the type `Model`, which `SunAndShadowSettings::fitToModel` measures, so the texts do
    // not widen the dome.
    auto rep = std::make_shared<GElement>(GObjectType::Annotation);
    rep->setStyle(textStyle);
    // Beyond the south of the compass, one line below another.
    const XYZ first = center + XYZ(0, -1.12, -0.1) * radius;
    // With a radius of 60 the first text lies 67.2 south of the centre and 6 below it, and each
    // further one 8.4 lower.
    const XYZ line = XYZ(0, 0, -0.14) * radius;
    int row = 0;
    for (const TextCommand& text : textCommands) {
        if (text.kind != study->getSunAndShadowType())
            continue;
        const SunTime time = text.isStart ? start : end;
        const AString shown =
            text.isTime ? TimeFormatUtil::formatTime(clock, time) : TimeFormatUtil::formatDate(clock, time);
        const AString label = AString::loadString(labelOf(text, study->getSunAndShadowType()));
        // `row` advances on matching rows alone, which leaves no gaps between the lines.
        rep->add<GText>(label + " " + shown, textAt(first + line * row++))
            .makeControl(text.command.value())
            .setTag(text.tag);
    }
    // The compass label of the current moment is the sun path editor's, shown while it runs.
    return rep;
}

// Raised by one model unit so that the text does not sit on the point itself.
void SunAnnotationElem::addCurrentTime(GGroup& graphics, const SunAndShadowSettings& settings, SunTime time,
                                       const XYZ& point)
{
    graphics.add<GText>(TimeFormatUtil::formatTime(settings.getClock(), time), textAt(point + XYZ(0, 0, 1)))
        .setStyle(feedbackStyle);
}

// When the sun never rises, both moments are noon and the two labels share one point.
void SunAnnotationElem::addSunriseAndSunset(GGroup& graphics, const SunAndShadowSettings& settings, SunTime time)
{
    const SolarDay day = settings.getSolarDay(time);
    const SunClock clock = settings.getClock();
    for (const auto& [moment, name] :
         {std::pair{day.sunrise, "IDS_SUN_SUNRISE"}, std::pair{day.sunset, "IDS_SUN_SUNSET"}}) {
        graphics
            .add<GText>(AString::loadString(ResourceId(name)) + " " + TimeFormatUtil::formatTime(clock, moment),
                        textAt(settings.getSunCenter(moment), HorizontalAlign::Center))
            .setStyle(feedbackStyle);
    }
}

/// Beyond the north of the compass, clear of the texts of the study beyond its south.
void SunAnnotationElem::addCompassLabel(GGroup& graphics, const SunAndShadowSettings& settings)
{
    XYZ center;
    double radius = 0;
    settings.getPathCenterRadius(&center, &radius);
    // While an animation runs, this is the moment of the frame on show, not of the stored one.
    const SunTime now = settings.getDateAndTime_();
    // At 1.12 radii the text stands beyond the letter N, which `addCompass` puts at 1.06.
    graphics
        .add<GText>(TimeFormatUtil::formatDateTime(settings.getClock(), now),
                    textAt(center + XYZ(0, 1.12, 0) * radius, HorizontalAlign::Center))
        .setStyle(feedbackStyle);
}

} // namespace tlv
