/*
 * Runs the file commands end to end on real files in a scratch folder: save, close, reopen,
 * refuse, start from templates, replay a journal and extract summaries. A test writes its files,
 * queues the answers to the dialogs in the order they will be asked, runs the command, and then
 * looks at the open documents, the last dialog or the bytes on disk. An answer must be queued
 * before its command, because the command asks while it runs.
 */
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Options/Options.h"
#include "Samples/Templates.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "ShellMFC/Documents/StartupPage.h"
#include "StoreDB/Format/CompoundFile.h"
#include "StoreDB/ModelFile.h"
#include "StoreDB/RecentFiles.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class FileCommandsTest : public AppTest {
protected:
    static Arr<ADocument*> documents() { return TalvoApplication::get().documents(); }
    // A file that cannot be read gives the text "(missing)", so that a table of expected contents
    // can also expect that no file was written.
    static std::string contentsOf(const FilePath& path) { return FileUtil::readFile(path).value_or("(missing)"); }

    /// A file with one element, written with a header that `adjust` may change.
    FilePath writeModel(const char* name, DocumentKind kind = DocumentKind::Project,
                        const std::function<void(ModelFileHeader&)>& adjust = {})
    {
        // The element's value 7 is what the template test later looks for to know that a new
        // document was copied from this file.
        const TestDocument source(kind);
        source.add(7.0);
        ModelFile file = ModelFile::of(*source).value();
        // The header is changed after the model has been turned into its file form, so the content
        // stays that of a sound model and the header alone differs.
        if (adjust)
            adjust(file.header);
        EXPECT_TRUE(file.write(folder / name));
        return FileUtil::canonicalPath(folder / name);
    }

    CommandOutcome commandWithFile(CoreId id, const FilePath& path)
    {
        dialogs.chooseFile(path.asAString());
        return command(id);
    }

    ScratchFolder folder;
    DialogScript dialogs;
};

TEST_F(FileCommandsTest, WhatIsSavedAndClosedComesBackFromTheRecentList)
{
    const SampleHouse house = openSampleHouse();
    edit([&] { document().deleteElementAndChildren(house.southWall); });
    // Taken before the save, so that the reopened document is measured against what was in memory
    // and not against the file.
    const std::string model = modelSnapshot(document());
    // The name is chosen without an extension; the title below shows that .tlx was added.
    commandWithFile(Cmd::Save, folder / "my house");
    EXPECT_EQ(document().getTitleForDisplay(), "my house.tlx");

    command(Cmd::FileClose);
    EXPECT_TRUE(documents().empty());
    EXPECT_TRUE(StartupPage::getInstance()->isPageShown());

    // This is the fifth entry of the recent list, which holds one file so far, so nothing may
    // open.
    command(CoreId(Cmd::RecentFile1.value() + 4));
    EXPECT_TRUE(documents().empty());
    command(Cmd::RecentFile1);
    // The second call finds the file already open, and the count of one shows that it is not
    // opened twice.
    command(Cmd::RecentFile1);
    ASSERT_EQ(documents().size(), 1U);
    EXPECT_EQ(modelSnapshot(document()), model);
    EXPECT_EQ(view().getId(), house.groundPlan);
    EXPECT_FALSE(commandState(Cmd::StartPage).isChecked());
}

