/*
 * Runs the view window wrapper against open windows of a sample house and reads the canvas camera
 * to see the effect. Refused calls must leave the camera as it was and carry an exact message. The
 * wrapper may outlive its window, so calls made after closing are covered too.
 */
#include "TalvoUI/Api/UIView.h"
#include "Bedrock/Api/Exceptions.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Views/TableView.h"
#include "TestApp/AppTest.h"

#include <limits>

namespace tlv {
namespace {

using testing::ElementsAre;

class UIViewTest : public AppTest {
protected:
    SampleHouse house = openSampleHouse();

    double windowHeight() { return window().canvas().camera().windowHeight; }

    // Turns the outcome of a call into text, so that a failed comparison shows what happened
    // instead. The handler for Exception stands first because the first match wins, and the
    // general one would otherwise take its place.
    template <class Exception>
    static std::string messageOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const Exception& exception) {
            return exception.getMessage().utf8();
        } catch (const ApplicationException& other) {
            return "another exception: " + other.getMessage().utf8();
        }
        return "nothing was thrown";
    }
};

TEST_F(UIViewTest, ZoomsByAFactorThatIsPositiveAndFinite)
{
    UIView view(&window());
    const double before = windowHeight();
    // NaN needs its own case: ordered comparisons with it are false, so a check like factor <= 0
    // would let it through.
    for (const double refused :
         {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(view.Zoom(refused), ArgumentException) << refused;
        EXPECT_EQ(windowHeight(), before);
    }
    EXPECT_EQ(messageOf<ArgumentException>([&] { view.Zoom(0); }), "zoomFactor must be positive.");
    view.Zoom(2);
    EXPECT_DOUBLE_EQ(windowHeight(), before / 2);
}

TEST_F(UIViewTest, FramesTwoCornersThatDifferAcrossTheView)
{
    UIView view(&window());
    const double before = windowHeight();
    // These corners differ only in z, which spans no rectangle across this view.
    EXPECT_THROW(view.ZoomAndCenterRectangle({1, 1, 0}, {1, 1, 5}), ArgumentsInconsistentException);
    EXPECT_THROW(view.ZoomAndCenterRectangle({1, 1, 0}, {std::numeric_limits<double>::infinity(), 1, 0}),
                 ArgumentsInconsistentException);
    EXPECT_EQ(windowHeight(), before);

    view.ZoomAndCenterRectangle({0, 0, 0}, {8, 4, 0});
    // The rectangle is 4 high and the view becomes 5 high, so there is room to spare. Its centre
    // is the middle of (0, 0) and (8, 4), which is (4, 2).
    EXPECT_DOUBLE_EQ(windowHeight(), 5);
    const Arr<XYZ> corners = view.GetZoomCorners();
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_NEAR((corners[0].x + corners[1].x) / 2, 4, 1e-9);
    EXPECT_NEAR((corners[0].y + corners[1].y) / 2, 2, 1e-9);
    EXPECT_NEAR(std::abs(corners[0].y - corners[1].y), 5, 1e-9);
}

TEST_F(UIViewTest, ATableCanBeClosedButNotZoomed)
{
    auto& schedule = add<TableView>();
    openView(schedule);
    UIView view(&window());
    for (const auto& zoom : Arr<std::function<void()>>{[&] { view.Zoom(2); }, [&] { view.ZoomToFit(); },
                                                       [&] { view.ZoomSheetSize(); }, [&] { view.GetZoomCorners(); },
                                                       [&] {
                                                           view.ZoomAndCenterRectangle({}, {1, 1, 0});
                                                       }})
        EXPECT_EQ(messageOf<InvalidOperationException>(zoom), "View is not a graphical view.");
    EXPECT_EQ(view.getViewId(), schedule.getId());
    EXPECT_NE(view.GetWindowRectangle(), nullptr);
    view.Close();
    // Looks the window up afresh by document and view id, as a pointer kept from before the close
    // could dangle.
    EXPECT_EQ(ManageViewWindows::instance().find(&document(), schedule.getId()), nullptr);
}

TEST_F(UIViewTest, OutlivesItsWindowAndKeepsTheLastOneOpen)
{
    EXPECT_THROW(UIView(nullptr), ArgumentNullException);
    UIView plan(&window());
    // Allowed because a second window is open, which the count of 1 below confirms.
    plan.Close();
    EXPECT_EQ(plan.getViewId(), ElementId());
    EXPECT_EQ(plan.GetWindowRectangle(), nullptr);
    EXPECT_EQ(messageOf<InternalException>([&] { plan.Zoom(2); }), "m_pM_pCView is null.");
    // Closing again through the dead wrapper does nothing and leaves the remaining window alone.
    plan.Close();

    ASSERT_EQ(ManageViewWindows::instance().windows().size(), 1u);
    UIView last(&window());
    EXPECT_EQ(messageOf<InvalidOperationException>([&] { last.Close(); }), "Cannot close a project's only open view.");
    EXPECT_EQ(ManageViewWindows::instance().windows().size(), 1u);
}

TEST_F(UIViewTest, ShowsASheetAtItsPrintedSize)
{
    openView(house.sheet);
    // The expected height is 800 / 96, about 8.33 inches, and divided by 12 about 0.694 feet.
    UIView(&window()).ZoomSheetSize();
    // 800 pixels at 96 to the inch, hidden.
    EXPECT_DOUBLE_EQ(windowHeight(), 800.0 / 96 / 12);
}

} // namespace
} // namespace tlv
