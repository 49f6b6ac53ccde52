#include "Benchmarks.h"

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Options/Options.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/View/GScene.h"
#include "ShellMFC/Animation/SolarStudySimulator.h"
#include "ShellMFC/Animation/ViewerAnimator.h"
#include "ShellMFC/Canvas/EditModeFollower.h"
#include "ShellMFC/Dialogs/ADialogBar.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "Stopwatch.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/ManageDocSave.h"
#include "StoreDB/ModelFile.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Controls/ViewRegionControl.h"
#include "TalvoDB/DesignOptions/DesignOption.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Document/ADocumentExchange.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoDB/Document/PrintExportEvents.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/ExternalData/GxpExchangeOptions.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoDB/Filters/SFilterEditModeMgr.h"
#include "TalvoDB/Filters/SelectionFilterElement.h"
#include "TalvoDB/Links/LinkedModels.h"
#include "TalvoDB/Links/TlxLinkInstance.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoDB/Move/MoveHelper.h"
#include "TalvoDB/Resources/ExternalResourceServiceUtils.h"
#include "TalvoDB/Resources/IExternalResourceServer.h"
#include "TalvoDB/Resources/KeynoteSettings.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Sun/SiteLocation.h"
#include "TalvoDB/Sun/ViewSunStudy.h"
#include "TalvoDB/Transactions/Regeneration.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Updaters/UpdaterRegistry.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/DBView3d.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoDB/Views/Displacement.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoDB/Views/Viewport.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TalvoHost/Files/DatabaseExport.h"
#include "TalvoHost/Palette/PropertiesPalette.h"
#include "TalvoUI/Editors/DebugUI/DebugEditor.h"
#include "TalvoUI/Editors/SunStudy/SunPathEditors.h"
#include "TalvoUI/Editors/ViewUI/PanViewEditor.h"
#include "TalvoUI/Editors/ViewUI/ViewRegionEditor.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"
#include "TalvoUI/ModScope/SelectionChangedEventArgs.h"
#include "Workbench.h"

#include <QImage>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <random>

