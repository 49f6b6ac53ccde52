#pragma once

#include "Bedrock/Core/IdMap.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "WarningList.h"

#include <memory>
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
    /// The document's list with the findings on every change made so far, waiting for the worker where it has not
    /// finished with them. Whatever the user is offered on the strength of the list asks this one, so that it does not
    /// follow the worker's pace, which a replay of the journal does not share.
    static ProxyLink<AsyncWarnings> settled(const ADocument& document);

    void onChanged(const ChangedIds& ids);

    /// Waits for the worker to finish what it was given, then takes in its findings. For tests and for saving.
    static void waitForChecks();

    /// Where an instance stands and what it is: equal places hold identical instances.
    using Place = std::tuple<ElementId, ElementId, long long, long long, long long, long long, bool, bool>;

private:
    /// A digest of a place, by which instances are found: those that share one are told apart by their places. A model
    /// holds as many places as instances, so each takes a word rather than its whole place.
    using PlaceKey = std::uint64_t;
    /// In ascending order, each once, so that a change of the whole model costs no more than a sort.
    using Keys = Arr<PlaceKey>;
    using Finding = std::pair<Place, Arr<ElementId>>;
    /// What the worker found and the main thread has not taken in yet, in the order of the changes.
    struct Arrivals;

    void place(ElementId id, Keys& touched);
    void addAt(PlaceKey key, ElementId id);
    void removeAt(PlaceKey key, ElementId id);
    /// The instances that stand at one place, two or more, among those whose places have the key.
    Arr<Finding> identicalAt(PlaceKey key) const;
    void takeFindings(const Arr<Finding>& duplicates, const Keys& checked);
    void takeArrivals();

    ADocument& m_document;
    IdMap<PlaceKey> m_keyOf;
    /// The least instance at each key, and the others where there are more: most places hold one.
    HashMap<PlaceKey, ElementId> m_firstAt;
    HashMap<PlaceKey, IdSet> m_othersAt;
    std::shared_ptr<Arrivals> m_arrivals;
    /// The changes handed to the worker whose findings have not been taken in.
    int m_unsettled = 0;
};

} // namespace tlv
