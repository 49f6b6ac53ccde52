/*
 * Gathers ids from scene and document events between calls of takeNews, and there sorts them into
 * faint, overridden and ordinary elements. A changed mode, or a reset scene, makes the answer
 * complete instead of partial. A complete answer asks about as few elements as it can: where the
 * singled-out ones can be named, the rest are covered by one word on the others. The mode and the
 * singled-out set of the last call are kept, since the next call is measured against them and the
 * event handlers read the mode.
 */
#include "EditModeFollower.h"

#include "DrawKernel/Nodes/GElementGroup.h"
#include "DrawKernel/Nodes/GMultiStyleOverrider.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Filters/SelectionFilterElement.h"
#include "TalvoDB/Selection/TemporaryGraphicsInterface.h"
#include "TalvoDB/Worksharing/WorksetIndex.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tlv {

// The active workset counts only while worksharing is on and inactive worksets are greyed.
// Otherwise the field stays noWorkset, so that a switch of workset leaves the mode equal and
// forces no complete answer.
EditModeFollower::Mode EditModeFollower::Mode::of(const ADocument& document, ElementId activeViewport)
{
    const EditModeMgr* manager = nullptr;
    EditModeMgr::inEditMode(&document, &manager);
    const Worksets* worksets = document.findService<Worksets>();
    const bool greying = document.isWorksharingEnabled() && worksets && worksets->getGrayInactiveWorksetGraphics();
    return {manager ? manager->getId() : ElementId(), DesignOptionMgr::of(document).getActiveOption(), activeViewport,
            greying ? worksets->getActive() : Mode::noWorkset};
}

EditModeFollower::EditModeFollower(ADocument& document, const GScene& scene)
    : m_document(document),
      m_elementsChanged(tlv::observe<const ElementsChangedEvent>([this](const ElementsChangedEvent& event) {
          if (event.getDocument() == &m_document)
              onElementsChanged(event.ids);
      })),
      m_viewsOutdated(tlv::observe<const ViewsOutdatedEvent>([this](const ViewsOutdatedEvent& event) {
          // A mode that names what it singles out is asked again about that alone.
          m_singledOutIsStale |= event.getDocument() == &m_document && event.update == ViewUpdate::Everything;
      }))
{
    observe(&scene);
}

void EditModeFollower::onEntryChanged(ElementId id, const GSceneEntry*, const GSceneEntry* after)
{
    // An entry that has left the scene is marked as well, so takeNews asks about its id once more.
    markStale(id);
    const Element* element = after ? m_document.getElement(id) : nullptr;
    // Kept up even before idsTakingNoPart has walked the scene. That walk only inserts, so an id
    // that leaves or gains a lasting element has to be erased here.
    if (after && (!element || element->isTransient()))
        m_takingNoPart.insert(id);
    else
        m_takingNoPart.erase(id);
}

void EditModeFollower::onSceneReset()
{
    m_allStale = true;
    m_knowsWhatTakesNoPart = false;
    m_takingNoPart.clear();
}

void EditModeFollower::onElementsChanged(const ChangedIds& ids)
{
    for (const ElementId id : ids.modified) {
        // The comparison is with the mode of the last takeNews. A change to its manager element
        // may alter the answer for every element, so single ids no longer suffice.
        m_allStale |= id == m_mode.manager;
        m_singledOutIsStale |= m_mode.manager.isValid() && m_document.getElement<SelectionFilterElement>(id);
        markStale(id);
    }
}

const HashSet<ElementId>& EditModeFollower::idsTakingNoPart()
{
    // The whole scene is walked on the first call after a reset only. From then on onEntryChanged
    // keeps the set right.
    if (!std::exchange(m_knowsWhatTakesNoPart, true)) {
        for (const auto& [id, entry] : observedScene()->entries()) {
            const Element* element = m_document.getElement(id);
            if (!element || element->isTransient())
                m_takingNoPart.insert(id);
        }
    }
    return m_takingNoPart;
}

