/*
 * Changes options, simulates a new session and checks which values come back. restart() points the
 * options at a profile file in the configuration directory and raises the application-initialized
 * event, after which the tests read the options again. A second profile name gives a session
 * without the values stored earlier, which the journal and thin-lines tests rely on. The last test
 * works an offset bar and reads its choices back through the same options.
 */
#include "Bedrock/Options/Options.h"
#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Files/AutoName.h"
#include "DrawKernel/View/Drawer.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "TalvoUI/Dialog/OffsetToolDBar.h"
#include "TalvoUI/Options/ModifyUIOptions.h"
#include "TalvoUI/Options/ThinLinesOptions.h"
#include "TestApp/DialogScript.h"
#include "TestApp/QtApplication.h"
#include "TestBase/TestJournal.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::HasSubstr;
using testing::Not;

ModifyUIOptions& modifyOptions()
{
    return *ModifyUIOptions::getModifyUIOptions();
}

// The profile is switched before the event is raised, so that whatever answers the event finds the
// new profile in place.
void restart(const char* profile = "Talvo.ini")
{
    getOptionsForWrite()->useProfile(Profile(AutoName::configDirectory() / profile));
    NativeApplicationInitializedEventArgs().raise();
}

TEST(ModifyOptions, SurviveARestartOnceForEachSystemOfUnits)
{
    const TestDocument metric, imperial;
    imperial->setDisplayUnitSystem(UnitSystem::Imperial);
    modifyOptions().setMirror_Copy(false);
    modifyOptions().setOffset_Offset(2.5, imperial.get());
    // This is 1e-10 away from the default of 2, too little to count as a change, so the last check
    // finds no Scale_Scale entry in the profile.
    modifyOptions().setScale_Scale(2.0000000001);
    modifyOptions().setAlignPatternPreference(PatternAlignPreferenceType::EntireSurface);
    EXPECT_THROW(modifyOptions().setAlignPatternPreference(PatternAlignPreferenceType::Enum(9)),
                 ArgumentOutOfRangeException);
    EXPECT_THROW(modifyOptions().getSplit_JointGap(nullptr), ArgumentNullException);

    restart();
    EXPECT_FALSE(modifyOptions().getMirror_Copy());
    EXPECT_EQ(modifyOptions().getOffset_Offset(imperial.get()), 2.5);
    // Offsets are kept per unit system: the imperial 2.5 leaves the metric document at its default
    // of one metre.
    EXPECT_EQ(modifyOptions().getOffset_Offset(metric.get()), meters(1));
    EXPECT_EQ(modifyOptions().getAlign_PatternPreference(), 1);
    EXPECT_EQ(getOptions()->getProfileString("Modify", "Scale_Scale", "unwritten"), "unwritten");
}

TEST(ModifyOptions, AStoredTextThatIsNoFiniteNumberKeepsTheDefault)
{
    // "1e999" overflows a double and "1,5" has a decimal comma. Reading the leading part of the
    // latter would give 1, so a result of 2 shows that the whole text is rejected.
    for (const char* text : {"", "abc", "inf", "nan", "1e999", "1,5"}) {
        getOptionsForWrite()->writeProfileString("Modify", "Scale_Scale", text);
        restart();
        EXPECT_EQ(modifyOptions().getScale_Scale(), 2) << text;
    }
}

TEST(ModifyOptions, AJournalCarriesThoseThatDifferFromTheirDefaults)
{
    modifyOptions().setMirror_Copy(false);
    modifyOptions().setScale_Scale(0.5);
    const std::string records = RecordedJournal().opening();
    EXPECT_THAT(records, HasSubstr("Mirror_Copy false\nScale_Scale 0.5\n"));
    EXPECT_THAT(records, Not(HasSubstr("Offset_")));

    // The other profile lacks the changes made above. The second restart shows that playing the
    // journal stored the values there and did not just set them in memory.
    restart("Other.ini");
    PlayedJournal(records).playAll();
    restart("Other.ini");
    EXPECT_FALSE(modifyOptions().getMirror_Copy());
    EXPECT_EQ(modifyOptions().getScale_Scale(), 0.5);
}

TEST(ThinLines, SurviveARestartUnlessAnOldJournalSetThem)
{
    ThinLinesOptions::setAreThinLinesEnabled(true);
    {
        // While this journal is alive the setter changes what the drawer uses but not the stored
        // option, so its scope must close before the restart brings true back.
        const PlayedJournal old("", "2.147");
        ThinLinesOptions::setAreThinLinesEnabled(false);
        EXPECT_FALSE(Drawer::getThinLines());
    }
    restart();
    EXPECT_TRUE(Drawer::getThinLines());
    restart("Other.ini");
    EXPECT_FALSE(Drawer::getThinLines());
}

TEST(OffsetBar, TakesALengthRefusesOtherTextAndRemembersItsChoices)
{
    startQtApplication();
    const TestDocument document;
    double offset = meters(1);
    OffsetToolDBar bar(document.get(), &offset, AllowedValues::Positive, modifyOptions().getOffset_Copy_FW(),
                       modifyOptions().getOffset_GraphicsMode_FW(), true);
    ASSERT_TRUE(bar.createBar());
    EXPECT_EQ(bar.control("offset").text(), "1000 mm");

    bar.operate("offset", "0.25 m");
    bar.operate("return");
    EXPECT_EQ(bar.control("offset").text(), "250 mm");

    DialogScript dialogs;
    dialogs.press(ButtonId::Ok);
    // The refused -1 leaves the last accepted length, 250 mm, in the variable that the bar was
    // given by address.
    bar.operate("offset", "-1");
    bar.operate("return");
    EXPECT_THAT(dialogs.last().text, HasSubstr("greater than zero"));
    EXPECT_DOUBLE_EQ(offset, millimeters(250));

    bar.setOffset(offset);
    bar.operate("copy", "false");
    bar.operate("graphical");
    EXPECT_FALSE(bar.control("offset").isEnabled());
    bar.setOverriden(true);
    EXPECT_TRUE(bar.usingMultipleNow());

    restart();
    EXPECT_FALSE(modifyOptions().getOffset_Copy());
    EXPECT_TRUE(modifyOptions().getOffset_GraphicsMode());
    EXPECT_NEAR(modifyOptions().getOffset_Offset(document.get()), millimeters(250), 1e-12);
}

} // namespace
} // namespace tlv
