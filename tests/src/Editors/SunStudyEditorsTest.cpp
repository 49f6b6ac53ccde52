/*
 * Simulated pointer, key and menu input drives the sun path and date editors in a sample house,
 * and the tests read the study elements back to see what changed. The fixture opens the house in
 * its sun study view, and its helpers turn a time of day into a point on the sun's path, which
 * then serves as a press or drag target. Drags run as press, moves and release, while changes that
 * only prepare a test go through edit. Expected dates are worked out with the still study's clock,
 * also where another study is tested.
 */
#include "TestApp/AppTest.h"

#include "Bedrock/Resources/SunCommandIds.h"
#include "DrawKernel/View/GScene.h"
#include "ShellMFC/Controls/CanvasControl.h"
#include "ShellMFC/Editing/EditingEvents.h"
#include "TalvoDB/Sun/SunAndShadowSettings.h"
#include "TalvoDB/Sun/SunAnnotationElem.h"
#include "TalvoDB/Sun/ViewSunStudy.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoUI/Editors/SunStudy/SunPathEditors.h"
#include "TestApp/DialogScript.h"

namespace tlv {
namespace {

using testing::HasSubstr;

class SunStudyEditors : public AppTest {
protected:
    void SetUp() override
    {
        house = openSampleHouse();
        openView(house.sunStudyView);
    }

    SunAndShadowSettings& study(ElementId id) { return *document().getElement<SunAndShadowSettings>(id); }
    SunAndShadowSettings& still() { return study(house.stillStudy); }
    SunClock clock() { return still().getClock(); }
    // The year is fixed at 2024 and the seconds at zero, so at(6, 10, 9) is 10 June 2024, 09:00.
    SunTime at(int month, int day, int hour, int minute = 0)
    {
        return clock().compose(2024, month, day, hour, minute, 0);
    }

    // Switches the view to its study of that kind. The still study keeps its own type, so a test
    // must then fetch the matching element, such as house.singleDayStudy.
    void useKind(SunAndShadowType kind)
    {
        edit([&] { ViewSunStudy::setKind(view(), kind); });
    }

    /// A point of the current day's path, at a time of that day.
    XYZ onDayPath(const SunAndShadowSettings& settings, int hour, int minute = 0)
    {
        // The day comes from the moment the study shows and just the time of day is replaced. The
        // point therefore depends on the study's present date and is computed afresh for each
        // move.
        return settings.getSunCenter(clock().atTimeOfDay(settings.getDateAndTime_(), hour, minute, 0));
    }

    int undoSteps() { return document().getUndoMgr().undoCount(); }

