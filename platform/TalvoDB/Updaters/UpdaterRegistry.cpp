/*
 * Keeps updaters and their triggers as a service of each document, and runs them on the changes of
 * a commit. Registration puts an updater in its place by priority; a trigger then refers to it by
 * id, so the updater has to be registered first. A run walks the updaters in that order, gathers
 * the changed ids that their triggers let through, and calls those updaters that have something to
 * see.
 */
#include "UpdaterRegistry.h"

#include "Bedrock/Journal/FYI.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"

#include <algorithm>

namespace tlv {
namespace {

struct Trigger {
    UpdaterId updater;
    Owner<ElementFilter> filter;
    ChangeType change;
};

/// A document's updaters, by their priority.
struct RegisteredUpdaters {
    OwnerArr<IUpdater> updaters;
    Arr<Trigger> triggers;
};

IUpdater* findUpdater(RegisteredUpdaters& registered, UpdaterId id)
{
    const auto found = std::ranges::find(registered.updaters, id, &IUpdater::getUpdaterId_);
    return found == registered.updaters.end() ? nullptr : found->get();
}

// Ids that are no longer valid are dropped before the filter sees them, and the rest keep their
// order.
Arr<ElementId> matching(const ADocument& document, const Arr<ElementId>& ids, const ElementFilter& filter)
{
    Arr<ElementId> found;
    std::ranges::copy_if(ids, std::back_inserter(found), [&](ElementId id) {
        return document.isElementValid(id) && filter.passesFilter(document, id);
    });
    return found;
}

void appendUnique(Arr<ElementId>& to, const Arr<ElementId>& ids)
{
    for (ElementId id : ids) {
        if (std::ranges::find(to, id) == to.end())
            to.push_back(id);
    }
}

} // namespace

ChangeType Element::getChangeTypeAny()
{
    return ChangeType(ChangeType::Kind::Any);
}

bool ElementCategoryFilter::passesFilter(const ADocument& document, ElementId id) const
{
    const Element* element = document.getElement(id);
    return element && element->getCategoryId() == m_category;
}

void TestUpdater::execute_(const UpdaterData& data)
{
    AString ids;
    for (const Arr<ElementId>* list : {&data.added, &data.modified}) {
        for (ElementId id : *list)
            ids += AString::format(" %d", static_cast<int>(id.value()));
    }
    FYI::fyiComment(AString::format("%s changed:%s", getUpdaterName_(), ids));
}

AString TestUpdater::getUpdaterName_() const
{
    return AString::format("TestUpdater %d", m_number);
}

bool UpdaterRegistry::registerUpdater(Owner<IUpdater>& updater, const ADocument* document)
{
    if (!document || !updater)
        return false;
    auto& registered = document->service<RegisteredUpdaters>();
    if (findUpdater(registered, updater->getUpdaterId_()))
        return false;
    // The upper bound puts an updater behind those of equal priority, so these run in order of
    // registration: a new 5 among 1, 5, 8 goes between 5 and 8.
    const auto place =
        std::ranges::upper_bound(registered.updaters, updater->getChangePriority_(), {}, &IUpdater::getChangePriority_);
    registered.updaters.insert(place, std::move(updater));
    return true;
}

bool UpdaterRegistry::addTrigger(UpdaterId updater, const ADocument* document, const ElementFilter* filter,
                                 const ChangeType* change)
{
    if (!document || !filter || !change)
        return false;
    auto& registered = document->service<RegisteredUpdaters>();
    if (!findUpdater(registered, updater))
        return false;
    // The clone lets the caller destroy its own filter afterwards.
    registered.triggers.push_back({updater, filter->clone(), *change});
    return true;
}

void UpdaterRegistry::runUpdaters(ADocument& document, const ChangedIds& changed)
{
    RegisteredUpdaters* registered = document.findService<RegisteredUpdaters>();
    if (!registered || registered->triggers.empty())
        return;
    for (const Owner<IUpdater>& updater : registered->updaters) {
        // Gathered afresh for each updater, after the earlier ones have run, so an element that
        // one of them deleted is left out here.
        UpdaterData data{document, {}, {}};
        for (const Trigger& trigger : registered->triggers) {
            if (trigger.updater != updater->getUpdaterId_())
                continue;
            const ChangeType::Kind kind = trigger.change.kind();
            // Any passes both tests, Addition only this one and Modification only the next. With
            // an Any and a Modification trigger that both match a modified element 7, the updater
            // still gets 7 once.
            if (kind != ChangeType::Kind::Modification)
                appendUnique(data.added, matching(document, changed.added, *trigger.filter));
            if (kind != ChangeType::Kind::Addition)
                appendUnique(data.modified, matching(document, changed.modified, *trigger.filter));
        }
        if (!data.added.empty() || !data.modified.empty())
            updater->execute_(data);
    }
}

} // namespace tlv
