// The batch tests: retrieving the lattice, and loading and saving a folder of families.

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bench/Benchmarks.h"
#include "Samples/BatchFixtures.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Printing/PDFExport.h"
#include "Stopwatch.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/ModelFile.h"
#include "StoreDB/RegenAll.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/BatchSupport.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoUI/Handlers/System/BatchTests/BatchFileUtils.h"
#include "TalvoUI/Handlers/System/BatchTests/FamilyTests.h"
#include "Workbench.h"

#include <benchmark/benchmark.h>

namespace tlv {
namespace {

using benchmark::State;

// Registers three benchmarks whose times are measured by hand, so that preparing files, settling
// the bench and cleaning up stay out of them. Retrieval and PDF export run on lattices of three
// sizes, each shown before its run begins; the family test ignores the workbench and takes its
// argument as a number of files. Models and families are written under the configuration
// directory, with the count in their names, so that sizes do not overwrite each other.
constexpr double bytesPerMegabyte = 1024.0 * 1024.0;

/// Opens the lattice's file unattended, regenerates everything and opens every view, as the retrieval tester does.
void retrieval(State& state, Workbench& bench)
{
    const FilePath path =
        AutoName::configDirectory() / AString::format("retrieved-%d.tlx", bench.lattice().boxes.size());
    // Saved once, before the loop, so each iteration opens the same file and the saving is not
    // timed.
    verify(saveModel(bench.document(), path).has_value(), "a file to retrieve");
    for (auto _ : state) {
        state.SetIterationTime(secondsFor([&] {
            ManageEditing::instance().runGuarded([&] {
                // Declared inside the timed lambda, so letting go of the opened document at the
                // end of the scope counts towards the time.
                ProjectRef project;
                project.acceptToOwn(ManageDocOpen::specialOpenDocumentFile(
                    DocTemplateSpec(DocumentKind::Project), {}, path.asAString(), true, false, UnitSystem::Metric));
                verify(project.isValidProject(), "the lattice to open");
                TrustedRegenAllCommon::regenAllCommon(project, RegenAllOptions());
                openAllViews(project.get());
            });
        }));
        bench.settle();
    }
}

/// A folder of `count` family files, in folders of ten.
FilePath familyFolder(int count)
{
    const FilePath folder = AutoName::configDirectory() / AString::format("families-%d", count);
    for (int index = 0; index < count; ++index) {
        // Integer division picks the group: index 23 gives "group 2/Family 23.tqf".
        const FilePath path = folder / FilePath(AString::format("group %d/Family %d.tqf", index / 10, index));
        // Files left by an earlier call with the same count are reused, so a change to how
        // families are built shows only once the old folder is gone.
        if (FileUtil::fileExists(path))
            continue;
        FileUtil::createDirectory(path.directory());
        TalvoApplication& application = TalvoApplication::get();
        ADocument& family = application.createDocument(DocumentKind::Family, [index](ADocument& document) {
            // One dimension grows with the index, 623 for index 23, so the families are not all
            // alike.
            buildFamilyFile(document, {CAT_Furniture, FamilyForm::Table, "Type", 600.0 + index, 600, 740});
        });
        verify(saveModel(family, path).has_value(), "a family file");
        // Closed at once, so the families built here are never open together.
        application.closeDocument(family);
    }
    return folder;
}

void familyLoadSave(State& state, Workbench&)
{
    const int count = static_cast<int>(state.range(0));
    const AString root = familyFolder(count).asAString();
    // Taken after the folder is filled, so memory used in building the families is not in the
    // difference.
    const std::size_t before = residentMemoryBytes();
    for (auto _ : state) {
        state.SetIterationTime(
            secondsFor([&] { testLoadSaveFamilies({.save = true, .units = UnitSystem::Metric, .root = root}); }));
        // Clears this folder between iterations, outside the timed part, so nothing in it carries
        // over to the next one.
        FileUtil::remove(AutoName::journalDirectory() / "fam_save_0001");
    }
    // The cast comes before the subtraction: unsigned values would wrap if memory had shrunk,
    // while a fall from 300 to 290 MB gives -10 here. The figure spans all iterations together.
    state.counters["mem_delta_mb"] = (static_cast<double>(residentMemoryBytes()) - before) / bytesPerMegabyte;
}

/// Every view of the lattice into one PDF in the background, until the file is there. `main_share` is the part of
/// that spent on the main thread, making the drawings, before the worker writes them.
void pdfExport(State& state, Workbench& bench)
{
    ADocument& document = bench.document();
    PDFExportOptions options;
    options.setFileName(AString::format("lattice-%d", bench.lattice().boxes.size()));
    options.setExportInBackground(true);
    const AString folder = AutoName::configDirectory().asAString();
    double mainThread = 0;
    double whole = 0;
    for (auto _ : state) {
        // Started before the export and read after the background work has finished, so the main
        // thread's part lies within the whole.
        const Stopwatch watch;
        mainThread += secondsFor([&] {
            verify(exportPDFSnapshot(&document, folder, document.getAllDBViews(), options), "the export to start");
        });
        finishBackgroundExports();
        const double seconds = watch.seconds();
        whole += seconds;
        state.SetIterationTime(seconds);
    }
    // A ratio of sums over all iterations: 0.6 s of 2.0 s gives 0.3.
    state.counters["main_share"] = whole > 0 ? mainThread / whole : 0;
}

} // namespace

void registerBatchBenchmarks(Workbench& bench)
{
    // The registered lambdas keep a reference to the bench and run later, so it must outlive the
    // benchmark run; the function and count are copied.
    const auto onLattice = [&bench](const char* name, void (*run)(State&, Workbench&)) {
        for (const int count : {1'000, 10'000, 100'000}) {
            benchmark::RegisterBenchmark(name,
                                         [&bench, run, count](State& state) {
                                             // Runs before the benchmark's own loop, so building
                                             // the lattice is not timed.
                                             bench.showLattice(count);
                                             run(state, bench);
                                         })
                ->Arg(count)
                ->Iterations(2)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    };
    onLattice("retrieval", retrieval);
    onLattice("pdfExport", pdfExport);
    // Here the argument is the number of families, which the function reads back with range(0).
    benchmark::RegisterBenchmark("familyLoadSave", [&bench](State& state) { familyLoadSave(state, bench); })
        ->Arg(20)
        ->Arg(200)
        ->Iterations(2)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace tlv