    SampleHouse house;
};

TEST_F(SunStudyEditors, DraggingTheStillSunAlongTheDayPathChangesTheTimeAsOneStep)
{
    const SunTime before = still().getStartDateAndTime_();
    const int steps = undoSteps();
    press(still().getSunCenter());
    // The two moves and the release must end up as one undo step, which is why the drag passes
    // 13:00 before it settles at 11:00.
    moveTo(onDayPath(still(), 13), shift);
    moveTo(onDayPath(still(), 11), shift);
    release(onDayPath(still(), 11), shift);
    EXPECT_EQ(clock().parts(still().getStartDateAndTime_()).hour, 11);
    // The day number stays, which shows that the sun kept to the path of its day and did not slip
    // to a neighbouring one.
    EXPECT_EQ(clock().parts(still().getStartDateAndTime_()).day, 21);
    EXPECT_EQ(still().getStartDateAndTime_() % SunAndShadowSettings::snapOfTime, 0);
    EXPECT_EQ(undoSteps(), steps + 1);
    command(Cmd::Undo);
    EXPECT_EQ(still().getStartDateAndTime_(), before);
    EXPECT_TRUE(still().getShowSun_());
}

TEST_F(SunStudyEditors, AStillSunDraggedPastTheStudysEndTakesTheEndAlong)
{
    // A study that ends before it starts could not be read back from its file.
    press(still().getSunCenter());
    // 18:00 lies after the study's end. The end is then expected to equal the new start exactly,
    // not to keep its former distance from it.
    moveTo(onDayPath(still(), 17), shift);
    moveTo(onDayPath(still(), 18), shift);
    release(onDayPath(still(), 18), shift);
    EXPECT_EQ(clock().parts(still().getStartDateAndTime_()).hour, 18);
    EXPECT_EQ(still().getEndDateAndTime_(), still().getStartDateAndTime_());
}

TEST_F(SunStudyEditors, DraggingWithCtrlMovesAlongTheAnalemmaKeepingTheTimeOfDay)
{
    // This composes 20 August at noon and then replaces the time with 15:00, the still study's own
    // time of day. The target so lies on the analemma of that hour.
    const SunTime august = clock().atTimeOfDay(at(8, 20, 12), 15, 0, 0);
    press(still().getSunCenter());
    moveTo(still().getSunCenter(at(7, 20, 15)), ctrl);
    moveTo(still().getSunCenter(august), ctrl);
    release(still().getSunCenter(august), ctrl);
    const DateParts moved = clock().parts(still().getStartDateAndTime_());
    EXPECT_EQ(moved.month, 8);
    // Neighbouring days lie close together on the analemma, so 18 to 22 August are accepted. The
    // hour has no such tolerance.
    EXPECT_NEAR(moved.day, 20, 2);
    EXPECT_EQ(moved.hour, 15);
}

TEST_F(SunStudyEditors, ContextMenuSwitchesKindsWithFittingDatesAsOneUndoStep)
{
    const int steps = undoSteps();
    // The click lands on the path at 10:00, away from the sun itself. rightClick both picks the
    // command and returns the menu's items, so the next check can look for another entry that was
    // on offer.
    const Arr<PopupMenuItem> menu = rightClick(onDayPath(still(), 10), SunCmd::MakeSingleDay);
    EXPECT_TRUE(
        std::ranges::any_of(menu, [](const PopupMenuItem& item) { return item.command == SunCmd::FitToModel; }));
    // Here the still study itself changes its type, unlike in useKind, where the view turns to
    // another element. The later comparison of addresses relies on this.
    EXPECT_EQ(still().getSunAndShadowType(), SunAndShadowType::SingleDay);
    EXPECT_EQ(undoSteps(), steps + 1);
    // The end comes to the start's day, between its start and sunset.
    EXPECT_EQ(clock().midnightOf(still().getEndDateAndTime_()), clock().midnightOf(still().getStartDateAndTime_()));
    EXPECT_GE(still().getEndDateAndTime_(), still().getStartDateAndTime_());
    // The intervals are compared by their order in the enumeration, so OneHour and whatever is
    // listed before it pass.
    EXPECT_LE(still().getTimeInterval(), SunStudyTimeInterval::OneHour);
    // The view goes on showing it, and its shadows.
    EXPECT_EQ(ViewSunStudy::currentStudy(view()), &still());
    EXPECT_TRUE(view().getScene()->find(house.stillStudy));
    command(Cmd::Undo);
    EXPECT_EQ(still().getSunAndShadowType(), SunAndShadowType::Still);
    EXPECT_EQ(ViewSunStudy::kindOf(view()), SunAndShadowType::Still);

    // Its properties come forward with it selected, and nothing changes.
    select({});
    rightClick(onDayPath(still(), 10), SunCmd::ShowStudyProperties);
    EXPECT_THAT(selectedIds(), testing::ElementsAre(house.stillStudy));
    // The undo above brought the count back to steps, and showing the properties must add nothing
    // to it.
    EXPECT_EQ(undoSteps(), steps);
}

TEST_F(SunStudyEditors, SwitchingToMultiDaySpansAWeekWithinDaylight)
{
    // The end starts out two days after the start, so it has to move. A week from 10 June gives 17
    // June, and the end's time of 17:00 is kept.
    edit([&] {
        still().setStartDateAndTime(at(6, 10, 9));
        still().setEndDateAndTime(at(6, 12, 17));
    });
    rightClick(onDayPath(still(), 10), SunCmd::MakeMultiDay);
    ASSERT_EQ(still().getSunAndShadowType(), SunAndShadowType::MultiDay);
    EXPECT_EQ(still().getEndDateAndTime_(), at(6, 17, 17));
    EXPECT_EQ(still().getTimeInterval(), SunStudyTimeInterval::OneDay);
    EXPECT_EQ(still().getDayFrames_(), 1);
}

TEST_F(SunStudyEditors, ASingleDayStartCannotBeDraggedPastTheEnd)
{
    useKind(SunAndShadowType::SingleDay);
    SunAndShadowSettings& day = study(house.singleDayStudy);
    // The sun stands away from the start's control.
    edit([&] {
        day.setEndDateAndTime(at(6, 21, 12));
        day.setActiveFrame(4);
    });
    const SunTime end = day.getEndDateAndTime_();
    // The press is on the start's control, not on the sun, which frame 4 has moved elsewhere.
    press(day.getSunCenter(day.getStartDateAndTime_()));
    moveTo(onDayPath(day, 9));
    // 16:00 lies beyond the end at 12:00, so the start has to stop on the way.
    moveTo(onDayPath(day, 16));
    release(onDayPath(day, 16));
    EXPECT_LE(day.getStartDateAndTime_(), end);
    // Together with the check above, the start may lie from one snap step before 12:00 up to 12:00
    // itself. The end is not pushed along, as it is for a still study.
    EXPECT_NEAR(double(day.getStartDateAndTime_()), double(end), double(SunAndShadowSettings::snapOfTime));
    EXPECT_EQ(day.getEndDateAndTime_(), end);
}

TEST_F(SunStudyEditors, DraggingASingleDaysDateAlongTheAnalemmaKeepsItsTimes)
{
    useKind(SunAndShadowType::SingleDay);
    SunAndShadowSettings& day = study(house.singleDayStudy);
    // The analemma runs at the shown moment's time of day, which is not the start's.
    edit([&] { day.setActiveFrame(4); });
    const DateParts start = clock().parts(day.getStartDateAndTime_()), end = clock().parts(day.getEndDateAndTime_());
    const SunTime shown = day.getDateAndTime_();
    // If both hours were equal, the test could not tell whether the drag kept the start's time or
    // took over the shown one.
    ASSERT_NE(clock().parts(shown).hour, start.hour);
    press(day.getSunCenter(clock().atTimeOfDay(day.getStartDateAndTime_(), 12, 0, 0)));
    moveTo(day.getSunCenter(clock().addDays(shown, 20)));
    // 40 days after 21 June is 31 July: nine days to the end of June and 31 more. The month is
    // checked exactly, so of the tolerated days just 29 to 31 July pass.
    moveTo(day.getSunCenter(clock().addDays(shown, 40)));
    release(day.getSunCenter(clock().addDays(shown, 40)));
    const DateParts movedStart = clock().parts(day.getStartDateAndTime_());
    const DateParts movedEnd = clock().parts(day.getEndDateAndTime_());
    EXPECT_EQ(movedStart.month, 7);
    EXPECT_NEAR(movedStart.day, 31, 2);
    EXPECT_EQ((std::tuple{movedStart.hour, movedStart.minute}), (std::tuple{start.hour, start.minute}));
    EXPECT_EQ((std::tuple{movedEnd.month, movedEnd.day}), (std::tuple{movedStart.month, movedStart.day}));
    EXPECT_EQ((std::tuple{movedEnd.hour, movedEnd.minute}), (std::tuple{end.hour, end.minute}));
}

TEST_F(SunStudyEditors, TheDateTextOpensAPickerThatCommitsOnEnterAndLeavesTheStudyOnEscape)
{
    const SunAnnotationElem* annotation = SunAnnotationElem::findIn(document(), house.sunStudyView);
    ASSERT_TRUE(annotation);
    const SunTime before = still().getStartDateAndTime_();
    // The graphics are made anew at each opening, so the click goes to where the date text stands
    // at that time.
    const auto openPicker = [&] {
        const GRepPtr texts = annotation->createGraphics(view());
        const GNode* date = texts->findNode(SunControlTag::startDateText);
        ASSERT_TRUE(date);
        click(date->outline().min);
        ASSERT_TRUE(CanvasValueControl::getActive());
    };
    openPicker();
    ASSERT_TRUE(CanvasValueControl::getActive()->enterText("2024-07-04"));
    // The typed date was accepted as text, yet nothing is written before Enter, so Escape has to
    // leave the start untouched.
    key(Char::Escape);
    EXPECT_FALSE(CanvasValueControl::getActive());
    EXPECT_EQ(still().getStartDateAndTime_(), before);

    openPicker();
    ASSERT_TRUE(CanvasValueControl::getActive()->enterText("2024-07-04"));
    key(Char::Enter);
    const DateParts moved = clock().parts(still().getStartDateAndTime_());
    EXPECT_EQ((std::pair{moved.month, moved.day}), (std::pair{7, 4}));
    // The picker replaces the date alone; the study's 15:00 stays.
    EXPECT_EQ(moved.hour, 15);
    EXPECT_EQ(undoName(), AString("Change Sun Study Date"));
}

TEST_F(SunStudyEditors, AMultiDayEndLessThanADayAfterTheStartIsRefusedAndThePickerStays)
{
    useKind(SunAndShadowType::MultiDay);
    const SunAndShadowSettings& range = study(house.multiDayStudy);
    const SunTime end = range.getEndDateAndTime_();
    const SunAnnotationElem* annotation = SunAnnotationElem::findIn(document(), house.sunStudyView);
    const GRepPtr texts = annotation->createGraphics(view());
    const GNode* endDate = texts->findNode(SunControlTag::endDateText);
    ASSERT_TRUE(endDate);
    click(endDate->outline().min);
    ASSERT_TRUE(CanvasValueControl::getActive());
    ASSERT_TRUE(CanvasValueControl::getActive()->enterText("2024-03-20"));
    DialogScript dialogs;
    // The answer is queued before Enter is pressed, because the message comes up while that key is
    // still being handled.
    dialogs.press(ButtonId::Ok);
    key(Char::Enter);
    EXPECT_THAT(dialogs.last().text, HasSubstr("end date must be later than the start date"));
    // The picker stays open after the refusal, so the next date can be typed into the same
    // control.
    EXPECT_TRUE(CanvasValueControl::getActive());
    EXPECT_EQ(range.getEndDateAndTime_(), end);
    // Exactly a day after is accepted.
    ASSERT_TRUE(CanvasValueControl::getActive()->enterText("2024-03-21"));
    key(Char::Enter);
    EXPECT_EQ(clock().parts(range.getEndDateAndTime_()).day, 21);
}

TEST_F(SunStudyEditors, UpAndDownMoveASingleDayToAnotherDayWithItsEnd)
{
    useKind(SunAndShadowType::SingleDay);
    SunAndShadowSettings& day = study(house.singleDayStudy);
    edit([&] { day.setActiveFrame(4); });
    const SunTime start = day.getStartDateAndTime_(), end = day.getEndDateAndTime_();
    press(day.getSunCenter(start));
    moveTo(onDayPath(day, 7));
    // The key arrives in the middle of a drag, between a move and the release.
    keyDown(MetaKey::Up);
    // One day is counted from the start as it was before the drag, so the move towards 7:00 leaves
    // no trace in the expected time.
    EXPECT_EQ(day.getStartDateAndTime_(), clock().addDays(start, 1));
    EXPECT_EQ(day.getEndDateAndTime_(), clock().addDays(end, 1));
    release(onDayPath(day, 7));
}

TEST_F(SunStudyEditors, ADateBefore1970ThrowsOutOfTheChangeAndLeavesTheStudyAsItWas)
{
    useKind(SunAndShadowType::MultiDay);
    SunAndShadowSettings& range = study(house.multiDayStudy);
    const SunClock zone = clock();
    edit([&] {
        // Both dates lie in the first year that the test expects to be reachable, so one year back
        // from here is 1969.
        range.setStartDateAndTime(zone.compose(1970, 3, 1, 12, 0, 0));
        range.setEndDateAndTime(zone.compose(1970, 3, 10, 12, 0, 0));
    });
    // The snapshot covers the document, not just the two dates, so a half-made change elsewhere
    // would show up too.
    const std::string before = modelSnapshot(document());
    SunPathMultiDayEditor editor(&document(), house.multiDayStudy, SunControlTag::startDate);
    // A start date later in the year than the end goes a year back, which the calendar of studies does not reach.
    EXPECT_THROW(editor.changeYearTime(0.9, true, false), DateCompositionException);
    EXPECT_EQ(modelSnapshot(document()), before);
}

TEST_F(SunStudyEditors, ACommandIsReportedAsTakenWhetherAControlOrTheMenuGaveItButNotWhileDisabled)
{
    Arr<CoreId> taken;
    const Connection listening =
        observe<const CommandTaken>([&](const CommandTaken& event) { taken.push_back(event.command); });
    const SunAnnotationElem* annotation = SunAnnotationElem::findIn(document(), house.sunStudyView);
    ASSERT_TRUE(annotation);
    const GRepPtr texts = annotation->createGraphics(view());
    const GNode* date = texts->findNode(SunControlTag::startDateText);
    ASSERT_TRUE(date);

    // Nothing has been undone, so Redo is disabled here. It must be missing from the list at the
    // end.
    command(Cmd::Redo);
    click(date->outline().min);
    ASSERT_TRUE(CanvasValueControl::getActive());
    key(Char::Escape);
    command(Cmd::Modify);
    // ElementsAre checks order and number: first the command given by the click on the date text,
    // then the one given directly.
    EXPECT_THAT(taken, testing::ElementsAre(SunCmd::EditStillDate, Cmd::Modify));
}

} // namespace
} // namespace tlv
