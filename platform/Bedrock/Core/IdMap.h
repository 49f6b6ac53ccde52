#pragma once

#include "Bedrock/Core/IdSet.h"

#include <array>
#include <utility>

namespace tlv {

/// Small values by element id, in ascending order, for maps that may be as large as the model. The values of
/// neighbouring ids share a page, so that a pass over many of them reads memory in order.
template <class T>
class IdMap {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::pair<ElementId, T>;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = value_type;

        Iterator() = default;
        Iterator(const IdMap& map, IdSet::Iterator id) : m_map(&map), m_id(id) {}

        value_type operator*() const { return {*m_id, (*m_map)[*m_id]}; }
        Iterator& operator++() { return *this = {*m_map, std::next(m_id)}; }
        Iterator operator++(int) { return std::exchange(*this, {*m_map, std::next(m_id)}); }
        bool operator==(const Iterator&) const = default;

    private:
        const IdMap* m_map = nullptr;
        IdSet::Iterator m_id;
    };
    using const_iterator = Iterator;

    Iterator begin() const { return {*this, m_ids.begin()}; }
    Iterator end() const { return {*this, m_ids.end()}; }
    bool empty() const { return m_ids.empty(); }
    std::size_t size() const { return m_ids.size(); }
    bool contains(ElementId id) const { return m_ids.contains(id); }

    /// `T()` for an id that has no value.
    const T& operator[](ElementId id) const
    {
        const Page* page = findValue(m_pages, IdSet::pageOf(id));
        return page ? page->values[IdSet::placeOf(id)] : none();
    }

    /// Reads values one id after another, looking up the page of a run of neighbouring ids once: ids that come in
    /// order cost no search each. The map must not change while it reads.
    class Reader {
    public:
        explicit Reader(const IdMap& map) : m_map(&map) {}

        const T& operator[](ElementId id)
        {
            if (const std::int64_t number = IdSet::pageOf(id); number != m_pageNumber || !m_looked) {
                m_page = findValue(m_map->m_pages, number);
                m_pageNumber = number;
                m_looked = true;
            }
            return m_page ? m_page->values[IdSet::placeOf(id)] : none();
        }

    private:
        const IdMap* m_map;
        const typename IdMap::Page* m_page = nullptr;
        std::int64_t m_pageNumber = 0;
        bool m_looked = false;
    };

    void set(ElementId id, T value)
    {
        Page& page = m_pages[IdSet::pageOf(id)];
        page.count += m_ids.insert(id);
        page.values[IdSet::placeOf(id)] = std::move(value);
    }

    /// Removes the value and answers it.
    T take(ElementId id)
    {
        if (!m_ids.erase(id))
            return T();
        const auto page = m_pages.find(IdSet::pageOf(id));
        T value = std::exchange(page->second.values[IdSet::placeOf(id)], T());
        if (--page->second.count == 0)
            m_pages.erase(page);
        return value;
    }

    void erase(ElementId id) { take(id); }

private:
    static const T& none()
    {
        static const T value{};
        return value;
    }

    struct Page {
        std::array<T, IdSet::idsPerPage> values{};
        int count = 0;
    };

    IdSet m_ids;
    HashMap<std::int64_t, Page> m_pages;
};

} // namespace tlv
