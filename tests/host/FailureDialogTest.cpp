/*
 * Posts failures inside an edit, answers the dialogs they raise from a script, and checks how the
 * transaction ends and what the resolutions did. The answers are queued on a DialogScript before
 * the edit, because the edit gives its status only after its dialogs have ended. Two small
 * resolutions leave a trace, a value or a count, by which the tests see whether and how often they
 * ran.
 */
#include "TalvoDB/Deletion/DeletionFailures.h"
#include "TalvoDB/Failures/FailureResolution.h"
#include "TalvoUI/InterruptionHandler/CustomizeFailureResolution.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"

namespace tlv {
namespace {

using FailureDialog = AppTest;

class AddToValue : public FailureResolution {
    TLV_RUNTIME_CLASS(AddToValue, FailureResolution);

public:
    explicit AddToValue(TestElement& element) : element(element) {}
    AString getCaption() const override { return "Add"; }
    Err resolve(ADocument&) override
    {
        element.setValue(element.value() + amount);
        return Err::Success;
    }

    TestElement& element;
    double amount = 1;
};

/// Registered for the base class; stops the first run, and sets the amounts in the second.
struct AmountCustomiser final : CustomizeFailureResolution {
    AmountCustomiser() : CustomizeFailureResolution(FailureResolution::s_GetARunTimeClass()) {}
    bool customizeResolutions(Resolutions& resolutions) override
    {
        for (const auto& resolution : resolutions)
            kindCast<AddToValue>(resolution.get())->amount = 10;
        // The first call makes runs 1 and gives false, the second makes it 2 and gives true. The
        // amounts are assigned, not added to, so setting them in both calls still leaves 10.
        return ++runs > 1;
    }

    int runs = 0;
};

TEST_F(FailureDialog, AWarningCanBeAcceptedOrCancelledButAnErrorOnlyRead)
{
    const SampleHouse house = openSampleHouse();
    DialogScript dialogs;
    const auto change = [&](FailureDefinitionId definition) {
        return edit([&] {
            document().add<TestElement>();
            FailureMessage failure(definition);
            failure.setFailingElement(house.southWall);
            document().postFailure(failure);
        });
    };
    // One answer for each call of change below, in the same order: OK commits the warning,
    // dismissing rolls it back, and the error's dialog refuses OK, so Close has to end it.
    dialogs.press(ButtonId::Ok).dismiss().answer([](ADialog& dialog) {
        EXPECT_FALSE(dialog.operate(ButtonId::Ok));
        dialog.operate(ButtonId::Close);
    });
    EXPECT_EQ(change(EditingFailures::LockedDeletedWarn), TransactionStatus::Committed);
    EXPECT_EQ(change(EditingFailures::LockedDeletedWarn), TransactionStatus::RolledBack);
    EXPECT_EQ(change(EditingFailures::LockedDeleted), TransactionStatus::RolledBack);
    EXPECT_THAT(dialogs.last().text, testing::ContainsRegex("locked by their family.*Walls : Basic Wall"));
}

TEST_F(FailureDialog, ResolutionsAreCustomisedOnceForAllAndThenCarriedOut)
{
    TestElement& element = add(0);
    AmountCustomiser customiser;
    DialogScript dialogs;
    dialogs.answer([&](ADialog& dialog) {
        dialog.operate("resolve");
        // The customiser gave false, so the dialog stays open; the second press carries the
        // resolutions out.
        EXPECT_FALSE(dialog.hasEnded());
        dialog.operate("resolve");
    });
    edit([&] {
        for (const bool resolvable : {true, false, true}) {
            FailureMessage failure(EditingFailures::LockedDeletedWarn);
            failure.setDefaultResolution(resolvable ? std::make_shared<AddToValue>(element) : nullptr);
            document().postFailure(failure);
        }
    });
    // One call for each press, not one for each failure. The failure without a resolution adds
    // nothing, so the value is 0 + 10 + 10; with the default amounts it would be 2.
    EXPECT_EQ(customiser.runs, 2);
    EXPECT_EQ(element.value(), 20);
}

/// Asks someone for something, and changes nothing.
class AskSomeone : public FailureResolution {
    TLV_RUNTIME_CLASS(AskSomeone, FailureResolution);

public:
    AString getCaption() const override { return "Ask"; }
    bool leavesDocumentAlone() const override { return asksOnly; }
    Err resolve(ADocument&) override
    {
        ++asked;
        return Err::Success;
    }

    bool asksOnly = true;
    int asked = 0;
};

TEST_F(FailureDialog, AnErrorOffersOnlyAResolutionThatLeavesTheDocumentAlone)
{
    const auto asker = std::make_shared<AskSomeone>();
    DialogScript dialogs;
    dialogs.answer([](ADialog& dialog) { EXPECT_TRUE(dialog.operate("resolve")); }).answer([](ADialog& dialog) {
        EXPECT_FALSE(dialog.operate("resolve"));
        dialog.operate(ButtonId::Close);
    });
    for (const bool asksOnly : {true, false}) {
        asker->asksOnly = asksOnly;
        // Rolled back in both passes: a resolution that ran without touching the document does not
        // make the error one that can be committed.
        EXPECT_EQ(edit([&] {
                      document().add<TestElement>();
                      FailureMessage failure(EditingFailures::LockedDeleted);
                      failure.setDefaultResolution(asker);
                      document().postFailure(failure);
                  }),
                  TransactionStatus::RolledBack);
    }
    EXPECT_EQ(asker->asked, 1);
}

} // namespace
} // namespace tlv
