/*
 * Keeps one GraphicsStyle element per pair of category and style type, and finds its id from that
 * pair. ObjectStyles::ensure walks the document's category table and adds the missing elements,
 * while graphicsStyleId only looks them up. Both go through the ObjectStyleIndex that they get
 * from the document as a service, so a style that ensure adds is found without another scan.
 */
#include "GraphicsStyle.h"

#include "TalvoDB/Categories/CategoryInfo.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"

#include <algorithm>

namespace tlv {
namespace {

const ElementFactory<GraphicsStyle> graphicsStyleFactory;

struct StyleKey {
    ElementId category;
    GraphicsStyleType type;
    bool operator==(const StyleKey&) const = default;
};

struct StyleKeyHash {
    std::size_t operator()(const StyleKey& key) const
    {
        // The types are 1 and 2, so doubling the category leaves room for both: category 5 gives
        // 11 and 12, and category 6 starts at 13. No two pairs hash the same number.
        return std::hash<std::int64_t>()(key.category.value() * 2 + static_cast<int>(key.type));
    }
};

/// The document's object styles by what they style; filled when they are made or the document's are first asked for.
class ObjectStyleIndex {
public:
    ElementId find(const ADocument& document, StyleKey key)
    {
        if (!m_filled)
            fill(document);
        const auto entry = m_ids.find(key);
        // The index is not told of deletions. An entry whose element is gone is therefore checked
        // here and answered as an invalid id.
        return entry == m_ids.end() || !document.isElementValid(entry->second) ? ElementId() : entry->second;
    }

    void fill(const ADocument& document)
    {
        // Starting empty drops entries of deleted styles. If two elements style the same pair, the
        // one visited last is kept.
        m_ids.clear();
        for (const ElementId id : document.idsOf<GraphicsStyle>()) {
            const auto* style = document.getElement<GraphicsStyle>(id);
            m_ids[{style->getStyledCategoryId(), style->getGraphicsStyleType()}] = id;
        }
        m_filled = true;
    }

    void add(StyleKey key, ElementId id) { m_ids[key] = id; }

private:
    HashMap<StyleKey, ElementId, StyleKeyHash> m_ids;
    bool m_filled = false;
};

bool categoryCanBeCut(ElementId category)
{
    const CategoryInfo* info = findCategoryInfo(category);
    return info && info->has(CategoryInfoFlag::Cuttable);
}

} // namespace

GraphicsStyle::GraphicsStyle(ElementId styledCategory, GraphicsStyleType type)
    : m_styledCategory(styledCategory), m_type(type)
{
}

void GraphicsStyle::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("styledCategory", m_styledCategory);
    visit("styleType", m_type);
    visit.require(m_type == GraphicsStyleType::Projection || m_type == GraphicsStyleType::Cut, "styleType");
}

int ObjectStyles::ensure(ADocument& document)
{
    ObjectStyleIndex& index = document.service<ObjectStyleIndex>();
    // Refills even an index that was filled before, since styles may have entered the document in
    // the meantime.
    index.fill(document);
    // They take ids of their own, so that making them moves no id of the model.
    std::int64_t next = ElemTable::firstReservedId;
    // Starts past the highest id that a style has, but never below the reserved range. If the last
    // style is at firstReservedId + 7, the search begins at firstReservedId + 8.
    for (const ElementId id : document.idsOf<GraphicsStyle>())
        next = std::max(next, id.value() + 1);
    int made = 0;
    const auto make = [&](ElementId category, GraphicsStyleType type) {
        const StyleKey key{category, type};
        // Because of this check a repeated call makes nothing and answers 0, as long as neither
        // styles nor categories have changed.
        if (index.find(document, key).isValid())
            return;
        // Elements other than styles may hold ids in this range too, so taken ones are skipped.
        while (document.isElementValid(ElementId(next)))
            ++next;
        const ElementId id(next++);
        document.addElementAs(std::make_unique<GraphicsStyle>(category, type), id);
        index.add(key, id);
        ++made;
    };
    for (const auto& [category, entry] : document.getCategoryTable().all()) {
        make(category, GraphicsStyleType::Projection);
        if (categoryCanBeCut(category))
            make(category, GraphicsStyleType::Cut);
    }
    return made;
}

ElementId ObjectStyles::graphicsStyleId(const ADocument& document, ElementId category, GraphicsStyleType type)
{
    return document.service<ObjectStyleIndex>().find(document, {category, type});
}

} // namespace tlv