TEST_F(FileCommandsTest, UnsavedWorkIsClosedOnlyWhenSavedOrGivenUp)
{
    add(1.0);
    // Three ways to back out of closing follow: dismiss the question, agree to save but dismiss
    // the file dialog, and agree to save into a folder that does not exist and then cancel. After
    // each of them the document must still be open, modified and without a path.
    dialogs.dismiss();
    command(Cmd::FileClose);
    dialogs.press(ButtonId::Choice1).dismiss();
    command(Cmd::FileClose);
    dialogs.press(ButtonId::Choice1).chooseFile((folder / "no/such/folder.tlx").asAString()).press(ButtonId::Cancel);
    command(Cmd::FileClose);
    ASSERT_EQ(documents().size(), 1U);
    EXPECT_TRUE(document().isModified());
    EXPECT_TRUE(document().getSavePath().isEmpty());

    // Leaving the application is announced by an event; a dismissed question comes back through
    // its cancelled flag.
    ApplicationClosingEventArgs leaving;
    dialogs.dismiss();
    leaving.raise();
    EXPECT_TRUE(leaving.cancelled);

    // Choice1 was the answer that saves; Choice2 gives the changes up, and no file dialog follows.
    dialogs.press(ButtonId::Choice2);
    command(Cmd::FileClose);
    EXPECT_TRUE(documents().empty());
}

TEST_F(FileCommandsTest, SavingReplacesNoOtherFileUnasked)
{
    const FilePath open = writeModel("open.tlx");
    const FilePath other = folder.write("other.tlx", "precious");
    commandWithFile(Cmd::OpenTalvoFile, open);
    // Another document becomes the active one, so that open.tlx is open but is not the document
    // being saved.
    openDocument();

    dialogs.chooseFile(open.asAString()).press(ButtonId::Ok);
    command(Cmd::SaveAs);
    EXPECT_THAT(dialogs.last().text, HasSubstr("open as another document"));
    dialogs.chooseFile(other.asAString()).press(ButtonId::No);
    command(Cmd::SaveAs);
    EXPECT_EQ(contentsOf(other), "precious");

    // Once the replacement is agreed to, other.tlx is the document's own path, so the later Save
    // needs no scripted answer.
    dialogs.chooseFile(other.asAString()).press(ButtonId::Yes);
    command(Cmd::SaveAs);
    add(2.0);
    command(Cmd::Save);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(modelSnapshot(*TestDocument(openModel(other).value())), modelSnapshot(document()));
}

TEST_F(FileCommandsTest, AnUnfinishedEditIsNeverSaved)
{
    TestElement& element = add(1.0);
    // Left open to the end of the test, so both saves meet a change that is not committed.
    const Transaction unfinished(TransactionIdentity(), &document());
    element.setValue(2);
    dialogs.chooseFile((folder / "a.tlx").asAString()).press(ButtonId::No);
    command(Cmd::Save);
    // Agreeing leads to one more message, and the file is still not written.
    dialogs.chooseFile((folder / "a.tlx").asAString()).press(ButtonId::Yes).press(ButtonId::Ok);
    command(Cmd::Save);
    EXPECT_FALSE(FileUtil::fileExists(folder / "a.tlx"));
}

TEST_F(FileCommandsTest, AFileThatIsRefusedSaysWhyAndOpensNothing)
{
    // The files are made while the table is built. cut.tlx keeps the first 900 bytes of a whole
    // model. With version and readableFrom both at 9 the file is refused as newer, while with
    // version alone at 9 the message speaks of the format version instead, and dismissing it opens
    // nothing.
    const std::pair<FilePath, const char*> cases[] = {
        {folder / "missing.tlx", "cannot be found"},
        {folder.write("empty.tlx", ""), "not a Talvo file"},
        {folder.write("cut.tlx", contentsOf(writeModel("whole.tlx")).substr(0, 900)), "damaged"},
        {writeModel("family.tlx", DocumentKind::Family), "extension to .tqf"},
        {writeModel("new.tlx", DocumentKind::Project, [](auto& h) { h.version = h.readableFrom = 9; }),
         "newer version"},
        {writeModel("later.tlx", DocumentKind::Project, [](auto& h) { h.version = 9; }), "format version 9"},
        {writeModel("foreign.tlx", DocumentKind::Project, [](auto& h) { h.producer = "Other"; }), "foreign.tlx"},
        {"https://example.com/a.tlx", "not on this computer"},
    };
    for (const auto& [path, reason] : cases) {
        dialogs.chooseFile(path.asAString()).dismiss();
        command(Cmd::OpenTalvoFile);
        EXPECT_THAT(dialogs.last().text, HasSubstr(reason));
    }
    EXPECT_TRUE(documents().empty());
    // A file that did not open must not enter the recent list either.
    EXPECT_TRUE(RecentFiles::all().empty());
}

