// Spelling and find and replace: the check of a view's notes, Replace All, a keystroke in the note field and a new
// spell checker after the custom dictionary changed.

#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Options/SpellingOptions.h"
#include "Bench/Benchmarks.h"
#include "ShapeKit/Lengths.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/DialogUtil.h"
#include "Stopwatch.h"
#include "TalvoDB/Annotation/AnnotationType.h"
#include "TalvoDB/Annotation/TextNote.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBViewDrafting.h"
#include "TalvoHost/Palette/SpellingLineEdit.h"
#include "TalvoUI/Spelling/SpellingCorrector.h"
#include "TalvoUI/Spelling/TextFindReplace.h"
#include "Workbench.h"

#include <QSignalBlocker>

#include <benchmark/benchmark.h>

namespace tlv {
namespace {

using benchmark::State;

constexpr int noteCount = 1'000;
constexpr const char* sentence = "The deck is laid level with the living room floor.";

/// A drafting view of a thousand one-sentence notes, added to the lattice once.
const DBView& notesView(Workbench& bench)
{
    ADocument& document = bench.document();
    for (const ElementId id : document.getAllDBViews())
        if (const auto* view = document.getElement<DBView>(id); view && view->getName() == "Notes")
            return *view;
    Transaction transaction(TransactionIdentity(), &document, "Notes");
    auto& view = document.add<DBViewDrafting>("Notes");
    const ElementId type = document.add<AnnotationType>(CAT_TextNotes, "Text", "Note", millimeters(2.5)).getId();
    for (int i = 0; i < noteCount; ++i)
        document.add<TextNote>(type, view.getId(), XYZ(0, -i, 0), sentence);
    transaction.commit();
    return view;
}

/// Answers the completion message, which is all that a check of well-spelt notes shows.
class Unattended {
public:
    Unattended() : m_previous(DialogUtil::setOperator([](ADialog& dialog) { dialog.dismiss(); })) {}
    ~Unattended() { DialogUtil::setOperator(m_previous); }

private:
    DialogOperator m_previous;
};

void spellNotes(State& state, Workbench& bench)
{
    const DBView& view = notesView(bench);
    const Unattended answers;
    SpellingCorrector* spelling = manageSpellingCorrection().getSpellChecker();
    verify(spelling->isEngineStarted(), "the spelling engine to start");
    for (auto _ : state)
        state.SetIterationTime(secondsFor([&] { spelling->correctDocument(&bench.document(), &view); }));
}

void findAll(State& state, Workbench& bench)
{
    const DBView& view = notesView(bench);
    Arr<ElementId> notes;
    TextFindReplace::collectTextElements(&bench.document(), &view, SearchSpace::WholeDocument, notes);
    // The notes say "flat" where an earlier run left them so.
    bool forth = TextFindReplace::textOf(bench.document().getElement(notes.back())).contains("level");
    for (auto _ : state) {
        TextSearchOptions options(forth ? "level" : "flat", SearchSpace::WholeDocument);
        options.setMatchWholeWord(true);
        TextFindReplace::ReplaceCounts counts;
        state.SetIterationTime(secondsFor([&] {
            Transaction transaction(TransactionIdentity(), &bench.document(), "Replace All");
            counts = TextFindReplace::replaceAll(bench.document(), notes, options, forth ? "flat" : "level");
            transaction.commit();
        }));
        verify(counts.replaced == noteCount, "every note to change");
        forth = !forth;
    }
}

/// What the note field does for a keystroke at the end of its text: the toolkit's own work on the text is not timed.
void spellTyping(State& state, Workbench&)
{
    SpellingLineEdit field(nullptr);
    QString text;
    while (text.size() < state.range(0))
        text += "the deck is level ";
    text.truncate(static_cast<qsizetype>(state.range(0)));
    field.setText(text);
    for (auto _ : state) {
        for (const QString& typed : {text + "x", text}) {
            const QSignalBlocker quiet(field);
            field.setText(typed);
            state.SetIterationTime(secondsFor([&] { field.recheckAfterEdit(typed); }));
        }
    }
}

/// The first start of a language loads its dictionaries; German is one that no other benchmark has started.
void spellStart(State& state, Workbench&)
{
    const int language = SpellingOptions::language().get();
    SpellingOptions::language().set(static_cast<int>(SpellingLanguageCode::German));
    manageSpellingCorrection().invalidateSpellChecker();
    const double firstStart = secondsFor([] { manageSpellingCorrection().getSpellChecker(); });
    int word = 0;
    for (auto _ : state) {
        const AString custom = manageSpellingCorrection().getSpellChecker()->getCustomDict();
        verify(FileUtil::memoryToFile(AString::format("wordbench%d\n", ++word).utf8(), custom), "Custom.dic");
        state.SetIterationTime(secondsFor([] { manageSpellingCorrection().getSpellChecker(); }));
    }
    state.counters["first_ms"] = firstStart * 1e3;
    SpellingOptions::language().set(language);
    manageSpellingCorrection().invalidateSpellChecker();
}

} // namespace

void registerSpellingBenchmarks(Workbench& bench)
{
    for (const int count : {1'000, 10'000, 100'000}) {
        const auto onLattice = [&bench, count](void (*work)(State&, Workbench&)) {
            return [&bench, count, work](State& state) {
                bench.showLattice(count);
                work(state, bench);
            };
        };
        benchmark::RegisterBenchmark("spellNotes", onLattice(spellNotes))->Arg(count)->UseManualTime();
        benchmark::RegisterBenchmark("findAll", onLattice(findAll))->Arg(count)->UseManualTime();
    }
    benchmark::RegisterBenchmark("spellTyping", [&bench](State& state) { spellTyping(state, bench); })
        ->Arg(100)
        ->Arg(10'000)
        ->UseManualTime();
    benchmark::RegisterBenchmark("spellStart", [&bench](State& state) { spellStart(state, bench); })
        ->Iterations(5)
        ->UseManualTime();
}

} // namespace tlv
