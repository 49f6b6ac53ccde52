#pragma once

#include "Bedrock/Core/IdMap.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "WarningList.h"

#include <tuple>

namespace tlv {

struct ChangedIds;

/// Warnings that a calculation beside the user's work finds: instances of one type that stand in the same place. The
/// main thread hands the places that a change touched to a worker thread, whose findings come back through the
/// main-thread queue and raise `AsyncWarningsChangedEvent` for each element concerned.
class AsyncWarnings final : public WarningList, public ReferenceableClass {
public:
    explicit AsyncWarnings(ADocument& document);
    ~AsyncWarnings() override;

    static ProxyLink<AsyncWarnings> get(const ADocument& document);

    void onChanged(const ChangedIds& ids);

    /// Waits for the worker to finish what it was given, then takes in its findings. For tests and for saving.
    static void waitForChecks();

    /// Where an instance stands and what it is: equal places hold identical instances.
    using Place = std::tuple<ElementId, ElementId, long long, long long, long long, long long, bool, bool>;

private:
    /// In ascending order, each once, so that a change of the whole model costs no more than a sort.
    using Places = Arr<Place>;

    void place(ElementId id, Places& touched);
    void takeFindings(const Arr<std::pair<Place, Arr<ElementId>>>& duplicates, const Places& checked);

    ADocument& m_document;
    IdMap<std::optional<Place>> m_placeOf;
    Map<Place, Set<ElementId>> m_byPlace;
};

} // namespace tlv
