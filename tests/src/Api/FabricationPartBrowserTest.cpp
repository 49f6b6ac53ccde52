/*
 * Drives the fabrication part browser's event arguments as an object with state: a call on it
 * stores its data and raises the event. An observer in the fixture logs what a listener can read
 * at that moment, and the tests compare this log with the state left afterwards. The two differ
 * when a swap-out ends. A separate test covers the starting state and the copying of some small
 * argument and option classes.
 */
#include "Bedrock/Api/Exceptions.h"
#include "TalvoUI/Api/FabricationPartBrowserChangedEventArgs.h"
#include "TalvoUI/Api/PlacementAndSaveOptions.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Operation = FabricationPartBrowserOperation::Enum;

class FabricationPartBrowser : public testing::Test {
protected:
    TestDocument document;
    FabricationPartBrowserChangedEventArgs browser{document.get()};
    // Copies what is needed while the event is raised, because the browser can clear its mappings
    // right after.
    struct Seen {
        Operation operation;
        std::size_t partTypeMappings;
    };
    Arr<Seen> seen;
    // Declared after seen, which the callback writes to, so it is destroyed first.
    Connection observer = observe<const FabricationPartBrowserChangedEventArgs>(
        [this](const FabricationPartBrowserChangedEventArgs& event) {
            seen.push_back({event.getOperation(), event.getServiceSwapOutPartTypeMappings().size()});
        });
};

TEST_F(FabricationPartBrowser, StartsUnknownAndEmpty)
{
    EXPECT_EQ(browser.getOperation(), FabricationPartBrowserOperation::UnknownOperation);
    EXPECT_EQ(browser.getServiceId(), -1);
    EXPECT_EQ(browser.getNumberOfSolutions(), 0);
    EXPECT_THAT(browser.getFabricationPartTypeIds(), IsEmpty());
    EXPECT_THAT(browser.getServiceSwapOutSizeMappings(), IsEmpty());
    EXPECT_EQ(browser.getServiceSwapOutDomain(), ConnectorDomainType::Undefined);
    EXPECT_THROW(FabricationPartBrowserChangedEventArgs(nullptr), ArgumentNullException);
}

TEST_F(FabricationPartBrowser, EachOperationReplacesItsOwnDataAndRaisesAtOnce)
{
    const ElementId a(11), b(12), c(13);
    browser.createdRoutingSolutions(3, {a, b, c}, {{a, 2}});
    browser.showService(5, b);
    // The three earlier ids give way to b alone, while the 3 solutions stay, since showService
    // brings no count of its own.
    EXPECT_THAT(browser.getFabricationPartTypeIds(), ElementsAre(b));
    EXPECT_EQ(browser.getServiceId(), 5);
    EXPECT_EQ(browser.getNumberOfSolutions(), 3);

    browser.routingSolutionChanged({{c, 1}}, {a}, {b, c});
    EXPECT_THAT(browser.getRequiredFabricationPartTypeIds(), ElementsAre(a));
    EXPECT_THAT(browser.getCurrentSolutionPartTypeIds(), ElementsAre(b, c));

    browser.startServiceSwapOutMode(7, {a}, ConnectorDomainType::Hvac, {ConnectorProfileType::Round}, {{"100"}}, true,
                                    false);
    browser.startServiceSwapOutMode(8, {a}, ConnectorDomainType::Piping, {ConnectorProfileType::Oval}, {{"150"}}, true,
                                    true);
    // The second start replaces the service ids and does not add to them: 8 alone, not 7 and 8.
    EXPECT_THAT(browser.getServiceSwapOutServiceIds(), ElementsAre(8));
    // One event for each of the five calls above, so index 1 is showService.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[1].operation, FabricationPartBrowserOperation::ShowService);
}

TEST_F(FabricationPartBrowser, TheEndOfASwapOutIsSeenWithItsMappingsWhichGoAfterwards)
{
    const ElementId a(11), b(12);
    browser.startServiceSwapOutMode(7, {a}, ConnectorDomainType::Hvac, {ConnectorProfileType::Round}, {{"100"}}, true,
                                    false);
    browser.updateServiceSwapOutPartTypeMappings({{a, {b}}}, {{a, b}});
    browser.updateServiceSwapOutSizeMappings({{{"100"}, {{"125"}}}});
    browser.finishServiceSwapOutMode();

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[3].operation, FabricationPartBrowserOperation::FinishServiceSwapOutMode);
    // The listener still saw the one mapping during the last event, so clearing comes after
    // raising.
    EXPECT_EQ(seen[3].partTypeMappings, 1u);
    EXPECT_THAT(browser.getServiceSwapOutPartTypeMappings(), IsEmpty());
    EXPECT_THAT(browser.getServiceSwapOutSizeMappings(), IsEmpty());
    EXPECT_THAT(browser.getDefaultTypeMappings(), IsEmpty());
    EXPECT_EQ(browser.getServiceSwapOutDomain(), ConnectorDomainType::Undefined);
    // Finishing clears the mappings and the domain, but the profiles and initial sizes from the
    // start call stay.
    EXPECT_THAT(browser.getServiceSwapOutProfiles(), ElementsAre(ConnectorProfileType::Round));
    EXPECT_EQ(browser.getServiceSwapOutInitialSizes().size(), 1u);
}

TEST_F(FabricationPartBrowser, ADomainOutOfRangeIsRefusedBeforeAnythingChanges)
{
    const auto refused = static_cast<ConnectorDomainType::Enum>(42);
    try {
        browser.startSizeSwapOutMode({1}, refused, {}, {});
        // Reached only if the call returns normally. The try block is used because the parameter
        // name and message are checked too.
        ADD_FAILURE() << "nothing was thrown";
    } catch (const ArgumentOutOfRangeException& exception) {
        EXPECT_EQ(exception.getParameterName(), "domainType");
        EXPECT_EQ(exception.getMessage(), "Please refer to ConnectorDomainType.");
    }
    // No event and no stored service id 1: the domain is checked before the first write.
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_THAT(browser.getServiceSwapOutServiceIds(), IsEmpty());
}

TEST(PlacementAndSaveOptions, StartEmptyAndCopyIntoObjectsOfTheirOwn)
{
    FamilyInstancePlacingArgs placing;
    EXPECT_EQ(placing.getActiveView(), nullptr);
    EXPECT_FALSE(placing.getIsBanned());
    placing.setStatusMessage("Pick a wall");
    FamilyInstancePlacingArgs moved = std::move(placing);
    EXPECT_EQ(moved.getStatusMessage(), "Pick a wall");

    UISaveAsOptions options;
    const Owner<UISaveAsOptions> copy = options.copy();
    // A change to the copy must not show in the original.
    copy->setShowOverwriteWarning(true);
    EXPECT_FALSE(options.getShowOverwriteWarning());
    EXPECT_EQ(MacroUpdatedEventArgs::hasPersistentName(nullptr), nullptr);
    // Compares addresses: the parent has to be the very dispatcher of the base event, not an equal
    // one.
    EXPECT_EQ(MacroUpdatedEventArgs::getDispatcherStatic().parent(), &TalvoAPISingleEventArgs::getDispatcherStatic());
}

} // namespace
} // namespace tlv
