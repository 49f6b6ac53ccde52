/*
 * Runs dialogs, bars, message boxes, file dialogs and progress displays without a person at the
 * screen. Input comes from key events sent once a dialog waits, from a scripted list of answers,
 * or from the records of a journal. Several tests record a journal or play one back, since the
 * same input must lead to the same fields and buttons. Settings that outlive a test, such as the
 * hidden mode and the progress display, are put back afterwards.
 */
#include "Bedrock/Core/ScopeExit.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "Bedrock/Resources/StdMessage.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "ShellMFC/Dialogs/ADialogBar.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Worksharing/CentralModelLocation.h"
#include "TestApp/DialogScript.h"
#include "TestApp/QtApplication.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/TestJournal.h"
#include "TestBase/WarningLog.h"
#include "TestModel/ModelFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gmock/gmock.h>

#include <utility>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A dialog or bar with one control of each kind.
template <class Base>
class Form : public Base {
public:
    // The numbers return at the end of the object names in createWidget: Copy is 11 and its box is
    // "copy_11". Reordering this list means renaming the widgets too.
    enum : ControlId { Name = 10, Copy, Mode, Rows, Boom };

    Form() : Base(ResourceId("Form")) {}

    AString name = "initial";
    bool copy = false;
    int mode = 0;
    AString cell;
    std::function<void()> onBoom;

private:
    QWidget* createWidget(QWidget* parent) override
    {
        // The controls are children of the window, so Qt deletes them along with it.
        auto* window = new QDialog(parent);
        (new QLineEdit(window))->setObjectName("name_10");
        (new QCheckBox(window))->setObjectName("copy_11");
        (new QComboBox(window))->setObjectName("mode_12");
        (new QTreeWidget(window))->setObjectName("rows_13");
        (new QPushButton(window))->setObjectName("boom_14");
        (new QPushButton(window))->setObjectName("ok_1");
        return window;
    }

    void onInitDialog() override
    {
        // Two items share the text "Void", so a journal has to record the index beside the text to
        // tell them apart.
        for (const char* item : {"Solid", "Void", "Void"})
            this->control(Mode).addItem(item);
        this->control(Rows).addRow({"Width", "200"});
        // Opens column 1 of the row for editing and leaves column 0 alone. An error case below
        // relies on that.
        this->control(Rows).setCellEditable(0, 1);
        Base::onInitDialog();
    }

    void doDataExchange(DataExchange& exchange) override
    {
        exchange.text(Name, name);
        exchange.check(Copy, copy);
        exchange.index(Mode, mode);
        // Read from the tree whichever way the exchange runs; the field is never written back to
        // the cell.
        cell = this->control(Rows).itemText(0, 1);
    }

    bool onControl(ControlId id) override
    {
        // The handler is moved out of the member before it runs, because it may destroy this form.
        // It therefore works once: a second press on a living form would call an empty function,
        // which throws.
        if (id == Boom)
            std::exchange(onBoom, nullptr)();
        else
            this->updateData(true);
        // Uses the argument and no member, as the form may be gone by now.
        return id == Boom;
    }
};

