#include "AsyncWarnings.h"

#include "ADocWarnings.h"
#include "Bedrock/Events/MainThreadQueue.h"
#include "Bedrock/Events/SerialWorker.h"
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
constexpr double angleGrain = std::numbers::pi / 1800;

SerialWorker& worker()
{
    static SerialWorker instance;
    return instance;
}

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

AsyncWarnings::AsyncWarnings(ADocument& document) : m_document(document)
{
    Set<Place> touched;
    for (const ElementId id : document.idsOf<FamilyInstance>())
        place(id, touched);
    onChanged({});
}

AsyncWarnings::~AsyncWarnings() = default;

ProxyLink<AsyncWarnings> AsyncWarnings::get(const ADocument& document)
{
    return &document.service<AsyncWarnings>();
}

void AsyncWarnings::place(ElementId id, Set<Place>& touched)
{
    if (const auto was = m_placeOf.find(id); was != m_placeOf.end()) {
        touched.insert(was->second);
        if (Set<ElementId>& there = m_byPlace[was->second]; there.erase(id) && there.empty())
            m_byPlace.erase(was->second);
        m_placeOf.erase(was);
    }
    const auto* instance = m_document.getElement<FamilyInstance>(id);
    const std::optional<Place> now = instance ? placeOf(*instance) : std::nullopt;
    if (!now)
        return;
    m_placeOf[id] = *now;
    m_byPlace[*now].insert(id);
    touched.insert(*now);
}

void AsyncWarnings::onChanged(const ChangedIds& ids)
{
    Set<Place> touched;
    for (const Arr<ElementId>* list : {&ids.added, &ids.modified, &ids.deleted}) {
        for (const ElementId id : *list) {
            if (m_placeOf.contains(id) || m_document.getElement<FamilyInstance>(id))
                place(id, touched);
        }
    }
    if (ids.added.empty() && ids.modified.empty() && ids.deleted.empty()) {
        for (const auto& [where, there] : m_byPlace)
            touched.insert(where);
    }
    if (touched.empty())
        return;

    // Where one instance stands alone there is nothing for the worker to find.
    Map<Place, Arr<ElementId>> standing;
    for (const Place& where : touched) {
        if (const auto there = m_byPlace.find(where); there != m_byPlace.end() && there->second.size() > 1)
            standing.emplace(where, Arr<ElementId>(there->second.begin(), there->second.end()));
    }
    const ProxyLink<AsyncWarnings> self(this);
    worker().post([self, standing = std::move(standing), touched = std::move(touched)]() mutable {
        Map<Place, Arr<ElementId>> duplicates;
        for (const auto& [where, there] : standing) {
            if (there.size() > 1)
                duplicates.emplace(where, there);
        }
        getMainThreadInfo().post([self, duplicates = std::move(duplicates), touched = std::move(touched)] {
            if (AsyncWarnings* warnings = self.get())
                warnings->takeFindings(duplicates, touched);
        });
    });
}

void AsyncWarnings::takeFindings(const Map<Place, Arr<ElementId>>& duplicates, const Set<Place>& checked)
{
    Set<ElementId> concerned;
    removeWarnings([&](const ModelWarning& warning) {
        const auto first = m_placeOf.find(warning.elements.front());
        const auto elsewhere = [&](ElementId id) {
            const auto at = m_placeOf.find(id);
            return at == m_placeOf.end() || at->second != first->second;
        };
        const bool stale = first == m_placeOf.end() || checked.contains(first->second) ||
                           std::ranges::any_of(warning.elements, elsewhere);
        if (stale)
            concerned.insert(warning.elements.begin(), warning.elements.end());
        return stale;
    });
    for (const auto& [where, there] : duplicates) {
        addWarning({AString(identicalInstances), there});
        concerned.insert(there.begin(), there.end());
    }
    for (const ElementId id : concerned)
        AsyncWarningsChangedEvent(&m_document, id).raise();
}

bool hasModelWarnings(const ADocument& document, ElementId element)
{
    const ProxyLink<AsyncWarnings> async = AsyncWarnings::get(document);
    return ADocWarnings::of(document).hasWarningsFor(element) ||
           ZevovEruRevorazo::areZevovWarnings(document, element) || (async && async->hasWarningsFor(element));
}

bool hasModelWarnings(const ADocument& document, const Arr<ElementId>& elements)
{
    const ProxyLink<AsyncWarnings> async = AsyncWarnings::get(document);
    const ProxyLink<ZevovEruRevorazo> single = ZevovEruRevorazo::get(document);
    const WarningList* lists[] = {&ADocWarnings::of(document), single.get(), async.get()};
    return std::ranges::any_of(lists, [&](const WarningList* list) {
        return list && !list->isEmpty() &&
               std::ranges::any_of(elements, [&](ElementId id) { return list->hasWarningsFor(id); });
    });
}

void AsyncWarnings::waitForChecks()
{
    worker().waitUntilIdle();
    getMainThreadInfo().runQueuedFunctors();
}

} // namespace tlv