TEST_F(FileCommandsTest, AModelThatIsLoadedAsALinkIsNotOpenedInItsReadOnlyForm)
{
    const SampleHouse house = openSampleHouse();
    const FilePath annex = writeModel("annex.tlx");
    // Loading the link brings the annex into memory, so opening the same path afterwards meets a
    // model that is already there.
    ASSERT_NE(linkAndLoad(annex), nullptr);
    ADocument& host = document();

    dialogs.chooseFile(annex.asAString()).dismiss();
    command(Cmd::OpenTalvoFile);
    EXPECT_THAT(dialogs.last().text, HasSubstr("loaded as a link"));
    // The host must remain the active document; the linked model may not come forward in its
    // place.
    EXPECT_EQ(&document(), &host);
    EXPECT_FALSE(document().isReadOnly());
}

TEST_F(FileCommandsTest, NewDocumentsAreUntitledCopiesOfTheirTemplate)
{
    const FilePath mine = writeModel("mine.ttx", DocumentKind::ProjectTemplate);
    getOptionsForWrite()->writeProfileString("Templates", "Template1", mine.asAString());
    // Index 0 goes with the option Template1. No Template2 is set, so the next command is off.
    EXPECT_FALSE(isEnabled(Cmd::NewFromTemplate[1]));

    command(Cmd::NewFromTemplate[0]);
    EXPECT_EQ(document().findFirst<TestElement>()->value(), 7);
    EXPECT_TRUE(document().getSavePath().isEmpty());
    command(Cmd::NewFromRecentTemplate);
    // The answer works the dialog's controls in turn: no template, a project template as the
    // result, then Ok.
    dialogs.answer([](ADialog& dialog) {
        dialog.operate("template", "No template");
        dialog.operate("projectTemplate");
        dialog.operate(ButtonId::Ok);
    });
    command(Cmd::NewProject);
    EXPECT_EQ(document().findFirst<TestElement>(), nullptr);
    commandWithFile(Cmd::NewTitleBlock, writeModel("block.tqt", DocumentKind::FamilyTemplate));
    // A project template is not a family template, so this choice is refused and makes no
    // document.
    dialogs.chooseFile(mine.asAString()).dismiss();
    command(Cmd::NewFamily);

    Arr<AString> titles;
    for (const ADocument* open : documents())
        titles.push_back(open->getTitleForDisplay());
    // The four commands that succeed give one title each, numbered by kind: two projects from the
    // template, the project template from the dialog, and the title block as Family 1. The refused
    // family adds no title and uses up no number.
    EXPECT_THAT(titles, ElementsAre("Project 1", "Project 2", "Project Template 1", "Family 1"));
}

TEST_F(FileCommandsTest, EveryShippedTemplateMakesADocumentWithAView)
{
    // Each shipped template is built, saved under its own file name and opened through the
    // command, so the path a user takes is tested and not just the builder.
    for (const ShippedTemplate& shipped : shippedTemplates()) {
        const FilePath path = folder / FilePath(shipped.path).fileName();
        ASSERT_TRUE(
            saveModel(*TestDocument(&TalvoApplication::get().createDocument(shipped.kind, shipped.build)), path));
        commandWithFile(Cmd::OpenTalvoFile, path);
        EXPECT_EQ(document().getTitleForDisplay(), path.fileName());
        command(Cmd::FileClose);
    }
}

