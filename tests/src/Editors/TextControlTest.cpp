/*
 * Value editors that stand in the canvas, for lengths, angles, numbers and lists, are run as
 * children of a small parent editor to see when they commit, refuse or cancel. The fixture's run
 * starts the parent, gives the child its return codes and links it. How the child ended then shows
 * in parent->ended, and the numbers it set are gathered in values. The tests type into the active
 * control and send keys, clicks, commands or replayed script lines.
 */
#include "TestApp/AppTest.h"

#include "Bedrock/Resources/ControlCommandIds.h"
#include "Bedrock/Resources/StdMessage.h"
#include "DrawKernel/View/GView.h"
#include "ShapeKit/Lengths.h"
#include "TalvoUI/Editors/TextControl/ComboControlEditor.h"
#include "TalvoUI/Editors/TextControl/TextValueEditors.h"
#include "TestApp/DialogScript.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace tlv {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The codes differ from each other and are compared with NoChange, so a test can tell a commit, a
// cancel and an unchanged value apart.
constexpr EditorResult committedCode{7};
constexpr EditorResult cancelledCode{8};
constexpr TextAlign centredText{HorizontalAlign::Center, VerticalAlign::Middle};

/// Notes how its child ends.
class ParentOfControl final : public Editor {
public:
    ResourceId statusPrompt() const override { return getNoStatusPrompt(); }
    // Returning Continue keeps the parent running after its child has ended, so tests can still
    // read the result through the raw pointer.
    EditorResult onChildFinished(EditorResult result) override
    {
        ended = result;
        return EditorResult::Continue;
    }

    EditorResult ended = EditorResult::Continue;
};

// Wraps a number editor so that the values it sets are noted in the caller's list. The list is
// held by reference and has to outlive the editor.
template <class Base>
class NotingNumberEditor final : public Base {
public:
    // The arguments after the list go on to Base, for example AllowedValues::Positive for a
    // length.
    template <class... Arguments>
    explicit NotingNumberEditor(Arr<double>& values, Arguments... arguments) : Base(arguments...), m_values(values)
    {
    }

private:
    // True reports the value as taken, and the child then ends with its commit code. The list's
    // textSet further down returns false and ends as NoChange.
    bool valueSet(CanvasInterface*, double value) override
    {
        m_values.push_back(value);
        return true;
    }

    Arr<double>& m_values;
};

class TextControls : public AppTest {
protected:
    void run(std::shared_ptr<CanvasControlEditor> editor, bool alwaysCommit = false)
    {
        auto started = std::make_shared<ParentOfControl>();
        // The raw pointer is taken before the move, which leaves started empty.
        parent = started.get();
        startEditor(std::move(started));
        editor->setRetVals(committedCode, cancelledCode, alwaysCommit);
        // linkSubEditor takes the address of a pointer to Editor. A pointer to the derived type's
        // shared_ptr does not convert to that, so the editor is first moved into one of the base
        // type.
        std::shared_ptr<Editor> child = std::move(editor);
        editing().runGuarded([&] { parent->linkSubEditor(&child); });
    }

    /// Of three metres.
    void editLength(bool alwaysCommit = false, const XYZ& location = {})
    {
        auto editor = std::make_shared<NotingNumberEditor<TextLengthEditor>>(values, AllowedValues::Positive);
        editor->create(&window(), meters(3), AUnits(document()), location, centredText, {}, true);
        run(std::move(editor), alwaysCommit);
    }

    // Needs an open control. Tests that expect none ask getActive() themselves.
    static CanvasValueControl& control() { return *CanvasValueControl::getActive(); }

    static void enter(const AString& text) { ASSERT_TRUE(control().enterText(text)); }

    ParentOfControl* parent = nullptr;
    Arr<double> values;
};

