/*
 * Runs the commands of the status bar and reads back their check marks and availability along with
 * the tray or option behind them. Each test opens the sample house first, since the trays and
 * buttons depend on a document.
 */
#include "Bedrock/Options/Options.h"
#include "ShellMFC/Application/WorksetAndDesignOptionOnStatusBar.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoUI/ModScope/SelectionUIOptions.h"
#include "TestApp/AppTest.h"

namespace tlv {
namespace {

namespace Trays = WorksetAndDesignOptionOnStatusBar;
using Tray = Trays::Tray;

class StatusBar : public AppTest {};

TEST_F(StatusBar, TraysComeAndGoAndTheirTogglesNeedTheStatusBar)
{
    openSampleHouse();
    ASSERT_TRUE(Trays::hasTray(Tray::DesignOptions) && Trays::hasTray(Tray::Workset));
    EXPECT_TRUE(Trays::isTrayVisible(Tray::DesignOptions));
    EXPECT_FALSE(Trays::isTrayVisible(Tray::Workset)) << "the house is not shared";
    EXPECT_TRUE(commandState(Cmd::StatusBarDesignOptions).isChecked());

    command(Cmd::StatusBarDesignOptions);
    EXPECT_FALSE(Trays::isTrayVisible(Tray::DesignOptions));
    // The default is 1, so a 0 can only come from the entry that the command wrote.
    EXPECT_EQ(getOptions()->getProfileInt("Graphics", "ShowDesignOptionOnStatusBar", 1), 0);
    command(Cmd::StatusBarDesignOptions);
    EXPECT_TRUE(Trays::isTrayVisible(Tray::DesignOptions));

    command(Cmd::StatusBar);
    EXPECT_FALSE(Trays::isStatusBarShown());
    // Hiding the bar disables and unchecks both toggles, although the design options tray was
    // switched on just before.
    for (const CoreId toggle : {Cmd::StatusBarWorksets, Cmd::StatusBarDesignOptions}) {
        EXPECT_FALSE(isEnabled(toggle));
        EXPECT_FALSE(commandState(toggle).isChecked());
    }
    command(Cmd::StatusBar);
    EXPECT_TRUE(isEnabled(Cmd::StatusBarDesignOptions));
}

TEST_F(StatusBar, UpdateButtonsFollowTheDisciplinesAndControlsOnMultiSelectIsAToggle)
{
    openSampleHouse();
    EXPECT_TRUE(isEnabled(Cmd::UpdateButtonRebar));
    EXPECT_TRUE(isEnabled(Cmd::UpdateButtonFooting));
    // Turning the discipline off takes effect at the next query, with the same document still
    // open.
    getOptionsForWrite()->writeProfileInt("Disciplines", "Structural", 0);
    EXPECT_FALSE(isEnabled(Cmd::UpdateButtonRebar));

    // Starts unchecked; one run must change both the option and the check mark.
    EXPECT_FALSE(commandState(Cmd::ActivateControlsAndDimensions).isChecked());
    command(Cmd::ActivateControlsAndDimensions);
    EXPECT_TRUE(SelectionUIOptions::getSelectionUIOptions()->getActivateControlsAndDimensionsOnMultiSelect());
    EXPECT_TRUE(commandState(Cmd::ActivateControlsAndDimensions).isChecked());
}

} // namespace
} // namespace tlv
