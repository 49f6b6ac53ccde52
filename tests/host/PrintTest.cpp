/*
 * Prints and exports a sample house to real PDF files and reads them back with the poppler tools,
 * which must be installed. Dialog answers are queued before the command that raises the dialogs,
 * in the order in which these will open, and the script's record then tells which ones came.
 * Beside the files, the tests watch undo steps, events and the errors in the journal. A background
 * export has to be brought to its end with `finishBackgroundExports` before its file, events or
 * errors are looked at.
 */
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Events/EventArgs.h"
#include "Bedrock/Files/FileUtil.h"
#include "ShellMFC/Printing/PDFExport.h"
#include "TalvoDB/Document/PrintExportEvents.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/TemporaryViewModes.h"
#include "TalvoDB/Views/ViewSheetSet.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// What a program of poppler-utils prints about the file: "pdfinfo" or "pdftotext".
std::string popplerSays(const std::string& program, const FilePath& pdf)
{
    // The `-` makes pdftotext write to standard output instead of a text file beside the PDF;
    // pdfinfo prints there anyway. Error text is mixed in, so a failure shows in the result. The
    // path stands in single quotes and must not contain one.
    const std::string line = program + " '" + pdf.native() + (program == "pdftotext" ? "' - 2>&1" : "' 2>&1");
    std::string output;
    if (FILE* pipe = popen(line.c_str(), "r")) {
        char buffer[4096];
        // A read may return less than the buffer holds and adds no terminator, so exactly the
        // bytes read are appended. A read of 0 ends the loop.
        for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, read);
        pclose(pipe);
    }
    return output;
}