std::optional<Arr<ElementId>> EditModeFollower::singledOutChanges(const std::optional<EditModeSingledOut>& now)
{
    // Two sets can be compared only if both are known and the others are treated alike. If the
    // active workset grows from 40 to 60 of 100 elements, the inactive ones are named instead, and
    // a difference of the two sets would mean nothing.
    if (!now || !m_singledOut || now->othersFaint != m_singledOut->othersFaint)
        return std::nullopt;
    SingledOut latest{HashSet<ElementId>(now->ids.begin(), now->ids.end()), now->othersFaint};
    Arr<ElementId> changes;
    // Both directions are needed: from {1, 2, 3} to {2, 3, 4}, this copy finds 4, which came in,
    // and the next finds 1, which left. The old set must stay in place until both are done.
    std::ranges::copy_if(latest.ids, std::back_inserter(changes),
                         [this](ElementId id) { return !m_singledOut->ids.contains(id); });
    std::ranges::copy_if(m_singledOut->ids, std::back_inserter(changes),
                         [&](ElementId id) { return !latest.ids.contains(id); });
    m_singledOut = std::move(latest);
    return changes;
}

std::optional<EditModeSingledOut> EditModeFollower::singledOutNow(const EditModeDataCacheHandle* mode,
                                                                  ElementId activeViewport)
{
    // All of a sheet but its active viewport is faint, whatever else may run.
    if (activeViewport.isValid())
        return EditModeSingledOut{{activeViewport}};
    std::optional<EditModeSingledOut> singled = mode ? mode->singledOut() : std::nullopt;
    // The others of a mode are faint or in its style, which the grey of their workset does not change.
    if (mode || m_mode.activeWorkset == Mode::noWorkset)
        return singled ? std::optional(inScene(std::move(*singled))) : std::nullopt;
    return inScene(singledOutByWorkset());
}

/// The smaller side: the active workset with all else faint, or the inactive worksets with all else as it is.
EditModeSingledOut EditModeFollower::singledOutByWorkset() const
{
    WorksetIndex& index = m_document.service<WorksetIndex>();
    const IdSet& active = index.elementsOf(m_mode.activeWorkset);
    // With 50 of 100 elements active, 100 <= 100 still names the active side; with 51 the inactive
    // side is named.
    if (2 * active.size() <= index.size())
        return {Arr<ElementId>(active.begin(), active.end())};
    EditModeSingledOut inactive{.othersFaint = false};
    for (const auto& [workset, members] : index.all()) {
        if (workset != m_mode.activeWorkset)
            inactive.ids.insert(inactive.ids.end(), members.begin(), members.end());
    }
    return inactive;
}

/// Of what is singled out, only what the scene shows needs a mark: an element that comes into it is asked then.
EditModeSingledOut EditModeFollower::inScene(EditModeSingledOut singled) const
{
    std::erase_if(singled.ids, [this](ElementId id) { return !observedScene()->find(id); });
    return singled;
}

void EditModeFollower::markStale(ElementId id)
{
    // Nothing needs noting when all is stale anyway, or when the last call found no mode at all:
    // the start of one makes the modes differ, and that answer is complete.
    if (!m_allStale && m_mode != Mode())
        m_stale.insert(id);
}

/// A group takes its members with it into a mode and out of it.
Arr<ElementId> EditModeFollower::takeStaleIds()
{
    HashSet<ElementId> seen = std::exchange(m_stale, {});
    Arr<ElementId> ids(seen.begin(), seen.end());
    // The list grows while it is walked, so it goes by index; push_back could invalidate an
    // iterator. If group 10 holds 11 and group 12, and 12 holds 13, the result has all four. The
    // set of seen ids keeps a shared member from being listed twice.
    for (std::size_t next = 0; next < ids.size(); ++next) {
        const GSceneEntry* entry = observedScene()->find(ids[next]);
        const auto* group = entry ? entry->rep->as<GElementGroup>() : nullptr;
        if (!group)
            continue;
        for (const ElementId member : group->memberIds()) {
            if (seen.insert(member).second)
                ids.push_back(member);
        }
    }
    return ids;
}