// The event is delivered before this returns, so it can live on the stack and its effect is there
// for the next line.
void sendKey(QWidget* widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

/// Runs `act` once the next dialog waits for a person.
void whenDialogWaits(std::function<void()> act)
{
    startQtApplication();
    auto& commandLine = ManageCommandLine::instance();
    // The hidden setting is captured here, before it is switched off below, and put back after the
    // act. With the setting left on, the dialog would not wait for input.
    QTimer::singleShot(0, [act, hidden = commandLine.runningHidden()] {
        act();
        ManageCommandLine::instance().setRunningHidden(hidden);
    });
    commandLine.setRunningHidden(false);
}

TEST(Dialog, WhatAPersonDoesIsJournaledAndReplaysToTheSameFields)
{
    std::string records;
    {
        const RecordedJournal journal;
        Form<ADialog> form;
        whenDialogWaits([&] {
            // Selects the initial text, so that the typed text replaces it and is not added to it.
            form.control("name").selectAllText();
            sendKey(form.control("name").widget(), Qt::Key_X, "x y");
            static_cast<QCheckBox*>(form.control("copy").widget())->click();
            // The End key goes to the last item, the second "Void" at index 2.
            sendKey(form.control("mode").widget(), Qt::Key_End);
            static_cast<QTreeWidget*>(form.control("rows").widget())->topLevelItem(0)->setText(1, "300");
            sendKey(form.control("ok").widget(), Qt::Key_Return);
        });
        EXPECT_EQ(form.doModal(), ButtonId::Ok);
        // Taken while the recording still exists; the block then ends it before playback starts.
        records = journal.text();
    }
    // A text with a space is quoted. The combo box gives its text and index, and the tree gives
    // the row's first cell, the column and the new text.
    EXPECT_EQ(records, "Dialog Form name \"x y\"\nDialog Form copy true\nDialog Form mode Void 2\n"
                       "Dialog Form rows Width 1 300\nDialog Form ok\n");

    const PlayedJournal journal(records);
    Form<ADialog> form;
    // No input is sent this time, so the fields and the button can come from the records alone.
    EXPECT_EQ(form.doModal(), ButtonId::Ok);
    EXPECT_EQ(std::tie(form.name, form.copy, form.mode, form.cell), std::tuple("x y", true, 2, "300"));
}

TEST(Dialog, AJournalThatDoesNotFitIsAnErrorAndNeverWaits)
{
    startQtApplication();
    // The number in an error is one more than the record's place in this text, so the first record
    // is reported as 2. The rows case fails because column 0 was not opened for editing, and the
    // case "Void 7" because the box has no such index.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Nobody answered the dialog Form"},
        {"Dialog Other ok\n", "Nobody answered the dialog Form"},
        {"Dialog Form nothing\n", "2: Form has no enabled control \"nothing\""},
        {"Dialog Form mode Liquid\n", "2: Form has no enabled control \"mode\""},
        {"Dialog Form mode Void 7\n", "2: Form has no enabled control \"mode\""},
        {"Dialog Form copy perhaps\n", "2: Form has no enabled control \"copy\""},
        {"Dialog Form rows Width 0 Height\n", "2: Form has no enabled control \"rows\""},
        {"Dialog Form\n", "2: "},
    };
    for (const auto& [records, error] : cases) {
        PlayedJournal journal(records);
        EXPECT_EQ(Form<ADialog>().doModal(), ButtonId::Cancel) << records;
        // Further errors are allowed beside the expected one.
        EXPECT_THAT(journal.takeErrors(), testing::Contains(HasSubstr(error))) << records;
    }
}

TEST(Dialog, AHiddenRunCountsAnErrorAndGivesTheHarmlessAnswer)
{
    startQtApplication();
    auto& commandLine = ManageCommandLine::instance();
    // Restores the setting also when the assertion below leaves the test early.
    const ScopeExit restore([&, was = commandLine.runningHidden()] { commandLine.setRunningHidden(was); });
    commandLine.setRunningHidden(true);
    // Errors are kept in one shared place, so it is emptied first for the count of 1 to hold, and
    // again at the end for the tests that follow.
    ManageJournals::instance().clearErrors();

    // The harmless answer to a question about overwriting is No, which leaves the file alone.
    EXPECT_EQ(stdMessageBox("TaskDialog_Overwrite_File", {{"file", "a.tlx"}}), ButtonId::No);
    ASSERT_EQ(ManageJournals::instance().errors().size(), 1u);
    EXPECT_THAT(ManageJournals::instance().errors()[0].text.utf8(), HasSubstr("a.tlx"));
    ManageJournals::instance().clearErrors();
}

TEST(Dialog, AnExceptionFromAHandlerReachesTheCaller)
{
    Form<ADialog> form;
    // Thrown from within the dialog's event loop, it has to come out of doModal as the same type.
    form.onBoom = [] { throw std::runtime_error("boom"); };
    whenDialogWaits([&] { form.operate("boom"); });
    EXPECT_THROW(form.doModal(), std::runtime_error);
}

