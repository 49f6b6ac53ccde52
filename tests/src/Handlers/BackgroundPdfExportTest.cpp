/*
 * Drives the TestBPDFE commands through scripted dialogs and checks what their background PDF
 * exports leave in the output folder, the journal and the warning log. A command only hands files
 * over to workers, so finishBackgroundExports has to run before results are counted or a stopped
 * run is resumed with TestBPDFE::doExport. The runs depend on the Quorvane_TestBPDFE debug mode,
 * which every test but the last switches on for its own scope.
 */
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Options/Options.h"
#include "Samples/BatchFixtures.h"
#include "ShellMFC/Printing/PDFExport.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/RecentFiles.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Views/ViewExportFacts.h"
#include "TalvoUI/Handlers/System/BatchTests/TestBPDFE.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/TestJournal.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace tlv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// Reads the page count from the output of the pdfinfo tool. Its error output is merged in, and a
// result without a "Pages:" entry, as from a missing tool or an unreadable file, gives 0.
int pdfPages(const FilePath& pdf)
{
    std::string info;
    if (FILE* pipe = popen(("pdfinfo '" + pdf.native() + "' 2>&1").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            info.append(buffer, read);
        pclose(pipe);
    }
    // The label is six characters long, so the number is read from at + 6; stoi skips the padding,
    // and "Pages:   3" gives 3.
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

class BackgroundPdfExportTest : public AppTest {
protected:
    // ASSERT macros can't be used in a constructor, so a failed fixture write is recorded but the
    // test body still runs.
    BackgroundPdfExportTest() { EXPECT_TRUE(writeBatchFixtures(tree.path())); }

    static Arr<std::string> namesIn(const FilePath& folder)
    {
        Arr<FilePath> files;
        FileUtil::listFilesRecursively(folder, "*", files);
        Arr<std::string> names;
        for (const FilePath& file : files)
            names.push_back(file.fileName().utf8());
        return names;
    }

    /// The projects of the fixture's tree, into `out`, to the end of their exports.
    void exportTree(const FilePath& root)
    {
        dialogs.chooseFile(root.asAString()).chooseFile(out.path().asAString());
        command(Cmd::TestBPDFEAllViewsAllFiles);
        finishBackgroundExports();
    }

    // Counts the views expected to yield one PDF page each: the comparison adds 0 for a schedule
    // and 1 for a view of another type.
    static int exportableViews(const ADocument& document)
    {
        int count = 0;
        for (const ElementId id : document.getAllDBViews())
            count += document.getElement<DBView>(id)->getViewType() != ViewType::Schedule;
        return count;
    }

    ScratchFolder tree;
    ScratchFolder out;
    DialogScript dialogs;
    RecordedJournal journal;
};

TEST_F(BackgroundPdfExportTest, AFolderRunExportsDetachedCopiesAndResavesEachAfterItsExport)
{
    const DebugModes::ScopedDebugMode on(DebugModes::Quorvane_TestBPDFE);
    const FilePath root = tree / "projects";
    exportTree(root);

    // The 4 includes damaged.tlx, which then fails to open. The other three each leave a detached
    // copy, a PDF and a resaved copy, hence the nine names below.
    EXPECT_THAT(journal.text(), HasSubstr("TestBPDFE: Found 4 file(s) to export in " + root.native()));
    EXPECT_THAT(journal.text(), HasSubstr("TestBPDFE: could not open " + (root / "damaged.tlx").native()));
    EXPECT_THAT(namesIn(out.path()),
                UnorderedElementsAre("house.tlx", "house.pdf", "house_afterExport.tlx", "lattice.tlx", "lattice.pdf",
                                     "lattice_afterExport.tlx", "SHED.TLX", "SHED.pdf", "SHED_afterExport.tlx"));
    EXPECT_THAT(TalvoApplication::get().documents(), IsEmpty());
    EXPECT_THAT(RecentFiles::all(), IsEmpty());

    ProjectRef copy = ManageDocOpen::standardOpenDocumentFile(ModelPath(out / "house_afterExport.tlx"));
    ASSERT_TRUE(copy.isValidProject());
    EXPECT_EQ(pdfPages(out / "house.pdf"), exportableViews(*copy.get()));
    ManageDocOpen::closeDocumentFile(copy);

    // The user's own export afterwards is none of the run's business.
    ADocument& own = openDocument();
    PDFExportOptions options;
    options.setFileName("own");
    options.setExportInBackground(true);
    exportPDFSnapshot(&own, out.path().asAString(), {view().getId()}, options);
    finishBackgroundExports();
    // A completion step left over from the run would show here as an extra file named after the
    // untitled document, or by that document being closed.
    EXPECT_THAT(namesIn(out.path()), Not(Contains(HasSubstr("Untitled"))));
    EXPECT_THAT(TalvoApplication::get().documents(), ElementsAre(&own));
}

TEST_F(BackgroundPdfExportTest, WithOneWorkerTheRunStopsAfterTheFirstFileAndResumesLater)
{
    const DebugModes::ScopedDebugMode on(DebugModes::Quorvane_TestBPDFE);
    getOptionsForWrite()->writeProfileInt("Background", "MaxUserWorkers", 1);
    WarningLog warnings;
    const FilePath root = tree / "projects";
    dialogs.chooseFile(root.asAString()).chooseFile(out.path().asAString());
    command(Cmd::TestBPDFEAllViewsAllFiles);

    // Checked before the exports are drained, while the one worker is still taken; an index below
    // 4 means that files are left over.
    EXPECT_THAT(journal.text(), HasSubstr("Too many active background exports, the export will now be stopped."));
    const int handedOver = TestBPDFE::nextFileIndex();
    EXPECT_LT(handedOver, 4);
    // Each resume follows a drain, because an export still active would meet the limit of one
    // again. Two resumes must bring the index to 4, the unreadable file included.
    finishBackgroundExports();
    TestBPDFE::doExport();
    finishBackgroundExports();
    TestBPDFE::doExport();
    finishBackgroundExports();
    EXPECT_EQ(TestBPDFE::nextFileIndex(), 4);
    EXPECT_THAT(namesIn(out.path()), Contains("lattice_afterExport.tlx"));
    EXPECT_THAT(namesIn(out.path()), Contains("house_afterExport.tlx"));
    warnings.take();
}

TEST_F(BackgroundPdfExportTest, TheSourceFolderAsOutputLeavesTheOriginalsAlone)
{
    const DebugModes::ScopedDebugMode on(DebugModes::Quorvane_TestBPDFE);
    WarningLog warnings;
    const FilePath root = tree / "projects/small";
    // Two failed reads would also compare equal below; the final listing of root shows that the
    // file is really there.
    const std::optional<std::string> before = FileUtil::readFile(root / "lattice.tlx");
    dialogs.chooseFile(root.asAString()).chooseFile(root.asAString());
    command(Cmd::TestBPDFEAllViewsAllFiles);
    finishBackgroundExports();
    // The copy would land on its own source, so the resave is refused with this warning, and the
    // listing shows that no PDF was written either.
    EXPECT_THAT(warnings.take(), ElementsAre("could not resave document as non-worksetted"));
    EXPECT_EQ(FileUtil::readFile(root / "lattice.tlx"), before);
    EXPECT_THAT(namesIn(root), ElementsAre("lattice.tlx"));
}

TEST_F(BackgroundPdfExportTest, ASingleDocumentRunExportsItsViewsAndSavesNoCopy)
{
    const DebugModes::ScopedDebugMode on(DebugModes::Quorvane_TestBPDFE);
    const SampleHouse house = openSampleHouse();
    edit([&] { document().getElement<DBView>(house.sitePlan)->setFact(viewExcludedFromExport, true); });
    dialogs.chooseFile(out.path().asAString());
    command(Cmd::TestBPDFEAllViews);
    finishBackgroundExports();

    const Arr<std::string> written = namesIn(out.path());
    ASSERT_THAT(written, ElementsAre(testing::EndsWith(".pdf")));
    // exportableViews skips schedules but still counts the excluded site plan, hence one page
    // fewer.
    EXPECT_EQ(pdfPages(out / FilePath(written.front())), exportableViews(document()) - 1);

    WarningLog warnings;
    // init ties the run to this document. Once it is closed, doExport has to notice and warn
    // instead of using it.
    TestBPDFE::init(&document(), out.path().asAString());
    TalvoApplication::get().closeAllDocuments();
    TestBPDFE::doExport();
    EXPECT_THAT(warnings.take(), ElementsAre(HasSubstr("has been closed")));
}

TEST_F(BackgroundPdfExportTest, WithTheSwitchOffTheCommandsAskForFoldersAndDoNothing)
{
    dialogs.chooseFile((tree / "projects").asAString()).chooseFile(out.path().asAString());
    command(Cmd::TestBPDFEAllViewsAllFiles);
    openSampleHouse();
    dialogs.chooseFile(out.path().asAString());
    command(Cmd::TestBPDFEAllViews);
    finishBackgroundExports();
    // Two folder questions from the all-files command and one from the single-document command
    // make 3.
    EXPECT_EQ(dialogs.shown().size(), 3U);
    EXPECT_THAT(namesIn(out.path()), IsEmpty());
    EXPECT_THAT(journal.text(), Not(HasSubstr("TestBPDFE")));
}

} // namespace
} // namespace tlv
