/*
 * Stores a document's settings and elements as one run of fields and rebuilds the document from
 * it. Writer and reader pass through the same `visitFields` methods, so the order of the calls in
 * `write` and `read` is the format itself and must change in both together. Each side overrides
 * `visitId`: the writer blanks links that would lead nowhere, and the reader collects links to
 * check once all elements exist. Both sides refuse elements that contain each other.
 */
#include "ModelStream.h"

#include "StrictFields.h"

#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/ElementState.h"

#include <algorithm>
#include <cmath>

namespace tlv {
namespace {

/// Code that walks up from an element to its host, group, type or view relies on getting to an end.
void requireNoCircle(const ElemTable& table, const Arr<ElementId>& ids)
{
    // Each of the four relations is followed separately, with a map of its own.
    for (const auto next :
         {&Element::getHostId, &Element::getGroupId, &Element::getTypeId, &Element::getOwnerDBViewId}) {
        HashMap<ElementId, ElementId> reachedFrom;
        for (ElementId start : ids) {
            for (const Element* element = table.find(start); (element = table.find((element->*next)()));) {
                // The map keeps the start that first reached an element. With 5 hosted by 7 and 7
                // by 5, the walk from 5 records 7 and 5, then meets 7 again under its own mark: a
                // circle.
                const auto [entry, isNew] = reachedFrom.try_emplace(element->getId(), start);
                if (isNew)
                    continue;
                if (entry->second == start)
                    throw MalformedData("elements contain each other");
                // An earlier start came through here and its walk ended without a circle, so the
                // rest of the way need not be walked again.
                break;
            }
        }
    }
}

class ModelWriter final : public Strict<FieldWriter> {
public:
    ModelWriter(std::string& bytes, const ADocument& document) : Strict(bytes), m_document(document) {}

    void write()
    {
        const ElemTable& table = m_document.elements();
        Arr<ElementId> ids = table.all();
        // The reader accepts no id from `firstTransientId` up, so such elements must not reach the
        // stream.
        std::erase_if(ids, [](ElementId id) { return id.value() >= ElemTable::firstTransientId; });
        // The reader makes the same check, so a circle has to stop the save before any field is
        // written.
        requireNoCircle(table, ids);
        ProgressScope progress(AString::loadString(ResourceId("Store_Saving")), ids.size());

        const_cast<ADocument&>(m_document).visitFields(*this);
        put(table.nextId());
        // Also fills `m_classIndexes`, which the element loop below looks up, so it has to run
        // first.
        put(classNamesOf(ids));
        std::size_t count = ids.size();
        visitCount(count);
        for (ElementId id : ids) {
            Element& element = *table.find(id);
            put(id.value());
            put(m_classIndexes.at(element.getRuntimeClass()));
            element.visitFields(*this);
            progress.step();
        }
    }

private:
    template <class T>
    void put(T value)
    {
        (*this)("", value);
    }

    // Numbers the classes in the order of their first use: elements of classes A, B, A give the
    // names A, B and the indexes 0, 1, 0. A class without a factory is refused, because the reader
    // could not create its elements.
    Arr<AString> classNamesOf(const Arr<ElementId>& ids)
    {
        Arr<AString> names;
        for (ElementId id : ids) {
            const Element& element = *m_document.getElement(id);
            if (!m_classIndexes.try_emplace(element.getRuntimeClass(), names.size()).second)
                continue;
            if (!ElementFactoryBase::find(element.getClassName()))
                throw MalformedData(std::string("the class ") + element.getClassName() + " cannot be stored");
            names.emplace_back(element.getClassName());
        }
        return names;
    }

    void visitId(const char* name, ElementId& id, Link link) override
    {
        const bool leavesTheFile =
            isLinkTo(id, link) && (id.value() >= ElemTable::firstTransientId || !m_document.isElementValid(id));
        // An empty id replaces a link to a transient or missing element, which the reader would
        // reject. Only this copy changes; the element in memory keeps its link.
        ElementId stored = leavesTheFile ? ElementId() : id;
        Strict::visitId(name, stored, link);
    }

    const ADocument& m_document;
    HashMap<const ARuntimeClass*, std::size_t> m_classIndexes;
};

} // namespace

class ModelReader final : public Strict<FieldReader> {
public:
    ModelReader(std::string_view bytes, ADocument& document, ModelFormat format)
        : Strict(bytes, format), m_document(document)
    {
    }

    void read()
    {
        m_document.visitFields(*this);
        const auto nextId = get<std::int64_t>();
        require(nextId >= 1 && nextId <= ElemTable::firstTransientId, "next id");
        // `readFactories` runs as an argument, so the class names are consumed before
        // `readElements` reads the count that follows them.
        const Arr<ElementId> ids = readElements(readFactories(), nextId);

        if (!atEnd())
            throw MalformedData("data follows the last element");
        // Waits until all elements are in, since an element may refer to one with a higher id that
        // is read later.
        if (!std::ranges::all_of(m_linkTargets, [this](ElementId id) { return m_document.isElementValid(id); }))
            throw MalformedData("an element refers to one that is missing");
        requireNoCircle(m_document.elements(), ids);
        m_document.m_elements.reserveIdsBelow(nextId);
    }

private:
    template <class T>
    T get()
    {
        T value{};
        (*this)("", value);
        return value;
    }

    Arr<const ElementFactoryBase*> readFactories()
    {
        Arr<const ElementFactoryBase*> factories;
        for (const AString& name : get<Arr<AString>>()) {
            factories.push_back(ElementFactoryBase::find(name.utf8()));
            if (!factories.back())
                throw MalformedData("it holds elements of an unknown class");
        }
        return factories;
    }

    Arr<ElementId> readElements(const Arr<const ElementFactoryBase*>& factories, std::int64_t nextId)
    {
        std::size_t count = 0;
        visitCount(count);
        ProgressScope progress(AString::loadString(ResourceId("Store_Opening")), count);
        Arr<ElementId> ids;
        for (; count > 0; --count) {
            const ElementId id(get<std::int64_t>());
            const bool reserved = id.value() >= ElemTable::firstReservedId && id.value() < ElemTable::firstTransientId;
            // Ids must be positive and strictly ascending, which also excludes duplicates. With
            // `nextId` 100 and 40 read last, 41 passes, 40 fails, and 100 passes only if it lies
            // in the reserved range.
            require(id > (ids.empty() ? ElementId(0) : ids.back()) && (id.value() < nextId || reserved), "element id");
            const auto classIndex = get<std::size_t>();
            require(classIndex < factories.size(), "class");

            Owner<Element> element = factories[classIndex]->create();
            element->visitFields(*this);
            m_document.m_elements.insert(std::move(element), id);
            ids.push_back(id);
            progress.step();
        }
        return ids;
    }

    // Links in the document's settings are collected here too, as they are read through the same
    // visitor.
    void visitId(const char* name, ElementId& id, Link link) override
    {
        Strict::visitId(name, id, link);
        if (isLinkTo(id, link))
            m_linkTargets.push_back(id);
    }

    ADocument& m_document;
    Arr<ElementId> m_linkTargets;
};

std::string writeModelStream(const ADocument& document)
{
    std::string bytes;
    ModelWriter(bytes, document).write();
    return bytes;
}

void readModelStream(std::string_view bytes, ADocument& document, ModelFormat format)
{
    ModelReader(bytes, document, format).read();
}

} // namespace tlv
