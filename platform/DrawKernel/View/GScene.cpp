#include "GScene.h"

#include <utility>

namespace tlv {

GSceneObserver::~GSceneObserver()
{
    observe(nullptr);
}

void GSceneObserver::observe(const GScene* scene)
{
    if (m_scene)
        std::erase(m_scene->m_observers, this);
    m_scene = scene;
    if (m_scene)
        m_scene->m_observers.push_back(this);
}

GScene::~GScene()
{
    for (GSceneObserver* observer : m_observers)
        observer->m_scene = nullptr;
}

const GSceneEntry* GScene::find(ElementId id) const
{
    const auto found = m_entries.find(id);
    return found == m_entries.end() ? nullptr : &found->second;
}

void GScene::set(ElementId id, GRepPtr rep)
{
    const Outline outline = rep ? rep->outline() : Outline{};
    if (outline.isEmpty()) {
        if (const auto removed = m_entries.extract(id))
            notify(id, &removed.mapped(), nullptr);
        return;
    }

    GSceneEntry& entry = m_entries[id];
    if (entry.rep == rep)
        return;
    const GSceneEntry before = std::exchange(entry, {std::move(rep), outline});
    m_looseBounds.add(outline);
    notify(id, before.rep ? &before : nullptr, &entry);
}

void GScene::reset(Entries entries)
{
    // The old graphics stay alive until the observers, which may point into them, have let go.
    m_entries.swap(entries);
    m_looseBounds = bounds();
    for (GSceneObserver* observer : m_observers)
        observer->onSceneReset();
}

Outline GScene::bounds() const
{
    Outline box;
    for (const auto& [id, entry] : m_entries)
        box.add(entry.outline);
    return box;
}

void GScene::notify(ElementId id, const GSceneEntry* before, const GSceneEntry* after) const
{
    for (GSceneObserver* observer : m_observers)
        observer->onEntryChanged(id, before, after);
}

} // namespace tlv