TEST_F(FileCommandsTest, ARecentEntryMayBeAnAddressAndAReplayGoesByItsJournal)
{
    const FilePath spaced = writeModel("two words.tlx");
    // The entry is written as an address, with the space as %20, and the title must show the space
    // again.
    getOptionsForWrite()->writeProfileString("RecentFiles", "File01",
                                             "file://" + spaced.asAString().replaced(" ", "%20"));
    command(Cmd::RecentFile1);
    EXPECT_EQ(document().getTitleForDisplay(), "two words.tlx");

    const FilePath recorded = writeModel("recorded.tlx");
    // The journal names the file itself, so the replay opens recorded.tlx although this test fills
    // no ninth entry in the list.
    EXPECT_THAT(replay("Command ID_FILE_MRU_FILE9\nMRUFileName \"" + recorded.native() + "\"\n"), ElementsAre());
    EXPECT_EQ(document().getTitleForDisplay(), "recorded.tlx");
}

TEST_F(FileCommandsTest, SummariesAreExtractedBesideTheFileOrTheReasonIsGiven)
{
    // Makes a compound file that holds a single stream, which allows a summary with bytes that a
    // model would not contain.
    const auto compound = [&](const char* name, const char* stream, std::string_view bytes) {
        return folder.write(name, CompoundFile::compose({{stream, bytes}}).value());
    };
    std::string garbled = zipOne("a", "0123456789").value();
    // PK 01 02 begins the zip's central directory record, and its checksum starts 16 bytes in.
    // Flipping one bit there leaves the packed data whole but makes the checksum disagree with it.
    garbled[garbled.find("PK\x01\x02") + 16] ^= 1;
    // A folder takes the name the output needs, so the file cannot be created.
    FileUtil::createDirectory(folder / "blocked.PartSummary.xml");
    // Bytes that are no zip are kept beside the file with the ending .zip, while a garbled zip
    // leaves no .xml. The p.tlx of the first row also serves a later row, where a project is asked
    // for a part summary it does not have.
    const struct {
        CoreId command;
        FilePath file;
        const char* message;
        const char* output;
        const char* begins;
    } cases[] = {
        {Cmd::ExtractProjectSummary, writeModel("p.tlx"), "is extracted to", "p.ProjectInformation.xml", "<?xml"},
        {Cmd::ExtractPartSummary, writeModel("f.tqf", DocumentKind::Family), "is extracted to", "f.PartSummary.xml",
         "<?xml"},
        {Cmd::ExtractPartSummary, compound("z.tqf", "PartSummary", zipOne("a", "zipped").value()), "is extracted to",
         "z.PartSummary.xml", "zipped"},
        {Cmd::ExtractPartSummary, compound("s.tqf", "PartSummary", "<?x"), "Unable to unzip", "s.PartSummary.zip",
         "<?x"},
        {Cmd::ExtractProjectSummary, compound("x.tlx", "ProjectInformation", "<?xml?>"), "Unable to unzip",
         "x.ProjectInformation.zip", "<?xml"},
        {Cmd::ExtractPartSummary, compound("g.tqf", "PartSummary", garbled), "Unable to unzip", "g.PartSummary.xml",
         "(missing)"},
        {Cmd::ExtractPartSummary, folder / "p.tlx", "part summary stream", "p.PartSummary.xml", "(missing)"},
        {Cmd::ExtractPartSummary, folder.write("t.tqf", "text"), "IStorage", "t.PartSummary.xml", "(missing)"},
        {Cmd::ExtractPartSummary, writeModel("blocked.tqf", DocumentKind::Family), "Unable to create",
         "blocked.PartSummary.zip", "(missing)"},
    };
    for (const auto& c : cases) {
        dialogs.chooseFile(c.file.asAString()).press(ButtonId::Ok);
        command(c.command);
        EXPECT_THAT(dialogs.last().text, HasSubstr(c.message)) << c.file;
        // For an output that must not exist, the expected beginning is the "(missing)" of
        // contentsOf.
        EXPECT_THAT(contentsOf(folder / c.output), StartsWith(c.begins)) << c.file;
    }
}

} // namespace
} // namespace tlv