TEST(TaskDialog, EscapeGivesTheHarmlessAnswerAndArgumentsAreNeverMarkup)
{
    const RecordedJournal journal;
    // Holds a tag, an entity and a placeholder spelt like the argument itself. All three must
    // appear letter by letter: neither read as markup nor filled in a second time.
    const AString hostile = "<img src=x> {servicesInfo} &amp;";
    whenDialogWaits([&] {
        QWidget* window = QApplication::activeModalWidget();
        const auto* text = window->findChild<QLabel*>("text_102");
        EXPECT_EQ(text->textFormat(), Qt::PlainText);
        EXPECT_EQ(text->text().toStdString(), hostile.utf8());
        sendKey(window, Qt::Key_Escape);
    });
    EXPECT_EQ(ATaskDialog::show("TaskDialog_Remove_Unavailable_External_Services", {{"SERVICESINFO", hostile}}),
              ButtonId::Choice1);
    // The journal keeps that the dialog was dismissed and not which answer this led to.
    EXPECT_EQ(journal.text(), "Dialog TaskDialog_Remove_Unavailable_External_Services dismiss\n");
}

TEST(TaskDialog, AMissingTemplateOrArgumentIsWarnedAbout)
{
    DialogScript dialogs;
    WarningLog warnings;
    // The answers are queued before the dialogs open, one for each call below.
    dialogs.dismiss().dismiss();
    ATaskDialog::show("TaskDialog_Nonesuch");
    ATaskDialog::show("TaskDialog_Overwrite_File");
    // Exactly two warnings in this order: one for the missing template, one for the argument that
    // the second template needs.
    EXPECT_THAT(warnings.take(), ElementsAre(HasSubstr("TaskDialog_Nonesuch"), HasSubstr("\"File\"")));
}

TEST(TaskDialog, DontShowAgainRemembersConsentOnlyAndStillReplaysOnAFreshProfile)
{
    const auto ask = [](const char* name) {
        return ATaskDialog::conditionallyDontShowAgain("TaskDialog_DGN_Export_Unsupported_Elements", {}, name);
    };
    DialogScript dialogs;
    // The box is ticked both times, but the first answer is Cancel and must not be remembered, so
    // the second call asks again.
    dialogs.tickAndPress(ButtonId::Cancel).tickAndPress(ButtonId::Choice1);
    EXPECT_EQ(ask("mine"), ButtonId::Cancel);
    EXPECT_EQ(ask("mine"), ButtonId::Choice1);

    std::string records;
    {
        const RecordedJournal journal;
        // Answered from memory without a dialog, yet it is still recorded, so that a replay does
        // not depend on the profile.
        EXPECT_EQ(ask("mine"), ButtonId::Choice1);
        records = journal.text();
    }
    // Still two dialogs after three calls.
    EXPECT_EQ(dialogs.shown().size(), 2u);
    // "mine" already holds the remembered answer and "fresh" has none; the same records must serve
    // both.
    for (const char* profileEntry : {"mine", "fresh"}) {
        PlayedJournal journal(records);
        EXPECT_EQ(ask(profileEntry), ButtonId::Choice1);
        journal.playAll();
    }
}

TEST(FileDialog, AddsTheExtensionAndAsksAgainAfterARefusal)
{
    struct NoLocked : FileNameOKCallback {
        bool refuses(const AString& path, StdMessage& message) const override
        {
            message.setDetail("locked");
            return path.contains("locked");
        }
    };
    DialogScript dialogs;
    // The script covers three dialogs: the file dialog, the message with the refusal, and the file
    // dialog again.
    dialogs.chooseFile("/a.b/locked").press(ButtonId::Ok).chooseFile("/a.b/free");
    AFileDialog dialog(AFileDialog::Mode::Save, "Models|*.tlx||", "tlx");
    dialog.setFileNameOKCallback(std::make_unique<NoLocked>());
    EXPECT_EQ(dialog.doModal(), ButtonId::Ok);
    // The dot in the folder name "/a.b/" is not taken for an extension, so ".tlx" is still added.
    EXPECT_EQ(dialog.getPathName(), "/a.b/free.tlx");
    EXPECT_EQ(dialogs.shown()[1].text, "locked");
}

