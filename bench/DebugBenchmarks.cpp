// The developers' commands that walk the whole model, and the validation of large solids: they must stay linear.

#include "Bedrock/Resources/CommandIds.h"
#include "Bench/Benchmarks.h"
#include "ShapeKit/GeometryChecks.h"
#include "ShellMFC/Application/Idle.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/DialogUtil.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "Stopwatch.h"
#include "TalvoDB/Analysis/AnalyticalModel.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBViewPlan.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"
#include "Workbench.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <numbers>

namespace tlv {
namespace {

using benchmark::State;

constexpr double kilobytesPerMegabyte = 1024.0;

double peakMegabytesSoFar()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kilobytesPerMegabyte;
}

/// Answers the message that names the file written.
class Unanswered {
public:
    Unanswered() : m_previous(DialogUtil::setOperator([](ADialog& dialog) { dialog.dismiss(); })) {}
    ~Unanswered() { DialogUtil::setOperator(m_previous); }

private:
    DialogOperator m_previous;
};

void runCommand(CoreId command)
{
    ManageEditing::instance().executeCommand(command);
    processIdle();
}

/// The element counts by category of the lattice, written to a CSV file.
void categoryStats(State& state, Workbench&)
{
    const Unanswered answers;
    for (auto _ : state)
        state.SetIterationTime(secondsFor([] { runCommand(Cmd::DebugCategoryStats); }));
}

/// Every element of the lattice dumped to a file; the file is written as it goes, so the peak does not grow.
void dumpAllElements(State& state, Workbench&)
{
    const Unanswered answers;
    const double before = peakMegabytesSoFar();
    for (auto _ : state)
        state.SetIterationTime(secondsFor([] { runCommand(Cmd::DebugDumpAllElements); }));
    state.counters["peak_growth_mb"] = peakMegabytesSoFar() - before;
}

/// An analytical model of every box selected, then swapped for the boxes.
void selectPhysical(State& state, Workbench& bench)
{
    ADocument& document = bench.document();
    for (auto _ : state) {
        Arr<ElementId> analytical;
        {
            Transaction adding(TransactionIdentity(), &document, "Analytical Models");
            for (const ElementId box : bench.lattice().boxes)
                analytical.push_back(document.add<AnalyticalModel>(box).getId());
            verify(adding.commit() == TransactionStatus::Committed, "the analytical models to be added");
        }
        ModScope& scope = *ModScopeUtil::getModScope(&document);
        scope.setSelectedElements(analytical);
        state.SetIterationTime(secondsFor([] { runCommand(Cmd::DebugSelectPhysical); }));
        verify(scope.size() == std::ssize(bench.lattice().boxes), "every box to be selected instead");
        scope.clearSelected();
        verify(document.getUndoMgr().undo(), "the analytical models to go");
        processIdle();
    }
}

/// A project with as many plan views as the argument says, all but its new 3D view deleted in one step.
void deleteAllViews(State& state, Workbench& bench)
{
    const auto count = static_cast<int>(state.range(0));
    TalvoApplication& application = TalvoApplication::get();
    for (auto _ : state) {
        ADocument* views = nullptr;
        ManageEditing::instance().runGuarded([&] {
            views = &application.createDocument(DocumentKind::Project, [count](ADocument& made) {
                const ElementId level = made.add<Level>("Level", 0.0).getId();
                for (int i = 0; i < count; ++i)
                    made.add<DBViewPlan>(AString::format("Plan %d", i), level);
            });
            ManageViewWindows::instance().openInitialViews(*views);
        });
        processIdle();
        state.SetIterationTime(secondsFor([] { runCommand(Cmd::DebugDeleteAllViews); }));
        verify(views->getAllDBViews().size() == 1, "only the new 3D view to stay");
        ManageEditing::instance().runGuarded([&] { application.closeDocument(*views); });
        bench.settle();
    }
}

/// A ball of `faces` small faces, quadrilaterals between its bands and triangles round its poles, looking out. It is
/// large enough for no edge to be short.
Geometry ballOfFaces(int faces)
{
    constexpr double radius = 20;
    const int slices = std::max(3, static_cast<int>(std::sqrt(faces / 2.0)));
    const int bands = std::max(2, faces / slices);
    const auto point = [&](int band, int slice) {
        const double polar = std::numbers::pi * band / bands;
        const double around = 2 * std::numbers::pi * (slice % slices) / slices;
        return XYZ(std::sin(polar) * std::cos(around), std::sin(polar) * std::sin(around), std::cos(polar)) * radius;
    };
    Geometry ball;
    for (int band = 0; band < bands; ++band) {
        for (int slice = 0; slice < slices; ++slice) {
            Loop loop{point(band, slice), point(band + 1, slice), point(band + 1, slice + 1), point(band, slice + 1)};
            if (band == 0)
                loop.erase(loop.begin());
            else if (band == bands - 1)
                loop.erase(loop.begin() + 1);
            ball.faces.push_back(Face{{std::move(loop)}});
        }
    }
    return ball;
}

/// The checks of Validate Geometry on a solid of as many faces as the argument says.
void validate(State& state)
{
    const Geometry ball = ballOfFaces(static_cast<int>(state.range(0)));
    GeomValidationOptions options;
    options.allowBorderlineIntersections = false;
    for (auto _ : state) {
        GeomValidationInfo info;
        bool valid = false;
        state.SetIterationTime(secondsFor([&] { valid = debugValidate(ball, options, &info); }));
        verify(valid, "the ball to be a sound solid");
    }
    state.counters["faces"] = static_cast<double>(ball.faces.size());
}

} // namespace

void registerDebugBenchmarks(Workbench& bench)
{
    for (const int count : {1'000, 10'000, 100'000}) {
        const auto onLattice = [&bench, count](void (*work)(State&, Workbench&)) {
            return [&bench, count, work](State& state) {
                bench.showLattice(count);
                work(state, bench);
            };
        };
        benchmark::RegisterBenchmark("categoryStats", onLattice(categoryStats))
            ->Arg(count)
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("dumpAllElements", onLattice(dumpAllElements))
            ->Arg(count)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("selectPhysical", onLattice(selectPhysical))
            ->Arg(count)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("validate", validate)
        ->Arg(1'000)
        ->Arg(10'000)
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("deleteAllViews", [&bench](State& state) { deleteAllViews(state, bench); })
        ->Arg(100)
        ->Arg(1'000)
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace tlv