int pageCount(const FilePath& pdf)
{
    // For a missing or unreadable file there is no "Pages:" line, and the count is 0. For "Pages:
    // 2" the six characters of the label are skipped, and stoi passes over the blanks and returns
    // 2.
    const std::string info = popplerSays("pdfinfo", pdf);
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

class PrintTest : public AppTest {
protected:
    PrintTest() : house(openSampleHouse()) {}

    DBView& groundPlan() { return *document().getElement<DBView>(house.groundPlan); }

    /// Answers the print dialog: the sheet alone, into `pdf`.
    void chooseTheSheetInto(const FilePath& pdf, bool background = false)
    {
        // Read now and copied into the lambda with `pdf` and `background`, because the lambda runs
        // when the dialog opens, after this function has returned.
        const AString sheet = document().getElement<DBView>(house.sheet)->getTitle();
        dialogs.answer([=](ADialog& dialog) {
            const DialogControl list = dialog.control("views");
            for (int row = 0; row < list.itemCount(); ++row) {
                const AString title = list.itemText(row);
                // Only rows in the wrong state are toggled: a "Yes" on another view goes off, and
                // a "No" on the sheet goes on. The outcome is the same whatever was ticked before.
                if ((list.itemText(row, 1) == "Yes") != (title == sheet)) {
                    EXPECT_TRUE(dialog.operate("views", title) && dialog.operate("toggle"));
                }
            }
            // The button comes last because it ends the dialog.
            EXPECT_TRUE(dialog.operate("file", pdf.asAString()) &&
                        dialog.operate("background", background ? "true" : "false") && dialog.operate(ButtonId::Ok));
        });
    }

    void revealConstraints()
    {
        edit([&] { groundPlan().setRevealConstraintsMode(true); });
    }

    SampleHouse house;
    ScratchFolder folder;
    DialogScript dialogs;
};

TEST_F(PrintTest, SwitchingTheModeOffPrintsTheSheetAndIsOneUndoStep)
{
    revealConstraints();
    // Switching the mode on was an edit of its own, so the count is taken after it.
    const int stepsBefore = document().getUndoMgr().undoCount();
    const FilePath pdf = folder / "sheet.pdf";
    chooseTheSheetInto(pdf);
    dialogs.press(ButtonId::Choice1);
    command(Cmd::Print);

    // An ASSERT, because the lines below read the last dialog and mean nothing if another one
    // came.
    ASSERT_THAT(dialogs.names(),
                ElementsAre("Dialog_Talvo_Print", "TaskDialog_Really_Print_Or_Export_Temp_View_Modes"));
    // Only the sheet was chosen, but the mode belongs to the plan. The question has to name the
    // view that is in the mode.
    EXPECT_THAT(dialogs.last().text, HasSubstr(groundPlan().getTitle().utf8()));
    EXPECT_THAT(dialogs.last().text, HasSubstr("Reveal Constraints"));
    EXPECT_FALSE(groundPlan().getRevealConstraintsMode());
    EXPECT_EQ(document().getUndoMgr().undoCount(), stepsBefore + 1);
    EXPECT_EQ(undoName(), "Switch Off Temporary View Modes");
    EXPECT_EQ(pageCount(pdf), 1);
    EXPECT_THAT(popplerSays("pdftotext", pdf),
                HasSubstr(document().getElement<DBView>(house.sheet)->getTitle().utf8()));

    // The step holds nothing but the change of mode, so undoing it brings the mode back.
    command(Cmd::EditUndo);
    EXPECT_TRUE(groundPlan().getRevealConstraintsMode());
}

TEST_F(PrintTest, CancelPrintsNothingAndKeepingTheModePrintsAsItIs)
{
    revealConstraints();
    const FilePath cancelled = folder / "cancelled.pdf";
    chooseTheSheetInto(cancelled);
    dialogs.press(ButtonId::Cancel);
    command(Cmd::Print);
    EXPECT_FALSE(FileUtil::fileExists(cancelled));
    EXPECT_TRUE(groundPlan().getRevealConstraintsMode());

    // A file name of its own, so that nothing from the cancelled attempt can satisfy the page
    // count.
    const FilePath kept = folder / "kept.pdf";
    chooseTheSheetInto(kept);
    dialogs.press(ButtonId::Choice2);
    command(Cmd::Print);
    EXPECT_EQ(pageCount(kept), 1);
    EXPECT_TRUE(groundPlan().getRevealConstraintsMode());
}

TEST_F(PrintTest, NothingAsksWhenNoViewIsInATemporaryMode)
{
    const FilePath pdf = folder / "plain.pdf";
    chooseTheSheetInto(pdf);
    command(Cmd::Print);
    // A question about temporary modes would appear here as a second name.
    EXPECT_THAT(dialogs.names(), ElementsAre("Dialog_Talvo_Print"));
    EXPECT_EQ(pageCount(pdf), 1);
}

TEST_F(PrintTest, ABackgroundExportOnlyWarnsAndReportsTheFileWhenItIsThere)
{
    revealConstraints();
    Arr<std::string> exported;
    const Connection hearing = observe<const FileExportedEventArgs>([&](const FileExportedEventArgs& event) {
        EXPECT_EQ(event.getExportKind(), ExportKind::Pdf);
        EXPECT_EQ(event.getDocument(), &document());
        exported.push_back(event.getFilePath());
    });
    const FilePath pdf = folder / "background.pdf";
    chooseTheSheetInto(pdf, true);
    // Answers the warning, which takes a plain Ok. The foreground print above offers choices there
    // instead.
    dialogs.press(ButtonId::Ok);
    command(Cmd::ExportPDF);
    finishBackgroundExports();

    EXPECT_THAT(dialogs.names(),
                ElementsAre("Dialog_Talvo_Print", "TaskDialog_Background_Export_Temporary_Modes_Unavailable"));
    EXPECT_THAT(exported, ElementsAre(pdf.native()));
    EXPECT_EQ(pageCount(pdf), 1);
    // The export went ahead with the mode still on: a background export does not switch it off.
    EXPECT_TRUE(groundPlan().getRevealConstraintsMode());
}

TEST_F(PrintTest, AnExportThatCannotBeWrittenIsAJournalErrorAndRaisesNoEvent)
{
    int events = 0;
    const Connection hearing = observe<const FileExportedEventArgs>([&](const FileExportedEventArgs&) { ++events; });
    for (const bool background : {false, true}) {
        PDFExportOptions options;
        options.setFileName("views");
        options.setExportInBackground(background);
        // Called directly, with no dialog in between, and the failure ends up among the journal's
        // errors. Through the command, as in the next test, the user gets a message instead.
        exportPDFSnapshot(&document(), (folder / "missing/folder").asAString(), {house.groundPlan}, options);
        finishBackgroundExports();
        // Exactly one error in each round. An error left over from the first round would make two
        // in the second.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("could not be written")));
    }
    EXPECT_EQ(events, 0);
}

TEST_F(PrintTest, ExportingIntoAFolderThatIsNotThereTellsTheUserAtOnce)
{
    for (const bool background : {false, true}) {
        const FilePath pdf = folder / "missing/views.pdf";
        chooseTheSheetInto(pdf, background);
        // Answers the failure message, which follows the print dialog.
        dialogs.press(ButtonId::Ok);
        command(Cmd::ExportPDF);
        finishBackgroundExports();
        EXPECT_EQ(dialogs.last().name, "Print_Failed");
        EXPECT_THAT(dialogs.last().text, HasSubstr(pdf.native()));
        // The user has been told, so the journal must not count the failure as an error as well.
        EXPECT_THAT(takeErrors(), IsEmpty());
        EXPECT_FALSE(FileUtil::fileExists(pdf));
    }
}

TEST_F(PrintTest, AnEmptyViewGetsAPageWithItsTitleAndAClosedDocumentNoEvent)
{
    // Nothing is drawn in this view, so the text found in the PDF can only come from its title.
    const ElementId drafting = add<DBView>(ViewType::Drafting).getId();
    edit([&] { document().getElement<DBView>(drafting)->setName("Empty Notes"); });
    Arr<ADocument*> documents;
    const Connection hearing = observe<const FileExportedEventArgs>(
        [&](const FileExportedEventArgs& event) { documents.push_back(event.getDocument()); });
    PDFExportOptions options;
    // The name already has its extension, and the file is looked for under exactly this name
    // below. The extension must not be added twice.
    options.setFileName("notes.pdf");
    options.setExportInBackground(true);
    ASSERT_TRUE(exportPDFSnapshot(&document(), folder.path().asAString(), {drafting, house.groundPlan}, options));
    // The document goes while the export may still be running, so the export must rely only on
    // what it took at the call. The event still comes, once, with a null document.
    TalvoApplication::get().closeAllDocuments();
    finishBackgroundExports();

    EXPECT_THAT(documents, ElementsAre(nullptr));
    const FilePath pdf = folder / "notes.pdf";
    EXPECT_EQ(pageCount(pdf), 2);
    EXPECT_THAT(popplerSays("pdftotext", pdf), HasSubstr("Empty Notes"));
}

TEST_F(PrintTest, ChoosingASetPrintsItsViewsInItsOrderAndTogglingAViewLeavesIt)
{
    ElementId plans;
    edit([&] {
        ViewSheetSet& set = document().add<ViewSheetSet>("Plans");
        OrderedViewSheetList list;
        // Upper before ground, the reverse of the dialog's list, so that the test can tell which
        // order was used.
        list.setOrderedDBDrawingIds_(drawingsOfViews(document(), {house.upperPlan, house.groundPlan}));
        set.setOrderedList(list);
        plans = set.getId();
    });
    Arr<Arr<ElementId>> printed;
    const Connection hearing = observe<const DocumentPrintingEventArgs>(
        [&](const DocumentPrintingEventArgs& event) { printed.push_back(event.getViewElementIds()); });
    const auto title = [&](ElementId view) { return document().getElement<DBView>(view)->getTitle(); };
    const AString sheet = title(house.sheet), upper = title(house.upperPlan), ground = title(house.groundPlan);
    const FilePath pdf = folder / "plans.pdf";
    const auto printSet = [&](bool thenToggle) {
        dialogs.answer([&, thenToggle](ADialog& dialog) {
            EXPECT_TRUE(dialog.operate("set", "Plans"));
            const DialogControl list = dialog.control("views");
            for (int row = 0; row < list.itemCount(); ++row) {
                const bool inSet = list.itemText(row) == upper || list.itemText(row) == ground;
                // Choosing the set has to tick its two views in the list and clear the others.
                EXPECT_EQ(list.itemText(row, 1), inSet ? "Yes" : "No") << list.itemText(row).utf8();
            }
            if (thenToggle) {
                EXPECT_TRUE(dialog.operate("views", sheet) && dialog.operate("toggle"));
            }
            EXPECT_TRUE(dialog.operate("file", pdf.asAString()) && dialog.operate(ButtonId::Ok));
        });
        command(Cmd::Print);
    };

    printSet(false);
    ASSERT_THAT(printed, ElementsAre(ElementsAre(house.upperPlan, house.groundPlan)));
    EXPECT_EQ(pageCount(pdf), 2);
    // pdftotext writes the pages in their order, so the title found earlier in the text stands on
    // the earlier page.
    const std::string text = popplerSays("pdftotext", pdf);
    ASSERT_NE(text.find(upper.utf8()), std::string::npos);
    EXPECT_LT(text.find(upper.utf8()), text.find(ground.utf8())) << "the set's order, not the list's";

    // Toggling a view after choosing the set goes back to the list, which still shows the set's views.
    printSet(true);
    // `printed` gathers the events of both runs, so the second run is at index 1. Its three views
    // are the two of the set and the sheet.
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[1].size(), 3u);
    EXPECT_EQ(pageCount(pdf), 3);
}