EditModeAppearance EditModeFollower::takeNews(ElementId activeViewport)
{
    // The mode is replaced first, because singledOutNow and singledOutByWorkset read the active
    // workset from it.
    const Mode before = std::exchange(m_mode, Mode::of(m_document, activeViewport));
    // The exchange stands on the left so that the flag is cleared whatever the comparison says.
    EditModeAppearance news{.isComplete = std::exchange(m_allStale, false) || before != m_mode};
    TemporaryGraphicsInterfaceBase* ui = getTemporaryGraphicsInterface();
    // Taken even for a complete answer, which covers these ids, so that they don't come up again
    // in the next call.
    Arr<ElementId> stale = takeStaleIds();
    // With nothing new, no handle is created and the mode is not questioned.
    const bool asking = news.isComplete || !stale.empty() || m_singledOutIsStale;
    const Owner<EditModeDataCacheHandle> mode = ui && asking ? ui->createEditModeDataCacheHandle(&m_document) : nullptr;
    const bool viewportActive = asking && activeViewport.isValid();
    const bool greying = asking && m_mode.activeWorkset != Mode::noWorkset;
    const std::optional<EditModeSingledOut> singled =
        asking && (news.isComplete || m_singledOutIsStale) ? singledOutNow(mode.get(), activeViewport) : std::nullopt;
    // The flag is cleared in either case, but differences matter only to a partial answer. Where
    // they can't be told, the answer becomes complete, and singled is then empty or already holds
    // the new set.
    if (std::exchange(m_singledOutIsStale, false) && !news.isComplete) {
        if (const std::optional<Arr<ElementId>> changes = singledOutChanges(singled))
            stale.insert(stale.end(), changes->begin(), changes->end());
        else
            news.isComplete = true;
    }
    // Set again below if the singled-out elements can be named. Left empty, it makes ask return
    // false.
    if (news.isComplete)
        m_singledOut.reset();
    if (!mode && !viewportActive && !greying)
        return news;

    const Worksets& worksets = m_document.service<Worksets>();
    // Answers whether the element is singled out, as it takes part in the mode or not while the others don't or do.
    const auto ask = [&](ElementId id) {
        const Element* element = m_document.getElement(id);
        const bool takesPart = element && !element->isTransient();
        const std::size_t faintBefore = news.faint.size();
        // The order decides: an active viewport outranks the mode, faintness outranks a style, and
        // the grey of a workset comes last. An element that takes no part falls through to
        // ordinary.
        if (takesPart && activeViewport.isValid() && id != activeViewport) {
            news.faint.push_back(id);
        } else if (takesPart && mode && mode->faintWhileEditing(element)) {
            news.faint.push_back(id);
        } else if (const GMultiStyleOverrider* overrider =
                       takesPart && mode ? mode->getStyleOverrider(element) : nullptr) {
            news.overridden.push_back(id);
            news.overrideColor = overrider->color;
            news.overrideLineWeight = float(overrider->penNumber.value_or(0));
        } else if (takesPart && greying && worksets.getPartitionIdOf(*element) != m_mode.activeWorkset) {
            news.faint.push_back(id);
        } else {
            news.ordinary.push_back(id);
        }
        // The list has grown only if this element was just found faint.
        const bool faint = news.faint.size() > faintBefore;
        // Singled out means treated unlike the others. Where the others are faint, that is an
        // element that is not; where only inactive worksets are named, the others are not faint
        // and a faint element is the exception.
        return takesPart && m_singledOut && faint != m_singledOut->othersFaint;
    };
    if (news.isComplete && singled) {
        using Others = EditModeAppearance::Others;
        news.others = singled->othersFaint   ? Others::Faint
                      : singled->othersStyle ? Others::Overridden
                                             : Others::Ordinary;
        if (const GMultiStyleOverrider* style = singled->othersStyle) {
            news.overrideColor = style->color;
            news.overrideLineWeight = float(style->penNumber.value_or(0));
        }
        m_singledOut = SingledOut{HashSet<ElementId>(singled->ids.begin(), singled->ids.end()), singled->othersFaint};
        for (const ElementId id : m_singledOut->ids)
            ask(id);
        // These must be listed too, or what is said of the others would apply to them.
        for (const ElementId id : idsTakingNoPart())
            ask(id);
    } else if (news.isComplete) {
        for (const auto& [id, entry] : observedScene()->entries())
            ask(id);
    } else {
        // An element may come into what the mode singles out, or leave it, by a change of its own, as a group's
        // member does.
        for (const ElementId id : stale) {
            // The set can be used unchecked here, since ask returns true only when there is one.
            if (ask(id))
                m_singledOut->ids.insert(id);
            else if (m_singledOut)
                m_singledOut->ids.erase(id);
        }
    }
    return news;
}

} // namespace tlv
