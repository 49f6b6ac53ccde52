#include "EditModeFollower.h"

#include "DrawKernel/Nodes/GElementGroup.h"
#include "DrawKernel/Nodes/GMultiStyleOverrider.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Filters/SelectionFilterElement.h"
#include "TalvoDB/Selection/TemporaryGraphicsInterface.h"

#include <utility>

namespace tlv {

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
          m_allStale |= event.getDocument() == &m_document && event.update == ViewUpdate::Everything;
      }))
{
    observe(&scene);
}

void EditModeFollower::onEntryChanged(ElementId id, const GSceneEntry*, const GSceneEntry*)
{
    markStale(id);
}

void EditModeFollower::onElementsChanged(const ChangedIds& ids)
{
    for (const ElementId id : ids.modified) {
        m_allStale |=
            id == m_mode.manager || (m_mode.manager.isValid() && m_document.getElement<SelectionFilterElement>(id));
        markStale(id);
    }
}

void EditModeFollower::markStale(ElementId id)
{
    if (!m_allStale && m_mode != Mode())
        m_stale.insert(id);
}

/// A group takes its members with it into a mode and out of it.
Arr<ElementId> EditModeFollower::takeStaleIds()
{
    HashSet<ElementId> seen = std::exchange(m_stale, {});
    Arr<ElementId> ids(seen.begin(), seen.end());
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
    const Mode before = std::exchange(m_mode, Mode::of(m_document, activeViewport));
    EditModeAppearance news{.isComplete = std::exchange(m_allStale, false) || before != m_mode};
    const Arr<ElementId> stale = takeStaleIds();
    TemporaryGraphicsInterfaceBase* ui = getTemporaryGraphicsInterface();
    const bool asking = news.isComplete || !stale.empty();
    const Owner<EditModeDataCacheHandle> mode = ui && asking ? ui->createEditModeDataCacheHandle(&m_document) : nullptr;
    const bool viewportActive = asking && activeViewport.isValid();
    const bool greying = asking && m_mode.activeWorkset != Mode::noWorkset;
    if (!mode && !viewportActive && !greying)
        return news;

    const Worksets& worksets = m_document.service<Worksets>();
    const auto ask = [&](ElementId id) {
        const Element* element = m_document.getElement(id);
        const bool takesPart = element && !element->isTransient();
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
    };
    if (news.isComplete) {
        for (const auto& [id, entry] : observedScene()->entries())
            ask(id);
    } else {
        for (const ElementId id : stale)
            ask(id);
    }
    return news;
}

} // namespace tlv
