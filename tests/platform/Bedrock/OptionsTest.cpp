/*
 * Checks that profile values survive on disk beside another writer's, that a failed write still
 * counts in memory, and that options follow the profile in use. GridOptions serves the last test:
 * its readProfileData_ pulls the spacing from the current options, with 5 as the fallback.
 */
#include "Bedrock/Options/Options.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "TestBase/ScratchFolder.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

class GridOptions : public OptionsBundle {
    TLV_RUNTIME_CLASS(GridOptions, OptionsBundle);

public:
    static constexpr GUIDvalue type{"7b0c6a52-21f4-4d0e-9a57-0d5e3f8c1a11"};
    int spacing = 0;

private:
    GUIDvalue getBundleType_() const override { return type; }
    void readProfileData_() override { spacing = getOptions()->getProfileInt("Grid", "Spacing", 5); }
};

TEST(Profile, KeepsValuesAcrossRunsAndAnotherProgramsChanges)
{
    const ScratchFolder folder;
    const FilePath path = folder / "new/Talvo.ini";
    // An equals sign, line breaks, a section header and a percent sequence would break or change
    // the entry if written raw.
    const AString awkward = "a=b\n[Other]\r%0A é";
    // Both are opened before either writes, so the second write must not drop an entry that
    // `other` did not see when it was opened.
    Profile one(path), other(path);
    EXPECT_TRUE(one.write("Modify", "Text", awkward));
    EXPECT_TRUE(other.write("Selection", "Links", "1"));

    const Profile later(path);
    EXPECT_EQ(later.read("modify", "TEXT"), awkward);
    EXPECT_EQ(later.read("Selection", "Links"), "1");
}

TEST(Profile, ReportsAFailedWriteAndKeepsTheValueForTheRun)
{
    const ScratchFolder folder;
    // A plain file stands where the folder would have to be, so the profile cannot be created
    // there.
    Profile profile(folder.write("file", "") / "Talvo.ini");
    EXPECT_FALSE(profile.write("Modify", "Copy", "1"));
    EXPECT_EQ(profile.read("Modify", "Copy"), "1");
}

TEST(Options, FillBundlesAndDebugSwitchesFromTheProfileInUse)
{
    const RegisterOptionsBundle registration([]() -> Owner<OptionsBundle> { return std::make_unique<GridOptions>(); });
    getOptionsForWrite()->writeProfileString("Grid", "Spacing", "wide");
    const auto* grid = kindCast<GridOptions>(getOptions()->getOptionsBundle(GridOptions::type));
    // "wide" is no number, so the fallback 5 is used.
    EXPECT_EQ(grid->spacing, 5);

    const ScratchFolder folder;
    getOptionsForWrite()->useProfile(Profile(folder.write("a.ini", "[Grid]\r\nSpacing = 8\r\n[DebugModes]\nTrace=1")));
    // The pointer was fetched before the switch of profiles, so the bundle has to be refilled in
    // place, not replaced.
    EXPECT_EQ(grid->spacing, 8);
    const DebugModes::DebugMode trace("Trace", DebugModes::Category::Tracing, "");
    EXPECT_TRUE(DebugModes::find("Trace")->isSet());
}

} // namespace
} // namespace tlv