namespace tlv {
namespace {

using benchmark::State;

constexpr double millisecondsPerSecond = 1e3;
constexpr double microsecondsPerSecond = 1e6;

ManageEditing& editing()
{
    return ManageEditing::instance();
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// How many of the lattice's boxes the window would draw. Asking brings its scene up to date.
std::ptrdiff_t boxesShownIn(const CanvasInterface& window, const Lattice& lattice)
{
    const GScene& scene = window.getGView()->scene();
    return std::ranges::count_if(lattice.boxes, [&](ElementId box) { return scene.find(box) != nullptr; });
}

bool showsAllBoxes(const Lattice& lattice)
{
    return boxesShownIn(*CanvasInterface::getActiveCanvasInterface(), lattice) == std::ssize(lattice.boxes);
}

/// What an action leaves to be done before the next frame can be painted.
void catchUp()
{
    processIdle();
    CanvasInterface::getActiveCanvasInterface()->getGView()->scene().entries();
}

void selectEverything(Workbench& bench)
{
    bench.dragWindowAroundEverything();
    processIdle();
    verify(bench.selection().size() == std::ssize(bench.lattice().boxes), "every box to be selected");
}

/// Times `input` up to the selection event. The menus and the palette follow after that, in `idle_ms`.
template <class Input>
void timeSelectionChange(State& state, Input input)
{
    const Stopwatch watch;
    std::optional<double> atEvent;
    const Connection listening =
        observe<const SelectionChangedEventArgs>([&](const auto&) { atEvent = watch.seconds(); });
    input();
    processIdle();
    const double atEnd = watch.seconds();

    verify(atEvent.has_value(), "a selection event");
    state.SetIterationTime(*atEvent);
    state.counters["idle_ms"].flags = benchmark::Counter::kAvgIterations;
    state.counters["idle_ms"].value += (atEnd - *atEvent) * millisecondsPerSecond;
}

PaletteRow offsetRow()
{
    const AString name = AString::loadString(ResourceId("IDS_PARAM_BASE_OFFSET"));
    const PaletteRow* row = PropertiesPalette::instance()->contents().findRow(name);
    verify(row, "the palette to show the offset");
    return *row;
}

FilePath scratchModel(const char* name, const Workbench& bench)
{
    return AutoName::configDirectory() / AString::format("%hs-%d.tlx", name, bench.lattice().boxes.size());
}

void hover(State& state, Workbench& bench)
{
    constexpr double viewWidth = 60;
    bench.zoomToWidth(viewWidth);

    std::mt19937 random(1);
    Arr<double> times;
    std::size_t hits = 0;
    for (auto _ : state) {
        const ScreenPoint pixel{int(random() % Workbench::width), int(random() % Workbench::height)};
        ElementId found;
        times.push_back(secondsFor([&] {
            bench.moveMouse(pixel);
            processIdle();
            found = bench.preHighlighted();
        }));
        state.SetIterationTime(times.back());
        hits += found.isValid();
    }
    verify(hits > times.size() / 4, "the cursor to find boxes");

    std::ranges::sort(times);
    state.counters["p50_us"] = times[times.size() / 2] * microsecondsPerSecond;
    state.counters["p99_us"] = times[times.size() * 99 / 100] * microsecondsPerSecond;
    state.counters["hits"] = static_cast<double>(hits);
}

void boxSelect(State& state, Workbench& bench)
{
    for (auto _ : state) {
        timeSelectionChange(state, [&] { bench.dragWindowAroundEverything(); });
        verify(bench.selection().size() == std::ssize(bench.lattice().boxes), "every box to be selected");
        bench.pressEscape();
        processIdle();
    }
}

void clear(State& state, Workbench& bench)
{
    for (auto _ : state) {
        selectEverything(bench);
        timeSelectionChange(state, [&] { bench.pressEscape(); });
        verify(bench.selection().isEmpty(), "nothing to be selected");
    }
}

void frame(State& state, Workbench& bench)
{
    // The canvas keeps the picture of the scene until the camera moves.
    int step = 1;
    for (auto _ : state) {
        const QImage before = bench.picture();
        state.SetIterationTime(secondsFor([&] {
            bench.canvas().panViewByScreenCoords({}, {step, 0});
            bench.paint();
        }));
        verify(bench.picture() != before, "a new picture");
        step = -step;
    }
    state.counters["peak_mb"] = peakMegabytes();
}

/// The lattice's view travels a short walkthrough, a pixel a frame, as the animation bar plays it.
void walkthroughFrame(State& state, Workbench& bench)
{
    ADocument& document = bench.document();
    DBView& view = *bench.canvas().getDBView();
    Transaction walking(TransactionIdentity(), &document, "Walk");
    view.setFact(viewIsWalkthrough, true);
    const Camera camera = view.getCurrentCamera();
    const XYZ step = camera.frame().xAxis * bench.canvas().getGView().pixelSize();
    WalkthroughPath path;
    for (int point = 0; point < 3; ++point) {
        path.keyPoints.push_back(camera.eye + step * point);
        path.lookDirections.push_back(camera.target - camera.eye);
    }
    path.frameCount = 3;
    auto& viewer = *kindCast<Viewer3d>(view.getViewer());
    viewer.setWalkthroughPath(path);
    const Owner<ViewerAnimator> animator = ViewerAnimator::create(document, viewer.getId());
    verify(animator != nullptr, "the view to be a walkthrough");
    bench.paint();

    for (auto _ : state) {
        const QImage before = bench.picture();
        state.SetIterationTime(secondsFor([&] {
            animator->setActiveFrame(animator->getFrameAtDelta(1), {});
            bench.paint();
        }));
        verify(bench.picture() != before, "a new picture");
    }
    walking.rollBack();
}

/// The lattice's view on a sheet of its own, in one undo step: whole, or cropped to its middle.
struct LatticeOnSheet {
    ElementId sheet, viewport;

    enum class Crop { None, Middle };
    static LatticeOnSheet place(Workbench& bench, Crop crop)
    {
        ADocument& document = bench.document();
        const DBView& lattice = *bench.canvas().getDBView();
        Transaction placing(TransactionIdentity(), &document, "Place");
        if (crop == Crop::Middle) {
            Camera cropped = lattice.getCamera();
            const double half = cropped.windowHeight / 4;
            const XYZ middle{cropped.windowCenter.u, cropped.windowCenter.v, 0};
            cropped.crop = Outline{middle - XYZ{half, half, 0}, middle + XYZ{half, half, 0}};
            document.getElement<DBView>(lattice.getId())->setCamera(cropped);
        }
        const ElementId type = document.add<ViewportAttributes>("Viewport", "Bench", false).getId();
        const auto& paper = document.add<DBViewSheet>("B1", "Lattice");
        const LatticeOnSheet placed{paper.getId(), document.add<Viewport>(type, paper, lattice, XYZ{}).getId()};
        placing.commit();
        return placed;
    }

    /// Takes the placing back, from the lattice's own window, as that closes the sheet's.
    static void takeBack(Workbench& bench)
    {
        bench.showView(bench.document(), bench.lattice().view);
        editing().runGuarded([&] { bench.document().getUndoMgr().undo(); });
        bench.settle();
    }
};

/// The lattice's view, cropped to its middle, stands on a sheet; its viewport is activated and the view panned to and
/// fro by a pixel, each step painted.
void activeViewportPan(State& state, Workbench& bench)
{
    ADocument& document = bench.document();
    const auto [sheet, viewport] = LatticeOnSheet::place(bench, LatticeOnSheet::Crop::Middle);
    bench.showView(document, sheet);
    verify(editing().activateViewport(&document, document.getElement<Viewport>(viewport)), "an active viewport");
    editing().runGuarded(
        [&] { editing().startDocEditor(&document, std::make_shared<PanViewEditor>(), Cmd::PanActiveView); });
    const ScreenPoint middle = bench.canvas().center();
    bench.pressLeft(middle);
    bench.paint();
    const GScene& onSheet = *document.getElement<DBView>(sheet)->getScene();
    const GRepPtr picture = onSheet.find(viewport)->rep;

    int step = 1;
    for (auto _ : state) {
        const QImage before = bench.picture();
        state.SetIterationTime(secondsFor([&] {
            bench.moveHeld({middle.x + step, middle.y});
            bench.paint();
        }));
        verify(bench.picture() != before, "a new picture");
        step = -step;
    }
    verify(onSheet.find(viewport)->rep == picture, "the sheet to keep the viewport's picture while the view slides");
    bench.pressEscape();
    bench.settle();
    editing().deactivateViewport(bench.canvas());
    LatticeOnSheet::takeBack(bench);
}

/// The whole lattice on a sheet, whose window pans by a pixel, each step painted. Counter `open_ms`: the sheet's
/// window opened and first painted.
void sheetFrame(State& state, Workbench& bench)
{
    const ElementId sheet = LatticeOnSheet::place(bench, LatticeOnSheet::Crop::None).sheet;
    const double opening = secondsFor([&] {
        bench.showView(bench.document(), sheet);
        bench.paint();
    });
    frame(state, bench);
    state.counters["open_ms"] = opening * millisecondsPerSecond;
    LatticeOnSheet::takeBack(bench);
}

/// With the whole lattice on a sheet, the top box of the last stack sinks by a foot, and the sheet is painted after
/// the change and after its undo.
void sheetEditRepaint(State& state, Workbench& bench)
{
    ADocument& document = bench.document();
    const ElementId sheet = LatticeOnSheet::place(bench, LatticeOnSheet::Crop::None).sheet;
    bench.showView(document, sheet);
    bench.paint();
    const QImage original = bench.picture();
    auto& box = *document.getElement<FamilyInstance>(bench.lattice().boxes.back());
    const double top = box.getBaseOffset();
    for (auto _ : state) {
        double seconds = secondsFor([&] {
            Transaction sinking(TransactionIdentity(), &document, "Sink");
            box.setBaseOffset(top - 1);
            sinking.commit();
            catchUp();
            bench.paint();
        });
        verify(bench.picture() != original, "the box to sink on the sheet");
        seconds += secondsFor([&] {
            editing().executeCommand(Cmd::EditUndo);
            catchUp();
            bench.paint();
        });
        verify(bench.picture() == original && box.getBaseOffset() == top, "the box to come back");
        state.SetIterationTime(seconds);
    }
    LatticeOnSheet::takeBack(bench);
}

void editUndo(State& state, Workbench& bench)
{
    const ElementId box = bench.lattice().boxes.back();
    const auto top = [&] { return bench.canvas().getGView().scene().find(box)->outline().max.z; };
    const double original = top();
    for (auto _ : state) {
        bench.selection().setSelected(box);
        processIdle();
        const PaletteRow offset = offsetRow();

        const Stopwatch watch;
        PropertiesPalette::instance()->enter(offset, "20 m");
        catchUp();
        const double edited = top();
        editing().executeCommand(Cmd::EditUndo);
        catchUp();
        state.SetIterationTime(watch.seconds());
        verify(edited > original && top() == original, "the box to rise and come back");
    }
}

/// `editUndo` with the picture painted after each step. The top box of the last stack sinks by a foot, within the
/// bounds of the scene, so that only where it was and where it is now is drawn again.
void editRepaint(State& state, Workbench& bench)
{
    const ElementId box = bench.lattice().boxes.back();
    bench.paint();
    const QImage original = bench.picture();
    state.counters["paint_ms"].flags = benchmark::Counter::kAvgIterations;
    const auto paint = [&] {
        const double seconds = secondsFor([&] { bench.paint(); });
        state.counters["paint_ms"].value += seconds * millisecondsPerSecond;
        return seconds;
    };
    for (auto _ : state) {
        bench.selection().setSelected(box);
        processIdle();
        bench.paint();
        const QImage selected = bench.picture();
        const PaletteRow offset = offsetRow();
        double seconds = secondsFor([&] {
            PropertiesPalette::instance()->enter(offset, "8 m");
            catchUp();
        });
        seconds += paint();
        verify(bench.picture() != selected, "the box to sink");
        // Undo takes the box out of the selection.
        seconds += secondsFor([&] {
            editing().executeCommand(Cmd::EditUndo);
            catchUp();
        });
        seconds += paint();
        verify(bench.picture() == original, "the box to come back");
        state.SetIterationTime(seconds);
    }
}

/// A box pasted in place, and the edit mode of the paste started, which has the rest of the model faint, and ended:
/// each up to what the painter asks of the mode, as it does before it paints.
void editModeStartEnd(State& state, Workbench& bench)
{
    EditModeFollower follower(bench.document(), bench.canvas().getGView().scene());
    const auto caughtUp = [&] {
        catchUp();
        return follower.takeNews();
    };
    caughtUp();
    const ElementId box = bench.lattice().boxes.back();
    const std::size_t undoSteps = bench.document().getUndoMgr().undoCount();
    for (auto _ : state) {
        bench.selection().setSelected(box);
        processIdle();
        for (const CoreId command : {Cmd::Copy, Cmd::PasteInSamePlace}) {
            editing().executeCommand(command);
            caughtUp();
        }
        EditModeAppearance started, ended;
        state.SetIterationTime(secondsFor([&] {
            editing().executeCommand(Cmd::StartPasteEditMode);
            started = caughtUp();
            editing().executeCommand(Cmd::FinishPasteEditMode);
            ended = caughtUp();
        }));
        verify(started.isComplete && started.others == EditModeAppearance::Others::Faint && ended.isComplete &&
                   ended.others == EditModeAppearance::Others::Ordinary,
               "the mode to start with the rest faint, and to end");
        if (bench.document().getPasteModeState() != PasteModeState::None)
            editing().executeCommand(Cmd::FinishPaste);
        editing().runGuarded(
            [&] { bench.document().getUndoMgr().undo(int(bench.document().getUndoMgr().undoCount() - undoSteps)); });
        catchUp();
    }
}

/// Whether the painter draws the element faint after it takes `news` in.
bool drawnFaint(const EditModeAppearance& news, ElementId id)
{
    if (contains(news.faint, id))
        return true;
    if (contains(news.ordinary, id) || contains(news.overridden, id))
        return false;
    return news.others == EditModeAppearance::Others::Faint;
}

/// Times the start and the end of what sets `standsOut` apart, each up to what the painter asks of the marks before it
/// paints: the start leaves `standsOut` as it is and `standsBack` faint, the end leaves everything as it was.
template <class Start, class End>
void timeStartAndEnd(State& state, Workbench& bench, ElementId standsOut, ElementId standsBack, Start start, End end)
{
    EditModeFollower follower(bench.document(), bench.canvas().getGView().scene());
    const auto caughtUp = [&] {
        catchUp();
        return follower.takeNews(bench.canvas().getActiveViewport());
    };
    caughtUp();
    // What is made once, on first use, as the index of worksets, is left out.
    start();
    caughtUp();
    end();
    caughtUp();
    for (auto _ : state) {
        EditModeAppearance started, ended;
        state.SetIterationTime(secondsFor([&] {
            start();
            started = caughtUp();
            end();
            ended = caughtUp();
        }));
        const bool apart =
            !drawnFaint(started, standsOut) && (!standsBack.isValid() || drawnFaint(started, standsBack));
        verify(started.isComplete && apart && ended.isComplete && !drawnFaint(ended, standsBack),
               "the rest to turn faint, and back");
    }
}

/// The top box of the last stack in the primary option of a set, whose editing is started and ended.
void designOptionStartEnd(State& state, Workbench& bench)
{
    ADocument& document = bench.document();
    const std::size_t undoSteps = document.getUndoMgr().undoCount();
    ElementId option;
    {
        Transaction adding(TransactionIdentity(), &document, "Options");
        const ElementId set = document.add<DesignOptionSet>("Bench").getId();
        option = document.add<DesignOption>("Primary", set).getId();
        document.add<DesignOption>("Secondary", set);
        document.getElement(bench.lattice().boxes.back())->setDesignOptionId(option);
        adding.commit();
    }
    DesignOptionMgr& options = DesignOptionMgr::of(document);
    const Arr<ElementId>& boxes = bench.lattice().boxes;
    timeStartAndEnd(
        state, bench, boxes.back(), boxes.front(), [&] { options.onStartOptionEdit(option); },
        [&] { options.onStartOptionEdit({}); });
    editing().runGuarded([&] { document.getUndoMgr().undo(int(document.getUndoMgr().undoCount() - undoSteps)); });
    bench.settle();
}

/// In a workshared lattice whose top box of the last stack is in a workset of its own, the active one, the other
/// worksets are drawn grey and then again as they are.
void greyWorksets(State& state, Workbench& bench)
{
    ADocument& document = bench.document();
    const std::size_t undoSteps = document.getUndoMgr().undoCount();
    document.setFact(worksharingEnabled, true);
    Worksets& worksets = document.service<Worksets>();
    {
        Transaction moving(TransactionIdentity(), &document, "Workset");
        // The first workset made is the default one, which holds everything.
        const PartitionId everything = worksets.create("Lattice");
        worksets.setActive(worksets.create("Bench"));
        worksets.moveElementsOutOfPartition(everything, {bench.lattice().boxes.back()});
        moving.commit();
    }
    const auto toggle = [] { editing().executeCommand(Cmd::GrayInactiveWorksets); };
    timeStartAndEnd(state, bench, bench.lattice().boxes.back(), bench.lattice().boxes.front(), toggle, toggle);
    editing().runGuarded([&] { document.getUndoMgr().undo(int(document.getUndoMgr().undoCount() - undoSteps)); });
    document.setFact(worksharingEnabled, false);
    bench.settle();
}

/// The lattice's view on a sheet, whose viewport is activated, which has the rest of the sheet faint, and deactivated.
void viewportActivation(State& state, Workbench& bench)
{
    ADocument& document = bench.document();
    const auto [sheet, viewport] = LatticeOnSheet::place(bench, LatticeOnSheet::Crop::None);
    bench.showView(document, sheet);
    bench.paint();
    timeStartAndEnd(
        state, bench, viewport, {},
        [&] {
            verify(editing().activateViewport(&document, document.getElement<Viewport>(viewport)),
                   "an active viewport");
        },
        [&] { editing().deactivateViewport(bench.canvas()); });
    LatticeOnSheet::takeBack(bench);
}

/// The saved-selection mode on a filter of one box: another box added to it and taken out again, each as the tools
/// do it, with the picture painted.
void savedSelectionPick(State& state, Workbench& bench)
{
    ADocument& document = bench.document();
    const Arr<ElementId>& boxes = bench.lattice().boxes;
    ElementId filterId;
    editing().runGuarded([&] {
        Transaction saving(TransactionIdentity(), &document, "Save");
        filterId = document.add<SelectionFilterElement>("Bench", Set<ElementId>{boxes.front()}).getId();
        verify(SFilterEditModeMgr::startEditing(&document, {filterId}, Cmd::AddToSFilter) == Err::Success,
               "the mode to start");
        saving.commit();
    });
    catchUp();
    bench.paint();
    const auto change = [&](void (SelectionFilterElement::*how)(const Set<ElementId>&)) {
        Transaction picking(TransactionIdentity(), &document, "Pick");
        (document.getElement<SelectionFilterElement>(filterId)->*how)({boxes.back()});
        picking.commit();
        catchUp();
        bench.paint();
    };
    const QImage before = bench.picture();
    for (auto _ : state) {
        double seconds = secondsFor([&] { change(&SelectionFilterElement::addSet); });
        verify(bench.picture() != before, "the box to stand out");
        seconds += secondsFor([&] { change(&SelectionFilterElement::removeSet); });
        verify(bench.picture() == before, "the box to stand back");
        state.SetIterationTime(seconds);
    }
    editing().runGuarded([&] { verify(SFilterEditModeMgr::cancelEditing(&document) == Err::Success, "an end"); });
    editing().runGuarded([&] {
        Transaction tidying(TransactionIdentity(), &document, "Tidy");
        document.deleteElementAndChildren(filterId);
        tidying.commit();
    });
    bench.settle();
}

/// The same with a test updater watching the structural framing: its trigger sees each change, not the model.
void editUndoUpdated(State& state, Workbench& bench)
{
    static int nextUpdater = 0;
    Owner<IUpdater> updater = std::make_unique<TestUpdater>(nextUpdater++, 0);
    const UpdaterId id = updater->getUpdaterId_();
    const ElementCategoryFilter framing(CAT_StructuralFraming);
    const ChangeType anyChange = Element::getChangeTypeAny();
    verify(UpdaterRegistry::registerUpdater(updater, &bench.document()) &&
               UpdaterRegistry::addTrigger(id, &bench.document(), &framing, &anyChange),
           "a test updater");
    editUndo(state, bench);
}

void paletteAll(State& state, Workbench& bench)
{
    selectEverything(bench);
    Arr<ElementId> everything;
    bench.selection().getAllPickedElements(&everything);

    PropertiesPalette& palette = *PropertiesPalette::instance();
    const auto show = [&](const Arr<ElementId>& elements) {
        palette.displayElementProperties(&bench.document(), elements);
        palette.updatePropertiesPalette();
        palette.contents();
    };
    for (auto _ : state) {
        show({});
        processIdle();
        state.SetIterationTime(secondsFor([&] { show(everything); }));
        verify(offsetRow().varies(), "the palette to show that the offsets vary");
    }
}

/// Every menu of the menu bar filled with everything selected, as each is when it opens.
void menusAll(State& state, Workbench& bench)
{
    const int unselected = bench.fillMenus();
    selectEverything(bench);
    for (auto _ : state) {
        int enabled = 0;
        state.SetIterationTime(secondsFor([&] { enabled = bench.fillMenus(); }));
        verify(enabled > unselected, "the selection to enable commands");
    }
    bench.pressEscape();
    processIdle();
}

void deleteAll(State& state, Workbench& bench)
{
    for (auto _ : state) {
        selectEverything(bench);
        state.SetIterationTime(secondsFor([] {
            editing().executeCommand(Cmd::Delete);
            catchUp();
        }));
        verify(boxesShownIn(*CanvasInterface::getActiveCanvasInterface(), bench.lattice()) == 0, "every box to go");

        state.counters["undo_ms"].flags = benchmark::Counter::kAvgIterations;
        state.counters["undo_ms"].value += millisecondsPerSecond * secondsFor([] {
                                               editing().executeCommand(Cmd::EditUndo);
                                               catchUp();
                                           });
        verify(showsAllBoxes(bench.lattice()), "every box to come back");
    }
}

void pasteAll(State& state, Workbench& bench)
{
    for (auto _ : state) {
        selectEverything(bench);
        const std::size_t before = bench.document().elements().size();
        double seconds = 0;
        for (const auto& [command, counter] :
             {std::pair{Cmd::Copy, "copy_ms"}, {Cmd::PasteInSamePlace, "paste_ms"}, {Cmd::FinishPaste, "finish_ms"}}) {
            const double step = secondsFor([command] {
                editing().executeCommand(command);
                catchUp();
            });
            state.counters[counter].flags = benchmark::Counter::kAvgIterations;
            state.counters[counter].value += step * millisecondsPerSecond;
            seconds += step;
        }
        state.SetIterationTime(seconds);
        verify(bench.document().elements().size() > before, "the copies to stay");
        editing().executeCommand(Cmd::EditUndo);
        catchUp();
    }
}

void save(State& state, Workbench& bench)
{
    const FilePath path = scratchModel("saved", bench);
    for (auto _ : state) {
        state.SetIterationTime(secondsFor([&] {
            editing().runGuarded([&] { ManageDocSave::doSaveDocumentFile(bench.document(), path); });
            catchUp();
        }));
        const Stored<ModelFile> file = ModelFile::read(path);
        verify(file && file->model == ModelFile::of(bench.document())->model, "the file to hold the model");
    }
}

void open(State& state, Workbench& bench)
{
    const FilePath path = scratchModel("opened", bench);
    verify(saveModel(bench.document(), path).has_value(), "a file to open");
    for (auto _ : state) {
        state.SetIterationTime(secondsFor([&] {
            editing().runGuarded([&] { ManageDocOpen::standardOpenDocumentFile(ModelPath(path)); });
            catchUp();
        }));
        ADocument& opened = *editing().getActiveDocument();
        verify(&opened != &bench.document() && showsAllBoxes(bench.lattice()), "a second document with every box");
        editing().runGuarded([&] { TalvoApplication::get().closeDocument(opened); });
        bench.settle();
    }
}

/// A single-day study of the lattice's view, with its shadows and its sun path, made once for each lattice.
SunAndShadowSettings& sunStudyOf(Workbench& bench)
{
    ADocument& document = bench.document();
    DBView& view = *bench.canvas().getDBView();
    if (SunAndShadowSettings* study = ViewSunStudy::currentStudy(view))
        return *study;
    editing().runGuarded([&] {
        Transaction transaction(TransactionIdentity(), &document, "Sun Study");
        document.add<SiteLocation>(48.2, 16.37, "Europe/Vienna");
        auto& study = document.add<SunAndShadowSettings>("Summer Day", SunAndShadowType::SingleDay);
        const SunClock clock = study.getClock();
        study.setStartDateAndTime(clock.compose(2024, 6, 21, 8, 0, 0));
        study.setEndDateAndTime(clock.compose(2024, 6, 21, 18, 0, 0));
        study.setTimeInterval(SunStudyTimeInterval::FifteenMinutes);
        study.fitToModel();
        ViewSunStudy::useStudy(view, study.getId());
        ViewSunStudy::setCastShadows(view, true);
        ViewSunStudy::setShowSunPath(view, true);
        document.regenerate();
        transaction.commit();
    });
    bench.settle();
    SunAndShadowSettings* study = ViewSunStudy::currentStudy(view);
    verify(study && view.getScene()->sunlight().castsShadows, "a study that casts shadows");
    return *study;
}

ScreenPoint onScreen(Workbench& bench, const XYZ& point)
{
    const XYZ page = bench.canvas().getGView().localToPage(point);
    return {int(std::lround(page.x)), int(std::lround(page.y))};
}

/// One tick of the animation: the sun moves on, and the scene is painted anew without a change of the model.
void solarFrame(State& state, Workbench& bench)
{
    const SunAndShadowSettings& study = sunStudyOf(bench);
    const Viewer* viewer = bench.canvas().getDBView()->getViewer();
    SolarStudySimulator simulator(&bench.document(), viewer->getId());
    const std::size_t undoSteps = bench.document().getUndoMgr().undoCount();
    double frame = 1;
    for (auto _ : state) {
        frame = frame + 1 > study.getTotalFrames() ? 1 : frame + 1;
        const QImage before = bench.picture();
        state.SetIterationTime(secondsFor([&] {
            simulator.setSimulationActiveFrame(frame);
            bench.paint();
        }));
        verify(bench.picture() != before, "the shadows to move");
    }
    simulator.resetSimulationActiveFrame();
    verify(std::size_t(bench.document().getUndoMgr().undoCount()) == undoSteps, "no change of the model");
}

/// Drags a control of the study's sun path: each move is timed up to what it shows.
void sunPathDrag(State& state, Workbench& bench, int tag, bool paints)
{
    SunAndShadowSettings& study = sunStudyOf(bench);
    const SunTime noon = study.getClock().atTimeOfDay(study.getStartDateAndTime_(), 12, 0, 0);
    const ScreenPoint from = onScreen(bench, study.getSunCenter(noon - 2 * secondsPerHour));
    const ScreenPoint to = onScreen(bench, study.getSunCenter(noon + 2 * secondsPerHour));
    editing().runGuarded([&] {
        editing().startDocEditor(&bench.document(),
                                 std::make_shared<SunPathSingleDayEditor>(&bench.document(), study.getId(), tag), {});
    });
    bench.moveMouse(from);
    bool forth = true;
    for (auto _ : state) {
        state.SetIterationTime(secondsFor([&] {
            bench.moveMouse(forth ? to : from);
            if (paints)
                bench.paint();
        }));
        forth = !forth;
    }
    bench.pressEscape();
    bench.settle();
}

void sunDrag(State& state, Workbench& bench)
{
    sunPathDrag(state, bench, SunControlTag::startTime, false);
}

void sunFrameDrag(State& state, Workbench& bench)
{
    sunPathDrag(state, bench, SunControlTag::sun, true);
}

/// One mouse move while the up arrow of a displacement set of a thousand boxes is dragged. The set's graphics move
/// with it, and nothing but the set is regenerated.
void displaceDrag(State& state, Workbench& bench)
{
    constexpr std::ptrdiff_t setSize = 1000;
    constexpr int step = 40;
    ADocument& document = bench.document();
    const DBView& view = *bench.canvas().getDBView();
    const Arr<ElementId>& boxes = bench.lattice().boxes;
    const Set<ElementId> ids(boxes.begin(), boxes.begin() + std::min(setSize, std::ssize(boxes)));
    const std::size_t undoSteps = document.getUndoMgr().undoCount();
    ElementId set;
    editing().runGuarded([&] {
        Transaction transaction(TransactionIdentity(), &document, "Displace");
        set = DisplacementElement::create(&document, ids, {}, view, nullptr);
        document.regenerate();
        transaction.commit();
    });
    ModScopeUtil::getModScope(&document)->setSelected(set);
    processIdle();

    const auto helper = MoveHelper::createHelper(document.getElement(set));
    const std::optional<XYZ> arrow = helper ? helper->getHandlePosition(2) : std::nullopt;
    verify(arrow.has_value(), "an up arrow on the set");
    const ScreenPoint from = onScreen(bench, *arrow);
    bench.pressLeft(from);
    bench.moveHeld({from.x, from.y - step});
    processIdle();
    verify(DisplacementElement::getDisplacementInView(view, boxes.front()).z > 0, "the arrow to drag the set");
    bool up = true;
    for (auto _ : state) {
        state.SetIterationTime(secondsFor([&] {
            bench.moveHeld({from.x, from.y - (up ? 2 : 1) * step});
            catchUp();
        }));
        up = !up;
    }
    bench.releaseLeft({from.x, from.y - step});
    bench.settle();
    editing().runGuarded([&] { document.getUndoMgr().undo(int(document.getUndoMgr().undoCount() - undoSteps)); });
    bench.settle();
}

/// The lattice's view cropped to its middle and broken in two; the upper piece's offset grip is dragged to and fro,
/// the crop previewed at each move.
void regionDrag(State& state, Workbench& bench)
{
    ADocument& document = bench.document();
    DBView& view = *bench.canvas().getDBView();
    const Camera original = view.getCamera();
    const double half = original.windowHeight / 4;
    const XYZ middle{original.windowCenter.u, original.windowCenter.v, 0};
    {
        Transaction cropping(TransactionIdentity(), &document, "Crop");
        Camera cropped = original;
        cropped.crop = Outline{middle - XYZ{half, half, 0}, middle + XYZ{half, half, 0}};
        view.setCamera(cropped);
        verify(view.getCropRegionShapeManager().splitRegionHorizontally(0, 0.25, 0.75), "a crop in two regions");
        cropping.commit();
    }
    Viewer& viewer = *view.getViewer();
    const Trf frame = original.frame();
    const Pick offsetGrip(Arr<PickLevel>{{.elementId = viewer.getId(), .tags = {1, int(RegionGrip::Offset)}}});
    editing().runGuarded(
        [&] { editing().startDocEditor(&document, makeViewRegionEditor(&viewer, offsetGrip), Cmd::MoveCropRegion); });
    const ScreenPoint from = onScreen(bench, frame.transformPoint(middle + XYZ{0, half / 2, 0}));
    const ScreenPoint to = onScreen(bench, frame.transformPoint(middle + XYZ{half, half, 0}));
    bench.moveMouse(from);
    bool forth = true;
    for (auto _ : state) {
        state.SetIterationTime(secondsFor([&] { bench.moveMouse(forth ? to : from); }));
        forth = !forth;
    }
    bench.pressEscape();
    bench.settle();
    verify(viewer.getViewLayout().getRegion(1).offset.isZero(), "the preview to leave the crop as it was");
    Transaction uncropping(TransactionIdentity(), &document, "Uncrop");
    viewer.resetCropBox();
    view.setCamera(original);
    uncropping.commit();
}

/// The lattice shared through a file central by two copies, the bench's user's and another's, made once a size.
class SharedLattice {
public:
    explicit SharedLattice(int count)
    {
        const FilePath folder = AutoName::configDirectory() / AString::format("shared-%d", count);
        FileUtil::remove(folder);
        FileUtil::createDirectory(folder);
        getOptionsForWrite()->writeProfileString("Worksharing", "LocalFolder", folder.asAString());
        const CentralAddress central{(folder / "lattice.tlxc").native()};
        becomeUser(first);
        m_first = &TalvoApplication::get().createDocument(
            DocumentKind::Project, [&](ADocument& document) { m_boxes = buildLattice(document, count).boxes; });
        verify(WorksharingSession::makeWorkshared(*m_first, central), "a central of the lattice");
        becomeUser(second);
        m_second = WorksharingSession::openCentral(central).get();
        verify(m_second != nullptr, "a second copy of the lattice");
    }

    /// One box of the first copy, changed and committed.
    void changeOneBox()
    {
        becomeUser(first);
        Element& box = *m_first->getElement(m_boxes.back());
        Transaction transaction(TransactionIdentity(), m_first, ResourceId("Worksharing_FirstVersion"));
        box.move({0, 0, ++m_moves % 2 == 0 ? -1.0 : 1.0});
        verify(transaction.commit() == TransactionStatus::Committed, "the change to be borrowed and committed");
    }

    bool synchronizeFirst()
    {
        becomeUser(first);
        return WorksharingSession::of(*m_first)->synchronize({});
    }

    bool reloadSecond()
    {
        becomeUser(second);
        return WorksharingSession::of(*m_second)->reloadLatest();
    }

    bool copiesAgree() const
    {
        const auto placeOf = [this](const ADocument* document) {
            return document->getElement(m_boxes.back())->getLocation();
        };
        return placeOf(m_first) == placeOf(m_second);
    }

private:
    static constexpr const char* first = "bench";
    static constexpr const char* second = "other";

    static void becomeUser(const char* name) { getOptionsForWrite()->writeProfileString("General", "Username", name); }

    ADocument* m_first = nullptr;
    ADocument* m_second = nullptr;
    Arr<ElementId> m_boxes;
    int m_moves = 0;
};

SharedLattice& sharedLattice(const Workbench& bench)
{
    static Map<std::size_t, Owner<SharedLattice>> shared;
    Owner<SharedLattice>& made = shared[bench.lattice().boxes.size()];
    if (!made)
        made = std::make_unique<SharedLattice>(static_cast<int>(bench.lattice().boxes.size()));
    return *made;
}

void sync(State& state, Workbench& bench)
{
    SharedLattice& shared = sharedLattice(bench);
    for (auto _ : state) {
        shared.changeOneBox();
        bool sent = false;
        state.SetIterationTime(secondsFor([&] { sent = shared.synchronizeFirst(); }));
        verify(sent && shared.reloadSecond() && shared.copiesAgree(), "the change to reach the other copy");
    }
}

void reload(State& state, Workbench& bench)
{
    SharedLattice& shared = sharedLattice(bench);
    for (auto _ : state) {
        shared.changeOneBox();
        verify(shared.synchronizeFirst(), "the change to be sent");
        bool taken = false;
        state.SetIterationTime(secondsFor([&] { taken = shared.reloadSecond(); }));
        verify(taken && shared.copiesAgree(), "the other copy to take the change in");
    }
}

/// Keeps one box and what it depends on, and deletes the rest of the view, as the element debug editor does.
void deleteUnrelated(State& state, Workbench& bench)
{
    const auto action = [](DebugEditor::ElemDebugAction chosen) {
        return DumpIdDialog::actionName(static_cast<int>(chosen));
    };
    for (auto _ : state) {
        editing().executeCommand(Cmd::DebugEditor);
        catchUp();
        ADialogBar* bar = ADialogBar::find("Dialog_Talvo_DumpById");
        verify(bar && bar->operate("action", action(DebugEditor::ElemDebugAction::DeleteUnrelated)) &&
                   bar->operate("ids", AString::format("%d", bench.lattice().boxes.front().value())),
               "the debug editor's bar to take the box and the action");
        state.SetIterationTime(secondsFor([bar] {
            bar->operate("runAction");
            catchUp();
        }));
        verify(boxesShownIn(*CanvasInterface::getActiveCanvasInterface(), bench.lattice()) == 1, "one box to stay");
        editing().executeCommand(Cmd::EditUndo);
        catchUp();
        verify(showsAllBoxes(bench.lattice()), "every box to come back");
    }
}

/// The lattice's 3D view written to a Gxp XML file.
void exportView(State& state, Workbench& bench)
{
    const FilePath path = scratchModel("exported", bench).withExtension("gxpx");
    GxpXMLExportOptions options;
    options.setViewId(bench.lattice().view);
    const auto exportOnce = [&] {
        bool written = false;
        const double seconds = secondsFor([&] {
            written = ADocumentExchange::exportToGxpXML(bench.document(), path.directory().asAString(), path.fileName(),
                                                        options);
        });
        verify(written && FileUtil::fileExists(path), "the view to be exported");
        return seconds;
    };
    // As for an import below: the first export of a run grows the heap by the size of the model.
    exportOnce();
    for (auto _ : state)
        state.SetIterationTime(exportOnce());
}

/// That file brought into an empty project, a free shape for each box.
void importFile(State& state, Workbench& bench)
{
    const FilePath path = scratchModel("imported", bench).withExtension("gxpx");
    GxpXMLExportOptions exportOptions;
    exportOptions.setViewId(bench.lattice().view);
    verify(ADocumentExchange::exportToGxpXML(bench.document(), path.directory().asAString(), path.fileName(),
                                             exportOptions),
           "a file to import");
    GxpXMLImportOptions options;
    options.setCreationMode(GxpTalvoConsumerResultCreationMode::OneShapePerObject);
    // Times one import into a new project, which is closed after it.
    const auto importOnce = [&] {
        ADocument& target = TalvoApplication::get().createDocument();
        std::size_t imported = 0;
        const double seconds = secondsFor([&] {
            Transaction transaction(TransactionIdentity(), &target, "Import");
            imported = ADocumentExchange::import(target, path.asAString(), options).size();
            transaction.commit();
        });
        verify(imported >= bench.lattice().boxes.size(), "a shape for every box");
        editing().runGuarded([&] { TalvoApplication::get().closeDocument(target); });
        bench.settle();
        return seconds;
    };
    // The first import of a run grows the process's heap by the size of the model; later ones reuse that memory.
    importOnce();
    for (auto _ : state)
        state.SetIterationTime(importOnce());
}

/// The project written to a new SQLite database through ODBC: a row for each box and each type.
void odbcExport(State& state, Workbench& bench)
{
    const FilePath path = scratchModel("exported", bench).withExtension("db");
    const std::optional<AString> connection = DatabaseExport::sqliteFileConnection(path.asAString());
    verify(connection.has_value(), "a path that the driver takes");
    for (auto _ : state) {
        FileUtil::remove(path);
        Expected<DatabaseExport::Written, AString> written;
        state.SetIterationTime(
            secondsFor([&] { written = DatabaseExport::exportDocument(bench.document(), *connection); }));
        verify(written && static_cast<std::size_t>(written->rows) >= bench.lattice().boxes.size(),
               "a row for every box");
    }
}

/// Reads as many typed ids as the lattice has boxes into the elements that they name, as the debug editor does when
/// they are typed: the numbers, each looked up and tested for a duplicate.
void readTypedIds(State& state, Workbench& bench)
{
    AString text;
    for (const ElementId box : bench.lattice().boxes)
        text += AString::format("%d ", box.value());
    for (auto _ : state) {
        Arr<ElementId> found;
        bool read = false;
        state.SetIterationTime(
            secondsFor([&] { read = findTypedElements(bench.document(), TypedIdReader(text), &found); }));
        verify(read && found.size() == bench.lattice().boxes.size(), "every id to be read");
    }
}

/// Serves every keynote table at one version, so that a check finds each of them current.
class CurrentTables final : public IExternalResourceServer {
public:
    static constexpr GUIDvalue id{"5d2a7c10-9b3e-4f61-8a24-0c6e1b9f3d70"};

    GUIDvalue getServerId() const override { return id; }
    AString getName() const override { return "Bench tables"; }
    AString getVendorId() const override { return "Bench"; }
    AString getDescription() const override { return {}; }
    AString getInformationLink() const override { return {}; }
    bool supportsResourceType(const ExternalResourceType& type) const override
    {
        return type == BuiltInExternalResourceTypes::KeynoteTable;
    }
    Arr<AString> getResources(const ExternalResourceType&) const override { return {}; }
    void loadResource(const GUIDvalue&, const ExternalResourceReference&, const ExternalResourceLoadContext&,
                      ExternalResourceLoadContent& content) override
    {
        content.setVersion("1");
        content.setLoadStatus(ExternalResourceLoadStatus::Success);
    }
    AString getCurrentVersion(const ExternalResourceReference&) const override { return "1"; }
};

/// What Print asks of the resources before it prints: ten tables, each current, so that nothing is shown.
void printCheck(State& state, Workbench& bench)
{
    constexpr int tables = 10;
    ExternalResourceServiceUtils::addServer(std::make_shared<CurrentTables>());
    Transaction reading(TransactionIdentity(), &bench.document(), "Read tables");
    for (int table = 0; table < tables; ++table)
        bench.document().add<KeynoteSettings>().chooseTable(
            {CurrentTables::id, BuiltInExternalResourceTypes::KeynoteTable, AString::format("table%d.txt", table)});
    reading.commit();
    // The first check after the model was built pays once for the allocator sorting what the build freed, which a
    // print in use never meets; it is not the check's own cost.
    DocumentPrintingEventArgs(&bench.document(), {}).raise();
    for (auto _ : state) {
        DocumentPrintingEventArgs printing(&bench.document(), {});
        state.SetIterationTime(secondsFor([&] { printing.raise(); }));
        verify(!printing.isCancelled(), "the print to go on without a question");
    }
    ExternalResourceServiceUtils::removeServer(CurrentTables::id);
}

/// The lattice in a file of its own, and a host that links it once, at its origin, in a view like the lattice's.
struct LinkedLattice {
    FilePath lattice;
    FilePath host;
};

const LinkedLattice& linkedLattice(Workbench& bench)
{
    static Map<std::size_t, LinkedLattice> made;
    const std::size_t count = bench.lattice().boxes.size();
    if (const auto found = made.find(count); found != made.end())
        return found->second;

    const LinkedLattice files{scratchModel("linked", bench), scratchModel("host", bench)};
    verify(saveModel(bench.document(), files.lattice).has_value(), "the lattice's own file");
    const Camera camera = bench.canvas().getDBView()->getCamera();
    editing().runGuarded([&] {
        ADocument& host = TalvoApplication::get().createDocument(DocumentKind::Project, [&](ADocument& built) {
            const UnrecordedChangeScope building(built);
            built.add<Level>("Level 1", 0);
            auto& view = built.add<DBView3d>("Lattice");
            view.setCamera(camera);
            built.setActiveViewId(view.getId());
            auto& link = built.add<TlxLinkSymbol>(files.lattice.fileName());
            link.setResourceReference(ExternalResourceReference::forLocalFile(BuiltInExternalResourceTypes::TalvoLink,
                                                                              files.lattice.asAString()));
            built.add<TlxLinkInstance>(link, XYZ{});
        });
        verify(saveModel(host, files.host).has_value(), "the host's file");
        TalvoApplication::get().closeDocument(host);
    });
    bench.settle();
    return made.emplace(count, files).first->second;
}

ADocument& openHost(const LinkedLattice& files)
{
    editing().runGuarded([&] { ManageDocOpen::standardOpenDocumentFile(ModelPath(files.host)); });
    catchUp();
    return *editing().getActiveDocument();
}

void closeHost(Workbench& bench, ADocument& host)
{
    editing().runGuarded([&] { TalvoApplication::get().closeDocument(host); });
    bench.settle();
}

/// Whether the active window of `host` shows its one instance, with every box of the linked lattice inside it.
bool showsLinkedLattice(const ADocument& host, const LinkedLattice& files, const Lattice& lattice)
{
    const ADocument* linked = LinkedModels::get().find(files.lattice.asAString());
    const Arr<ElementId> instances = host.idsOf<TlxLinkInstance>();
    if (!linked || instances.size() != 1 ||
        !std::ranges::all_of(lattice.boxes, [&](ElementId box) { return linked->getElement(box) != nullptr; }))
        return false;
    const GSceneEntry* shown = CanvasInterface::getActiveCanvasInterface()->getGView()->scene().find(instances.front());
    const auto placeOf = [&](ElementId box) { return *linked->getElement(box)->getLocation(); };
    return shown && shown->outline().contains(placeOf(lattice.boxes.front())) &&
           shown->outline().contains(placeOf(lattice.boxes.back()));
}

/// The host opened: its file read, the linked lattice loaded, the window opened and its scene built.
void linkOpen(State& state, Workbench& bench)
{
    const LinkedLattice& files = linkedLattice(bench);
    for (auto _ : state) {
        ADocument* host = nullptr;
        state.SetIterationTime(secondsFor([&] { host = &openHost(files); }));
        verify(host != &bench.document() && showsLinkedLattice(*host, files, bench.lattice()),
               "a host that shows the linked lattice");
        closeHost(bench, *host);
        verify(!LinkedModels::get().find(files.lattice.asAString()), "the linked lattice to close with its host");
    }
}

/// Runs `measure` in the view of an open host that links the lattice.
void inLinkingHost(State& state, Workbench& bench, void (*measure)(State&, Workbench&))
{
    const LinkedLattice& files = linkedLattice(bench);
    ADocument& host = openHost(files);
    verify(showsLinkedLattice(host, files, bench.lattice()), "a host that shows the linked lattice");
    bench.showView(host, host.getActiveViewId());
    measure(state, bench);
    bench.showView(bench.document(), bench.lattice().view);
    closeHost(bench, host);
}

void linkFrame(State& state, Workbench& bench)
{
    inLinkingHost(state, bench, frame);
}

void linkHover(State& state, Workbench& bench)
{
    inLinkingHost(state, bench, hover);
}

struct Benchmark {
    const char* name;
    void (*run)(State&, Workbench&);
    int iterations;
    benchmark::TimeUnit unit;
};

// `peak_mb` is that of the process, so what holds a second model comes after `frame`.
constexpr Benchmark benchmarks[] = {
    {"hover", hover, 2000, benchmark::kMicrosecond},
    {"boxSelect", boxSelect, 5, benchmark::kMillisecond},
    {"clear", clear, 5, benchmark::kMillisecond},
    {"frame", frame, 10, benchmark::kMillisecond},
    {"walkthroughFrame", walkthroughFrame, 10, benchmark::kMillisecond},
    {"regionDrag", regionDrag, 200, benchmark::kMicrosecond},
    {"activeViewportPan", activeViewportPan, 10, benchmark::kMillisecond},
    {"sheetFrame", sheetFrame, 10, benchmark::kMillisecond},
    {"sheetEditRepaint", sheetEditRepaint, 20, benchmark::kMillisecond},
    {"editUndo", editUndo, 200, benchmark::kMicrosecond},
    {"editRepaint", editRepaint, 50, benchmark::kMicrosecond},
    {"editModeStartEnd", editModeStartEnd, 100, benchmark::kMicrosecond},
    {"savedSelectionPick", savedSelectionPick, 50, benchmark::kMicrosecond},
    {"designOptionStartEnd", designOptionStartEnd, 100, benchmark::kMicrosecond},
    {"greyWorksets", greyWorksets, 100, benchmark::kMicrosecond},
    {"viewportActivation", viewportActivation, 100, benchmark::kMicrosecond},
    {"paletteAll", paletteAll, 5, benchmark::kMillisecond},
    {"menusAll", menusAll, 5, benchmark::kMillisecond},
    {"deleteAll", deleteAll, 5, benchmark::kMillisecond},
    {"save", save, 5, benchmark::kMillisecond},
    {"open", open, 5, benchmark::kMillisecond},
    {"pasteAll", pasteAll, 2, benchmark::kMillisecond},
    {"solarFrame", solarFrame, 10, benchmark::kMillisecond},
    {"sunDrag", sunDrag, 50, benchmark::kMillisecond},
    {"sunFrameDrag", sunFrameDrag, 10, benchmark::kMillisecond},
    {"editUndoUpdated", editUndoUpdated, 200, benchmark::kMicrosecond},
    {"deleteUnrelated", deleteUnrelated, 2, benchmark::kMillisecond},
    {"readTypedIds", readTypedIds, 20, benchmark::kMillisecond},
    {"displaceDrag", displaceDrag, 20, benchmark::kMillisecond},
    {"exportView", exportView, 10, benchmark::kMillisecond},
    {"import", importFile, 10, benchmark::kMillisecond},
    {"printCheck", printCheck, 200, benchmark::kMicrosecond},
    {"odbcExport", odbcExport, 3, benchmark::kMillisecond},
    {"linkOpen", linkOpen, 5, benchmark::kMillisecond},
    {"linkFrame", linkFrame, 10, benchmark::kMillisecond},
    {"linkHover", linkHover, 2000, benchmark::kMicrosecond},
    // Last: they open models of their own and sign in as other users.
    {"sync", sync, 5, benchmark::kMillisecond},
    {"reload", reload, 5, benchmark::kMillisecond},
};

} // namespace

void registerBenchmarks(Workbench& bench)
{
    for (const int count : {1'000, 10'000, 100'000}) {
        for (const Benchmark& row : benchmarks) {
            const auto run = [&bench, &row, count](State& state) {
                bench.showLattice(count);
                row.run(state, bench);
            };
            benchmark::RegisterBenchmark(row.name, run)
                ->Arg(count)
                ->Iterations(row.iterations)
                ->UseManualTime()
                ->Unit(row.unit);
        }
    }
}

} // namespace tlv