TEST(FileDialog, AnExportMayNotReplaceTheFileOfAnOpenModelOrOfItsCentralHoweverItsPathIsSpelt)
{
    const ScratchFolder folder;
    const TestDocument model;
    model->setSavePath(ModelPath(folder / "house_ana.tlx"));
    model->service<CentralModelLocation>().centralPath = [&] { return ModelPath(folder / "house.tlxc"); };
    for (const char* taken : {"house_ana.tlx", "house.tlxc"}) {
        SCOPED_TRACE(taken);
        DialogScript dialogs;
        // The added "/./" makes the path differ as text while it names the same file, so comparing
        // the strings would miss it.
        dialogs.chooseFile(folder.path().asAString() + "/./" + taken).press(ButtonId::Ok).chooseFile("types.txt");
        AFileDialog dialog(AFileDialog::Mode::Save, "Type catalogues|*.txt||", "txt");
        EXPECT_EQ(dialog.doModal(), ButtonId::Ok);
        EXPECT_EQ(dialog.getPathName(), "types.txt");
        // File dialog, message, file dialog again: the taken name was refused and a second one
        // asked for.
        ASSERT_EQ(dialogs.shown().size(), 3u);
        EXPECT_THAT(dialogs.shown()[1].text, testing::HasSubstr("model that is open"));
    }
}

TEST(DialogBar, ReplaysItsInputAndMayBeDestroyedByIt)
{
    startQtApplication();
    auto bar = std::make_unique<Form<ADialogBar>>();
    ASSERT_TRUE(bar->createBar());
    // Runs when the third record is played. The name has reached its field by then, and the reset
    // destroys the bar inside its own handler.
    bar->onBoom = [&] {
        EXPECT_EQ(bar->name, "3 m");
        bar.reset();
    };

    PlayedJournal journal("Dialog Form name \"3 m\"\nDialog Form return\nDialog Form boom\nDialog Form boom\n");
    journal.playAll();
    EXPECT_FALSE(bar);
    EXPECT_THAT(journal.takeErrors(), ElementsAre("5: No dialog or option bar Form is showing."));
    // Widgets handed to deleteLater wait for an event loop, and none runs here, so their deletion
    // is carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(DialogBar, InputIsUndoneWhileTheProcessMayNotBeInterrupted)
{
    struct Process : IProcessInterruptionHandler {
        bool mayInterrupt() const override { return willing; }
        // The raised count is never zero, so both callbacks return true and can be counted.
        bool onInterruptionStarting() override { return ++calls; }
        bool onInterruptionCompleted() override { return ++calls; }
        bool willing = false;
        int calls = 0;
    } process;
    startQtApplication();
    Form<ADialogBar> bar;
    bar.createBar();
    bar.setProcessInterruptionHandler(&process);

    // The unwilling case comes first: the box and the field go back to false and no callback runs.
    // The willing one then makes two calls, one at the start and one at the end.
    for (const bool willing : {false, true}) {
        process.willing = willing;
        bar.operate("copy", "true");
        EXPECT_EQ(bar.copy, willing);
        EXPECT_EQ(bar.control("copy").isChecked(), willing);
        EXPECT_EQ(process.calls, willing ? 2 : 0);
    }
}

TEST(Progress, TheOutermostScopeDecidesWhenItAppears)
{
    struct Display : ProgressDisplay {
        void showProgress(const ProgressScope& scope) override { log += "show " + scope.label() + ";"; }
        void hideProgress() override { log += "hide;"; }
        AString log;
    } display;
    ProgressDisplay* previous = ProgressNotifierManager::setDisplay(&display);
    {
        // The outer scope would wait 3600 before showing, and that holds for the inner scope too,
        // although its own delay is 0. Neither reaches the log.
        const NewProgressNotifierScopeWithoutRangeWithEmptyLabel patient(3600);
        ProgressScope("inner", 2, 0).step();
    }
    // A temporary that ends on this line: with no scope around it and no delay, it shows and hides
    // at once.
    ProgressScope("alone", 2, 0);
    {
        // Work on many items shows at once, however long a scope around it would wait, and what goes on after a part
        // of it ends is on show again.
        const NewProgressNotifierScopeWithoutRangeWithEmptyLabel patient(3600);
        // Large work shows despite the delays. When "delete" ends, "finish" is shown again, and
        // when that ends, the outer scope with its empty label, which gives the "show ;" before
        // the last hide.
        const ProgressScope finishing("finish", ProgressScope::largeWork, 3600);
        ProgressScope("delete", ProgressScope::largeWork, 3600);
    }
    // The display is a local object, so the previous one is put back before it goes out of scope.
    ProgressNotifierManager::setDisplay(previous);
    EXPECT_EQ(display.log, "show alone;hide;show finish;show delete;show finish;show ;hide;");
    EXPECT_TRUE(ProgressNotifierManager::isEmptyPIStack_());
}

} // namespace
} // namespace tlv
