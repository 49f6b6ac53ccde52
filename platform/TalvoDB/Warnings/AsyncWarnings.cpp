/*
 * Finds family instances that coincide in type, host, position, rotation and flips. The main
 * thread rounds each instance's place, digests it into a key and keeps an index of the instances
 * at each key. A change updates that index, and copies of the groups at the touched keys go to a
 * worker, which never reads the document. Its results wait in `Arrivals` until the main thread
 * takes them, replaces the stale warnings and raises the events. `m_unsettled` counts the jobs
 * still under way, so that `settled` knows whether to wait.
 */
#include "AsyncWarnings.h"

#include "ADocWarnings.h"
#include "Bedrock/Events/MainThreadQueue.h"
#include "Bedrock/Events/SerialWorker.h"
#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Failures/AsyncWarningsChangedEvent.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "ZevovEruRevorazo.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

namespace tlv {
namespace {

constexpr const char* identicalInstances = "IDS_WARNING_IDENTICAL_INSTANCES";
/// Places nearer than this are the same place.
constexpr double placeGrain = 1.0 / 256;
// A tenth of a degree, in radians.
constexpr double angleGrain = std::numbers::pi / 1800;

SerialWorker& worker()
{
    static SerialWorker instance;
    return instance;
}

// Whole numbers can be compared exactly and hashed, which raw coordinates cannot usefully be: with
// a grain of 1/256, both 0.5 and 0.501 give 128.
long long grains(double value, double grain)
{
    return std::llround(value / grain);
}

std::optional<AsyncWarnings::Place> placeOf(const FamilyInstance& instance)
{
    if (!instance.getSymbol())
        return std::nullopt;
    const XYZ at = instance.getPlacement().origin;
    return AsyncWarnings::Place{instance.getTypeId(),     instance.getHostId(),
                                grains(at.x, placeGrain), grains(at.y, placeGrain),
                                grains(at.z, placeGrain), grains(instance.getRotation(), angleGrain),
                                instance.isHandFlipped(), instance.isFacingFlipped()};
}

/// Spreads the bits of a word over all of it, so that neighbouring places get unrelated keys: each step folds the high
/// bits into the low ones and multiplies by an odd constant whose bits are well mixed.
std::uint64_t scrambled(std::uint64_t value)
{
    constexpr std::uint64_t firstFactor = 0xbf58476d1ce4e5b9;
    constexpr std::uint64_t secondFactor = 0x94d049bb133111eb;
    constexpr int firstShift = 30, secondShift = 27, lastShift = 31;
    value = (value ^ (value >> firstShift)) * firstFactor;
    value = (value ^ (value >> secondShift)) * secondFactor;
    return value ^ (value >> lastShift);
}

// Equal places give equal keys, but different places may share one too, so a key only gathers
// candidates and `identicalAt` compares the places themselves.
std::uint64_t keyOf(const AsyncWarnings::Place& place)
{
    std::uint64_t key = 0;
    const auto fold = [&](std::int64_t field) { key = scrambled(hashCombine(key, static_cast<std::uint64_t>(field))); };
    const auto& [type, host, x, y, z, rotation, handFlipped, facingFlipped] = place;
    for (const std::int64_t field : {type.value(), host.value(), std::int64_t(x), std::int64_t(y), std::int64_t(z),
                                     std::int64_t(rotation), std::int64_t(handFlipped), std::int64_t(facingFlipped)})
        fold(field);
    return key;
}

const Connection onDocumentChangedForPlaces = observe<const DocumentChangedEventArgs>(
    [](const DocumentChangedEventArgs& event) { event.getDocument()->service<AsyncWarnings>().onChanged(event.ids); });

// A project's lists of warnings read the whole model when they are made, which belongs to its opening, not to the first
// selection or edit after it.
const Connection onProjectConstructed = observe<const DocumentConstructed>([](const DocumentConstructed& event) {
    if (ADocument* document = event.getDocument(); document && document->getKind() == DocumentKind::Project) {
        ZevovEruRevorazo::get(*document);
        AsyncWarnings::get(*document);
    }
});

} // namespace

// Shared with the jobs, each of which holds a reference, so a worker can still deliver after the
// list itself has gone. The mutex guards `found`.
struct AsyncWarnings::Arrivals {
    std::mutex mutex;
    Arr<std::pair<Arr<Finding>, Keys>> found;
};

AsyncWarnings::AsyncWarnings(ADocument& document) : m_document(document), m_arrivals(std::make_shared<Arrivals>())
{
    // Filled but not used: the empty change passed below makes `onChanged` take every key in the
    // index.
    Keys touched;
    for (const ElementId id : document.idsOf<FamilyInstance>())
        place(id, touched);
    onChanged({});
}

AsyncWarnings::~AsyncWarnings() = default;

ProxyLink<AsyncWarnings> AsyncWarnings::get(const ADocument& document)
{
    return &document.service<AsyncWarnings>();
}

ProxyLink<AsyncWarnings> AsyncWarnings::settled(const ADocument& document)
{
    AsyncWarnings& warnings = document.service<AsyncWarnings>();
    // The findings are taken straight from `Arrivals`, without running the main-thread queue. The
    // functor that the worker posted there finds nothing left when its turn comes.
    if (warnings.m_unsettled > 0) {
        worker().waitUntilIdle();
        warnings.takeArrivals();
    }
    return &warnings;
}

void AsyncWarnings::place(ElementId id, Keys& touched)
{
    // The element has already changed, so its old key is known only from here. That key counts as
    // touched too, because the instances left behind may no longer be duplicates.
    if (m_keyOf.contains(id)) {
        const PlaceKey was = m_keyOf.take(id);
        touched.push_back(was);
        removeAt(was, id);
    }
    const auto* instance = m_document.getElement<FamilyInstance>(id);
    const std::optional<Place> now = instance ? placeOf(*instance) : std::nullopt;
    if (!now)
        return;
    const PlaceKey key = keyOf(*now);
    m_keyOf.set(id, key);
    addAt(key, id);
    touched.push_back(key);
}

void AsyncWarnings::addAt(PlaceKey key, ElementId id)
{
    const auto [first, isNew] = m_firstAt.try_emplace(key, id);
    if (isNew)
        return;
    // Keeps the least id in `m_firstAt`: where 5 stands and 3 arrives, 3 becomes the first and 5
    // goes to the others.
    if (id < first->second)
        std::swap(id, first->second);
    m_othersAt[key].insert(id);
}

void AsyncWarnings::removeAt(PlaceKey key, ElementId id)
{
    const auto first = m_firstAt.find(key);
    if (first == m_firstAt.end())
        return;
    const auto others = m_othersAt.find(key);
    if (first->second == id) {
        if (others == m_othersAt.end()) {
            m_firstAt.erase(first);
            return;
        }
        // The next instance moves up, and `id` now names it so that it leaves the others below:
        // with 3 first and {5, 8} behind, removing 3 leaves 5 first and {8}.
        id = first->second = *others->second.begin();
    }
    // An emptied set must go, since an entry here means that at least two instances share the key.
    if (others != m_othersAt.end() && others->second.erase(id) && others->second.empty())
        m_othersAt.erase(others);
}

Arr<AsyncWarnings::Finding> AsyncWarnings::identicalAt(PlaceKey key) const
{
    const auto others = m_othersAt.find(key);
    if (others == m_othersAt.end())
        return {};
    Arr<std::pair<Place, ElementId>> standing;
    const auto add = [&](ElementId id) {
        const auto* instance = m_document.getElement<FamilyInstance>(id);
        if (const std::optional<Place> where = instance ? placeOf(*instance) : std::nullopt)
            standing.emplace_back(*where, id);
    };
    add(m_firstAt.at(key));
    for (const ElementId id : others->second)
        add(id);
    // Brings equal places together, with ascending ids within each, so that one pass can cut the
    // list into runs; a run of one is no duplicate.
    std::ranges::sort(standing);
    Arr<Finding> found;
    for (auto from = standing.begin(); from != standing.end();) {
        const auto to = std::find_if(from, standing.end(), [&](const auto& item) { return item.first != from->first; });
        if (to - from > 1) {
            Finding& finding = found.emplace_back(from->first, Arr<ElementId>());
            for (auto item = from; item != to; ++item)
                finding.second.push_back(item->second);
        }
        from = to;
    }
    return found;
}

void AsyncWarnings::onChanged(const ChangedIds& ids)
{
    Keys touched;
    for (const Arr<ElementId>* list : {&ids.added, &ids.modified, &ids.deleted}) {
        for (const ElementId id : *list) {
            ProgressScope::stepInnermost();
            // A deleted instance is known only to the index, a new one only to the document.
            if (m_keyOf.contains(id) || m_document.getElement<FamilyInstance>(id))
                place(id, touched);
        }
    }
    if (ids.added.empty() && ids.modified.empty() && ids.deleted.empty()) {
        for (const auto& [key, first] : m_firstAt)
            touched.push_back(key);
    }
    if (touched.empty())
        return;
    // `takeFindings` searches these keys by bisection, which needs them sorted.
    std::ranges::sort(touched);
    touched.erase(std::ranges::unique(touched).begin(), touched.end());

    // Where one instance stands alone there is nothing for the worker to find.
    Arr<Finding> standing;
    for (const PlaceKey key : touched) {
        for (Finding& finding : identicalAt(key))
            standing.push_back(std::move(finding));
    }
    std::ranges::sort(standing);
    const ProxyLink<AsyncWarnings> self(this);
    // Each job delivers exactly one entry, even without duplicates, so the count comes back to
    // zero. An empty result matters as well: its keys tell which old warnings to remove.
    ++m_unsettled;
    worker().post(
        [self, arrivals = m_arrivals, standing = std::move(standing), touched = std::move(touched)]() mutable {
            Arr<Finding> duplicates;
            for (const auto& [where, there] : standing) {
                if (there.size() > 1)
                    duplicates.emplace_back(where, there);
            }
            {
                const std::scoped_lock lock(arrivals->mutex);
                arrivals->found.emplace_back(std::move(duplicates), std::move(touched));
            }
            getMainThreadInfo().post([self] {
                if (AsyncWarnings* warnings = self.get())
                    warnings->takeArrivals();
            });
        });
}

void AsyncWarnings::takeArrivals()
{
    Arr<std::pair<Arr<Finding>, Keys>> found;
    {
        const std::scoped_lock lock(m_arrivals->mutex);
        // Emptied under the lock but worked through outside it, so the listeners of the events do
        // not hold up the worker.
        found.swap(m_arrivals->found);
    }
    m_unsettled -= static_cast<int>(found.size());
    for (const auto& [duplicates, checked] : found)
        takeFindings(duplicates, checked);
}

void AsyncWarnings::takeFindings(const Arr<Finding>& duplicates, const Keys& checked)
{
    Set<ElementId> concerned;
    removeWarnings([&](const ModelWarning& warning) {
        const ElementId first = warning.elements.front();
        const auto elsewhere = [&](ElementId id) { return !m_keyOf.contains(id) || m_keyOf[id] != m_keyOf[first]; };
        // Say 3 and 5 share a warning at one key and 5 moves away. The old key was touched, so it
        // is in `checked` and the warning goes; it comes back only if the worker still found
        // duplicates there. The test for a missing `first` must come before the lookups of its
        // key.
        const bool stale = !m_keyOf.contains(first) || std::ranges::binary_search(checked, m_keyOf[first]) ||
                           std::ranges::any_of(warning.elements, elsewhere);
        if (stale)
            concerned.insert(warning.elements.begin(), warning.elements.end());
        return stale;
    });
    for (const auto& [where, there] : duplicates) {
        addWarning({AString(identicalInstances), there});
        concerned.insert(there.begin(), there.end());
    }
    // Raised last, once for each element, when the list already holds its new state.
    for (const ElementId id : concerned)
        AsyncWarningsChangedEvent(&m_document, id).raise();
}

bool hasModelWarnings(const ADocument& document, ElementId element)
{
    const ProxyLink<AsyncWarnings> async = AsyncWarnings::settled(document);
    return ADocWarnings::of(document).hasWarningsFor(element) ||
           ZevovEruRevorazo::areZevovWarnings(document, element) || (async && async->hasWarningsFor(element));
}

bool hasModelWarnings(const ADocument& document, const Arr<ElementId>& elements)
{
    const ProxyLink<AsyncWarnings> async = AsyncWarnings::settled(document);
    const ProxyLink<ZevovEruRevorazo> single = ZevovEruRevorazo::get(document);
    const WarningList* lists[] = {&ADocWarnings::of(document), single.get(), async.get()};
    // One wait serves all the elements, and an empty list is passed over without asking about
    // each.
    return std::ranges::any_of(lists, [&](const WarningList* list) {
        return list && !list->isEmpty() &&
               std::ranges::any_of(elements, [&](ElementId id) { return list->hasWarningsFor(id); });
    });
}

void AsyncWarnings::waitForChecks()
{
    // Unlike `settled`, this runs the whole main-thread queue, so findings for other documents are
    // taken in too, along with whatever else is queued.
    worker().waitUntilIdle();
    getMainThreadInfo().runQueuedFunctors();
}

} // namespace tlv