TEST_F(PrintTest, EditOffersTheSetItMadeInOneUndoStepAndLeavesNoneWhenNothingChanged)
{
    // Lasts as long as this variable, so it covers both print commands. The lookup is
    // dereferenced, so the name must be that of an existing mode.
    const DebugModes::ScopedDebugMode desktopDialog(*DebugModes::find("OldViewSheetSetUI"));
    const AString ground = document().getElement<DBView>(house.groundPlan)->getTitle();
    const int steps = document().getUndoMgr().undoCount();
    // Stays at -1 if the answer never runs, and then fails the check for 1.
    int offered = -1;

    // "editSets" opens the second dialog while this answer is still running. The press queued next
    // closes that dialog, and only then is the count read.
    dialogs.answer([&](ADialog& dialog) {
        EXPECT_TRUE(dialog.operate("editSets"));
        offered = dialog.control("set").itemCount();
        EXPECT_TRUE(dialog.operate(ButtonId::Cancel));
    });
    dialogs.press(ButtonId::Ok);
    command(Cmd::Print);
    EXPECT_THAT(dialogs.names(), ElementsAre("Dialog_Talvo_Print", "Dialog_Talvo_ViewSheetSets"));
    EXPECT_EQ(document().getUndoMgr().undoCount(), steps) << "nothing changed, so no undo step";
    EXPECT_EQ(offered, 1) << "only the choice of no set";

    // Three dialogs nest here: "editSets" opens the second, whose "new" opens the third. They end
    // in reverse order, so the set exists by the time this answer selects it.
    dialogs.answer([&](ADialog& dialog) {
        EXPECT_TRUE(dialog.operate("editSets"));
        EXPECT_TRUE(dialog.operate("set", "Ground"));
        // The new set holds the ground plan alone, so the first row reads "Yes" only if it is that
        // plan.
        EXPECT_EQ(dialog.control("views").itemText(0, 1), dialog.control("views").itemText(0) == ground ? "Yes" : "No");
        EXPECT_TRUE(dialog.operate(ButtonId::Cancel));
    });
    dialogs.answer([&](ADialog& dialog) {
        EXPECT_TRUE(dialog.operate("available", ground) && dialog.operate("add") && dialog.operate("new"));
        EXPECT_TRUE(dialog.operate("ok"));
    });
    dialogs.answer([](ADialog& dialog) { EXPECT_TRUE(dialog.operate("name", "Ground") && dialog.operate("ok")); });
    command(Cmd::Print);
    // Printing was cancelled, but the set remains. Adding the view and naming the set make up one
    // undo step.
    ASSERT_EQ(document().idsOf<ViewSheetSet>().size(), 1u);
    EXPECT_EQ(document().getUndoMgr().undoCount(), steps + 1);
    EXPECT_EQ(undoName(), "Edit View/Sheet Sets");
}

} // namespace
} // namespace tlv
