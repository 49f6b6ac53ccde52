#include "PickFixture.h"

#include "Bedrock/Resources/ControlCommandIds.h"
#include "ShellMFC/Siblings/DLLAccess_NetworkDB.h"
#include "TalvoDB/Move/MoveHelper.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TestBase/WarningLog.h"

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr CoreId nudgeCommand{64002};

/// Moves its element a foot along x.
class NudgeHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_Element; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }
    Err execute(const ACommandContext& context) const override
    {
        context.getElement()->move(XYZ::basisX());
        return Err::Success;
    }
};

/// Slides along `rail`.
class SliderElement final : public DrawnElement {
    TLV_RUNTIME_CLASS(SliderElement, DrawnElement);

public:
    using DrawnElement::DrawnElement;
    XYZ rail;
};

class SliderMoveHelper final : public MoveHelper {
public:
    using MoveHelper::MoveHelper;

private:
    std::optional<XYZ> getActualMoveDir_(const Pick&, const DBView*) const override
    {
        return kindCast<SliderElement>(getElement())->rail;
    }
};

class PickControlsTest : public PickTest {
protected:
    /// A stroke with a control in its middle, at the origin.
    SliderElement& addControl(CoreId command, std::optional<GNodeFlag> flag = {})
    {
        openDocument();
        return add<SliderElement>([=](GRep& graphics) {
            DrawnElement::stroke(graphics);
            GNode& grip = graphics.add<GPoint>(XYZ()).setTag(2).makeControl(command.value());
            if (flag)
                grip.setFlag(*flag);
        });
    }

    const RegisteredHandler<NudgeHandler, SliderElement> nudgeHandler{nudgeCommand};
    const HelperFactory<SliderMoveHelper, SliderElement> moveHelperFactory;
};

TEST_F(PickControlsTest, APressOnAControlRunsItsCommandInsteadOfSelecting)
{
    const struct {
        std::optional<GNodeFlag> flag;
        unsigned modifiers;
        bool twice;
        double moved;
        int selected;
    } cases[] = {
        {{}, 0, false, 1, 0},
        {{}, 0, true, 1, 0},
        {{}, ctrl, false, 0, 1},
        {GNodeFlag::NoCommand, 0, false, 0, 0},
        {GNodeFlag::TakesPresses, 0, false, 0, 0},
        {GNodeFlag::TakesPresses, 0, true, 1, 0},
    };
    for (int row = 0; const auto& [flag, modifiers, twice, moved, selected] : cases) {
        SCOPED_TRACE(row++);
        const SliderElement& element = addControl(nudgeCommand, flag);
        twice ? doubleClick({}, modifiers) : click({}, modifiers);
        EXPECT_EQ(element.getLocation()->x, moved);
        EXPECT_EQ(selection().size(), selected);
    }
}

TEST_F(PickControlsTest, AControlThatNobodyServesWarnsAndLeavesNoTransactionOpen)
{
    addControl(CoreId(64003));
    WarningLog warnings;
    click({});
    EXPECT_THAT(warnings.take(), ElementsAre(HasSubstr("Control action not handled")));
    EXPECT_FALSE(document().isModifiable());
    EXPECT_THAT(selectedIds(), IsEmpty());
}

TEST_F(PickControlsTest, SomeCommandsAndTheNetworkDisciplinesDoWithoutATransaction)
{
    struct Networks final : DLLAccess_NetworkDB {
        bool controlCommandNeedsTransaction(CoreId command) const override
        {
            return command == ControlCmd::DragUndoName;
        }
    };
    const ProbePickEditor& editor = startProbe();
    const auto getsTransaction = [&](CoreId command) { return editor.commandIsTransaction(&command); };

    EXPECT_FALSE(getsTransaction(CoreId(33145)));
    EXPECT_TRUE(getsTransaction(nudgeCommand));
    const Networks networks;
    EXPECT_FALSE(getsTransaction(nudgeCommand));
    EXPECT_TRUE(getsTransaction(ControlCmd::SimpleDrag));
}

TEST_F(PickControlsTest, ADragOfAControlIsOneUndoStepThatEscapeTakesBack)
{
    const struct {
        CoreId command;
        XYZ rail;
        XYZ expected;
    } cases[] = {
        {ControlCmd::SimpleDrag, {0, 2, 0}, {0, 6, 0}},
        {ControlCmd::SimpleDragRegenerating, {1, 0, 1}, {8, 0, 8}},
        {ControlCmd::SimpleDrag, {}, {4, 3, 0}}, // A free drag begins at the first move.
        {ControlCmd::SimpleDrag, XYZ::basisZ(), {}},
        {ControlCmd::DragElements, {}, {8, 6, 0}},
        {ControlCmd::DragElementsByHandle, XYZ::basisX(), {8, 0, 0}},
    };
    for (int row = 0; const auto& [command, rail, expected] : cases) {
        SCOPED_TRACE(row++);
        SliderElement& element = addControl(command);
        element.rail = rail;

        press({});
        moveTo({4, 3, 0});
        moveTo({8, 6, 0});
        key(Char::Escape);
        release({8, 6, 0});
        EXPECT_EQ(element.getLocation(), XYZ());

        drag({}, {8, 6, 0});
        EXPECT_TRUE(vecAlmostEqual(*element.getLocation(), expected));
        EXPECT_EQ(undoName(), expected.isZero() ? "Add" : "Drag");
        EXPECT_EQ(document().getUndoMgr().undoCount(), expected.isZero() ? 1 : 2);
    }
}

} // namespace
} // namespace tlv
