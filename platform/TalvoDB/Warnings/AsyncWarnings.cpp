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
    Places touched;
    for (const ElementId id : document.idsOf<FamilyInstance>())
        place(id, touched);
    onChanged({});
}

AsyncWarnings::~AsyncWarnings() = default;

ProxyLink<AsyncWarnings> AsyncWarnings::get(const ADocument& document)
{
    return &document.service<AsyncWarnings>();
}

void AsyncWarnings::place(ElementId id, Places& touched)
{
    if (const std::optional<Place> was = m_placeOf.take(id)) {
        touched.push_back(*was);
        if (const auto there = m_byPlace.find(*was);
            there != m_byPlace.end() && there->second.erase(id) && there->second.empty())
            m_byPlace.erase(there);
    }
    const auto* instance = m_document.getElement<FamilyInstance>(id);
    const std::optional<Place> now = instance ? placeOf(*instance) : std::nullopt;
    if (!now)
        return;
    m_placeOf.set(id, now);
    m_byPlace[*now].insert(id);
    touched.push_back(*now);
}

void AsyncWarnings::onChanged(const ChangedIds& ids)
{
    Places touched;
    for (const Arr<ElementId>* list : {&ids.added, &ids.modified, &ids.deleted}) {
        for (const ElementId id : *list) {
            if (m_placeOf.contains(id) || m_document.getElement<FamilyInstance>(id))
                place(id, touched);
        }
    }
    if (ids.added.empty() && ids.modified.empty() && ids.deleted.empty()) {
        for (const auto& [where, there] : m_byPlace)
            touched.push_back(where);
    }
    if (touched.empty())
        return;
    std::ranges::sort(touched);
    touched.erase(std::ranges::unique(touched).begin(), touched.end());

    // Where one instance stands alone there is nothing for the worker to find.
    Arr<std::pair<Place, Arr<ElementId>>> standing;
    for (const Place& where : touched) {
        if (const auto there = m_byPlace.find(where); there != m_byPlace.end() && there->second.size() > 1)
            standing.emplace_back(where, Arr<ElementId>(there->second.begin(), there->second.end()));
    }
    const ProxyLink<AsyncWarnings> self(this);
    worker().post([self, standing = std::move(standing), touched = std::move(touched)]() mutable {
        Arr<std::pair<Place, Arr<ElementId>>> duplicates;
        for (const auto& [where, there] : standing) {
            if (there.size() > 1)
                duplicates.emplace_back(where, there);
        }
        getMainThreadInfo().post([self, duplicates = std::move(duplicates), touched = std::move(touched)] {
            if (AsyncWarnings* warnings = self.get())
                warnings->takeFindings(duplicates, touched);
        });
    });
}

void AsyncWarnings::takeFindings(const Arr<std::pair<Place, Arr<ElementId>>>& duplicates, const Places& checked)
{
    Set<ElementId> concerned;
    removeWarnings([&](const ModelWarning& warning) {
        const std::optional<Place>& first = m_placeOf[warning.elements.front()];
        const auto elsewhere = [&](ElementId id) { return m_placeOf[id] != first; };
        const bool stale =
            !first || std::ranges::binary_search(checked, *first) || std::ranges::any_of(warning.elements, elsewhere);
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