TEST_F(TextControls, ALengthIsSetOnlyWhenItIsValidAndHasChanged)
{
    // An empty set means that no value may arrive. "300 cm" is the same length as the initial 3000
    // mm and 3000.000001 is too close to it, so neither is set, while alwaysCommit sets even the
    // unchanged 3 m. A bare 4000 is read as millimetres, and blanks and direction marks around it
    // are ignored.
    const struct {
        const char* text;
        bool alwaysCommit;
        std::optional<double> set;
    } cases[] = {
        {"4 m", false, meters(4)},       {"\u200f 4000\u200e", false, meters(4)}, {"  3000 mm ", false, std::nullopt},
        {"300 cm", false, std::nullopt}, {"3000.000001", false, std::nullopt},    {"3000 mm", true, meters(3)},
    };
    for (const auto& [text, alwaysCommit, set] : cases) {
        SCOPED_TRACE(text);
        values.clear();
        editLength(alwaysCommit);
        EXPECT_EQ(control().getText(), "3000 mm");
        enter(text);
        key(Char::Enter);
        EXPECT_EQ(parent->ended, set ? committedCode : EditorResult::NoChange);
        EXPECT_EQ(values.size(), set ? 1u : 0u);
        // Each also holds for an empty list, so the zero does no harm; the size check above
        // decides whether a value came at all.
        EXPECT_THAT(values, testing::Each(DoubleNear(set.value_or(0), 1e-9)));
        EXPECT_EQ(CanvasValueControl::getActive(), nullptr);
    }
}

TEST_F(TextControls, BadInputIsExplainedAndCanBeMendedOrGivenUp)
{
    DialogScript dialogs;
    editLength();
    // One text that is no length, one that is not positive and an empty one. Each is refused with
    // a message and stays in the control for mending.
    for (const char* text : {"long", "-2 m", ""}) {
        dialogs.press(ButtonId::Ok);
        enter(text);
        key(Char::Enter);
        EXPECT_EQ(control().getText(), text);
    }
    EXPECT_NE(dialogs.shown()[0].text, dialogs.shown()[1].text);

    enter("5 m");
    // A click elsewhere in the view commits just as Enter does.
    click({30, 30, 0});
    EXPECT_EQ(parent->ended, committedCode);

    editLength();
    enter("6 m");
    key(Char::Escape);
    EXPECT_EQ(parent->ended, cancelledCode);
    // The 6 m given up with Escape must not appear.
    EXPECT_THAT(values, ElementsAre(DoubleNear(meters(5), 1e-9)));
}

TEST_F(TextControls, AnEditorThatIsEndedBehindItsMessageTouchesNothing)
{
    DialogScript dialogs;
    // The answer runs while the message is open and ends all editing before it closes the dialog.
    // The key handler then returns to an editor that is no longer running.
    dialogs.answer([](ADialog& dialog) {
        editing().completeEditingRegardless();
        dialog.operate(ButtonId::Ok);
    });
    editLength();
    enter("long");
    key(Char::Enter);
    EXPECT_TRUE(editing().isIdle());
    EXPECT_EQ(CanvasValueControl::getActive(), nullptr);
}

TEST_F(TextControls, AnglesAndNumbersAreSetWheneverTheirTextHasChanged)
{
    auto angle = std::make_shared<NotingNumberEditor<TextAngleEditor>>(values);
    angle->create(&window(), pi / 2, {}, {}, true);
    run(std::move(angle));
    // 90.0 is the same angle as the initial one, but its text differs, and that is enough here. A
    // length is compared by value instead.
    enter("90.0");
    key(Char::Enter);

    auto number = std::make_shared<NotingNumberEditor<TextDoubleEditor>>(values);
    number->create(&window(), 1.5, {}, {}, true);
    run(std::move(number));
    EXPECT_EQ(control().getText(), "1.50");
    DialogScript dialogs;
    dialogs.press(ButtonId::Ok);
    // A plain number takes no unit, so this brings up the message, and the next text goes into the
    // same control.
    enter("1.5 m");
    key(Char::Enter);
    enter("1.5");
    key(Char::Enter);
    EXPECT_THAT(values, ElementsAre(DoubleNear(pi / 2, 1e-9), 1.5));
}

