/*
 * Keeps a map from elements to graphics and tells the observers of each change to it. Both `set`,
 * which changes one entry, and `reset`, which replaces them all, settle the map, the underlay
 * count and the loose bounds before they call out, so an observer can read the finished state from
 * its callback. Scene and observer hold plain pointers to each other, and whichever goes first
 * clears the other's.
 */
#include "GScene.h"

#include <algorithm>
#include <utility>

namespace tlv {
namespace {

bool isUnderlay(const GSceneEntry& entry)
{
    return entry.rep && entry.rep->hasRepFlag(GRepFlag::Underlay);
}

} // namespace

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
    // The companions are destroyed after this body; with a null scene their destructors leave
    // `m_observers` alone.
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
        // The extracted node keeps the old graphics alive until the observers have returned.
        if (const auto removed = m_entries.extract(id)) {
            m_underlayCount -= isUnderlay(removed.mapped());
            notify(id, &removed.mapped(), nullptr);
        }
        return;
    }

    GSceneEntry& entry = m_entries[id];
    if (entry.rep == rep)
        return;
    // `before` holds the old graphics through the notification; it has none if `m_entries[id]` has
    // just made the entry.
    const GSceneEntry before = std::exchange(entry, {std::move(rep)});
    m_underlayCount += isUnderlay(entry);
    m_underlayCount -= isUnderlay(before);
    m_looseBounds.add(outline);
    notify(id, before.rep ? &before : nullptr, &entry);
}

void GScene::reset(Entries entries)
{
    // The old graphics stay alive until the observers, which may point into them, have let go.
    m_entries.swap(entries);
    // Only here do the loose bounds shrink, as `set` just adds to them.
    m_looseBounds = bounds();
    m_underlayCount = static_cast<std::size_t>(
        std::ranges::count_if(m_entries, [](const auto& entry) { return isUnderlay(entry.second); }));
    for (GSceneObserver* observer : m_observers)
        observer->onSceneReset();
}

Outline GScene::bounds() const
{
    Outline box;
    for (const auto& [id, entry] : m_entries)
        box.add(entry.outline());
    return box;
}

void GScene::notify(ElementId id, const GSceneEntry* before, const GSceneEntry* after) const
{
    for (GSceneObserver* observer : m_observers)
        observer->onEntryChanged(id, before, after);
}

} // namespace tlv
