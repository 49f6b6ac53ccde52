#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"

#include <bit>
#include <cstdint>
#include <iterator>

namespace tlv {

/// A set of element ids in ascending order, for sets that may be as large as the model. Ids lie close together, so one
/// node holds the bits of 64 of them and even a huge set stays in the processor's cache.
class IdSet {
    using Pages = Map<std::int64_t, std::uint64_t>;

public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ElementId;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ElementId;

        Iterator() = default;
        explicit Iterator(Pages::const_iterator page) : m_page(page) {}

        ElementId operator*() const { return ElementId(m_page->first * idsPerPage + std::countr_zero(remaining())); }
        Iterator& operator++()
        {
            m_passed |= std::uint64_t(1) << std::countr_zero(remaining());
            if (remaining() == 0)
                *this = Iterator(std::next(m_page));
            return *this;
        }
        Iterator operator++(int)
        {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        std::uint64_t remaining() const { return m_page->second & ~m_passed; }

        Pages::const_iterator m_page;
        std::uint64_t m_passed = 0;
    };
    using value_type = ElementId;
    using const_iterator = Iterator;

    IdSet() = default;
    explicit IdSet(const Arr<ElementId>& ids) { insert(ids); }

    Iterator begin() const { return Iterator(m_pages.begin()); }
    Iterator end() const { return Iterator(m_pages.end()); }
    bool empty() const { return m_pages.empty(); }
    std::size_t size() const { return m_size; }

    bool contains(ElementId id) const
    {
        const std::uint64_t* bits = findValue(m_pages, pageOf(id));
        return bits && (*bits & bitOf(id));
    }

    /// These two answer whether the set changed.
    bool insert(ElementId id)
    {
        std::uint64_t& bits = pageFor(pageOf(id));
        if (bits & bitOf(id))
            return false;
        bits |= bitOf(id);
        ++m_size;
        return true;
    }

    bool erase(ElementId id)
    {
        const auto page = m_pages.find(pageOf(id));
        if (page == m_pages.end() || !(page->second & bitOf(id)))
            return false;
        if ((page->second &= ~bitOf(id)) == 0)
            m_pages.erase(page);
        --m_size;
        return true;
    }

    void insert(const Arr<ElementId>& ids)
    {
        for (const ElementId id : ids)
            insert(id);
    }

private:
    template <class T>
    friend class IdMap;

    /// Ids often come in ascending order: those are added at the end without a search.
    std::uint64_t& pageFor(std::int64_t page)
    {
        if (m_pages.empty() || m_pages.rbegin()->first < page)
            return m_pages.emplace_hint(m_pages.end(), page, 0)->second;
        if (m_pages.rbegin()->first == page)
            return m_pages.rbegin()->second;
        return m_pages[page];
    }

    static constexpr int pageBits = 6;
    static constexpr std::int64_t idsPerPage = 1 << pageBits;

    static std::int64_t pageOf(ElementId id) { return id.value() >> pageBits; }
    static std::size_t placeOf(ElementId id) { return static_cast<std::size_t>(id.value() & (idsPerPage - 1)); }
    static std::uint64_t bitOf(ElementId id) { return std::uint64_t(1) << placeOf(id); }

    Pages m_pages; ///< None is empty.
    std::size_t m_size = 0;
};

} // namespace tlv