TEST_F(TextControls, TheControlAndItsButtonsFollowTheViewAndStayInSight)
{
    const DebugModes::ScopedDebugMode buttons(DebugModes::ShowOnScreenEditingButtons);
    editLength(false, {10, 0, 0});
    const auto middle = [] { return (control().getClientRect().left + control().getClientRect().right) / 2; };
    EXPECT_NEAR(middle(), 720, 1);
    // The point at x = 10 now lies left of the view's centre at x = 20, so the control moves from
    // 720 to 560.
    lookAt({20, 0, 0}, 100);
    EXPECT_NEAR(middle(), 560, 1);
    // The point is now far out on the left, and the control stops at the view's edge instead of
    // following it.
    lookAt({900, 0, 0}, 100);
    EXPECT_EQ(control().getClientRect().left, 0);

    const auto shown = window().widget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(shown.size(), 2);
    // The second button starts 6 pixels right of the control and 20 below its top, and is 60 wide
    // and 20 high.
    EXPECT_EQ(shown[1]->geometry(),
              QRect(control().getClientRect().right + 6, control().getClientRect().top + 20, 60, 20));
    enter("1 m");
    shown[0]->click();
    EXPECT_EQ(parent->ended, committedCode);

    editLength();
    enter("2 m");
    command(ControlCmd::Cancel);
    EXPECT_EQ(parent->ended, cancelledCode);
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(TextControls, RealKeysReplaceTheTextAndReachTheEditor)
{
    editLength();
    // The 7 replaces the initial "3000 mm" instead of being added to it, Tab neither commits nor
    // spoils the text, and Return commits 7 mm.
    for (const auto& [code, text] : {std::pair(Qt::Key_7, "7"), {Qt::Key_Tab, "\t"}, {Qt::Key_Return, "\r"}}) {
        QKeyEvent event(QEvent::KeyPress, code, {}, text);
        QApplication::sendEvent(control().widget(), &event);
    }
    EXPECT_THAT(values, ElementsAre(DoubleNear(millimeters(7), 1e-9)));
}

TEST_F(TextControls, AListCommitsOnlyAnotherChoice)
{
    class Chooser final : public ComboControlEditor {
    public:
        explicit Chooser(Arr<double>& chosen) : m_chosen(chosen) { create({"Oak", "Ash"}, 0, {}, {}); }
        ResourceId statusPrompt() const override { return getNoStatusPrompt(); }

    private:
        bool comboSet(int index) override
        {
            // The index is stored as a number in the shared list, so Ash arrives as 1.
            m_chosen.push_back(index);
            return true;
        }

        Arr<double>& m_chosen;
    };

    document();
    run(std::make_shared<Chooser>(values));
    key(Char::Enter);
    EXPECT_EQ(parent->ended, EditorResult::NoChange);

    run(std::make_shared<Chooser>(values));
    // The refused choice leaves the list open, so the next replay can still type Ash.
    EXPECT_THAT(replay("Type Elm"), ElementsAre(HasSubstr("not among the choices")));
    EXPECT_THAT(replay("Type Ash\nKey Enter"), IsEmpty());
    EXPECT_EQ(parent->ended, committedCode);
    EXPECT_THAT(values, ElementsAre(1));
    EXPECT_THAT(replay("Type Ash"), ElementsAre(HasSubstr("No value is being edited")));
}

TEST_F(TextControls, AListWithABoxTakesAnyTextAndMayRefuseSilently)
{
    class Namer final : public TextComboControlEditor {
    public:
        explicit Namer(AString& name) : m_name(name) {}

    private:
        // Clearing the message makes the refusal silent. A single blank is refused as well, so the
        // text arrives here already trimmed.
        bool validate(const AString& text, StdMessage* message) override
        {
            *message = {};
            return !text.empty();
        }
        bool textSet(CanvasInterface*, const AString& text) override
        {
            m_name = text;
            // The name is taken but false is returned, so the editor ends as NoChange although
            // name now holds "Elm".
            return false;
        }

        AString& m_name;
    };

    AString name;
    auto editor = std::make_shared<Namer>(name);
    editor->create(&window(), "Oak", {"Oak", "Ash"}, {}, {}, true);
    run(std::move(editor));
    EXPECT_THAT(replay("Type \" \"\nKey Enter\nType Elm\nKey Enter"), IsEmpty());
    EXPECT_EQ(name, "Elm");
    EXPECT_EQ(parent->ended, EditorResult::NoChange);
}

} // namespace
} // namespace tlv
