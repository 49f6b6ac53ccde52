#include "ElementStream.h"

#include "StrictFields.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"

#include <algorithm>

namespace tlv {
namespace {

struct ElementRecord {
    ElementId id;
    Owner<Element> element; ///< null for one that was deleted
    std::string state;
    ModelFormat format = currentModelFormat; ///< of the fields in `state`
};

/// A central keeps what every version of the program sent it, each element in the fields of its sender, and each
/// element's fields end where its state ends. The first version that reads them whole is theirs.
constexpr ModelFormat formatsOfCentrals[] = {currentModelFormat, ModelFormat::v3, ModelFormat::v2};

Owner<Element> readFields(const ElementFactoryBase& factory, std::string_view state, ModelFormat* format)
{
    for (const ModelFormat candidate : formatsOfCentrals) {
        Owner<Element> element = factory.create();
        try {
            Strict<FieldReader> fields(state, candidate);
            element->visitFields(fields);
            if (fields.atEnd()) {
                *format = candidate;
                return element;
            }
        } catch (const MalformedData&) {
        }
    }
    throw MalformedData("an element's fields are not those of its class");
}

/// Fields are bytes; they travel as the code units of a string, one byte each.
AString bytesAsText(const std::string& bytes)
{
    std::u16string units(bytes.begin(), bytes.end());
    for (char16_t& unit : units)
        unit = static_cast<unsigned char>(unit);
    return AString(std::move(units));
}

std::string textAsBytes(const AString& text)
{
    const std::u16string_view units = text.view();
    return std::string(units.begin(), units.end());
}

Arr<ElementRecord> readRecords(std::string_view bytes)
{
    Strict<FieldReader> reader(bytes);
    std::size_t count = 0;
    reader("count", count);
    Arr<ElementRecord> records;
    for (; count > 0; --count) {
        std::int64_t id = 0;
        bool exists = false;
        reader("id", id);
        reader("exists", exists);
        reader.require(id > 0 && id < ElemTable::firstTransientId, "element id");
        ElementRecord& record = records.emplace_back(ElementRecord{ElementId(id)});
        if (!exists)
            continue;
        AString className;
        AString state;
        reader("class", className);
        reader("state", state);
        const ElementFactoryBase* factory = ElementFactoryBase::find(className.utf8());
        if (!factory)
            throw MalformedData("it holds elements of an unknown class");
        record.state = textAsBytes(state);
        record.element = readFields(*factory, record.state, &record.format);
    }
    if (!reader.atEnd())
        throw MalformedData("data follows the last element");
    return records;
}

/// The element that this one is to die with and this copy does not have, as the element on which another user put
/// a mark and that this user has deleted since.
ElementId missingElementToDieWith(const ADocument& document, const Element& element)
{
    for (const ElementLink& link : element.links()) {
        if (hasLink(link.kind, Link::DiesWith) && !document.getElement(link.target))
            return link.target;
    }
    return {};
}

} // namespace

std::string writeElementStream(const ADocument& document, const Arr<ElementId>& ids)
{
    std::string bytes;
    Strict<FieldWriter> writer(bytes);
    Arr<ElementId> stored = ids;
    std::erase_if(stored, [](ElementId id) { return !id.isValid() || id.value() >= ElemTable::firstTransientId; });
    std::size_t count = stored.size();
    writer("count", count);
    for (ElementId id : stored) {
        std::int64_t value = id.value();
        const Element* element = document.getElement(id);
        bool exists = element != nullptr;
        writer("id", value);
        writer("exists", exists);
        if (!element)
            continue;
        AString className(element->getClassName());
        AString state = bytesAsText(captureState(*element));
        writer("class", className);
        writer("state", state);
    }
    return bytes;
}

std::uint32_t countElementStream(std::string_view bytes)
{
    return static_cast<std::uint32_t>(readRecords(bytes).size());
}

Arr<std::pair<ElementId, bool>> elementStreamContents(std::string_view bytes)
{
    Arr<std::pair<ElementId, bool>> contents;
    for (const ElementRecord& record : readRecords(bytes))
        contents.emplace_back(record.id, record.element != nullptr);
    return contents;
}

std::size_t applyElementStreams(const Arr<std::string_view>& streams, ADocument& document, Arr<LeftOutElement>* leftOut)
{
    // Every stream is read before any changes the document.
    Arr<Arr<ElementRecord>> read;
    for (const std::string_view bytes : streams)
        read.push_back(readRecords(bytes));
    std::size_t count = 0;
    Arr<ElementId> applied;
    for (Arr<ElementRecord>& records : read) {
        Arr<ElementId> deleted;
        for (ElementRecord& record : records) {
            if (!record.element) {
                deleted.push_back(record.id);
                continue;
            }
            if (Element* existing = document.getElement(record.id)) {
                Strict<FieldReader> fields(record.state, record.format);
                existing->assignFields(fields);
            } else {
                document.addElementAs(std::move(record.element), record.id);
            }
            applied.push_back(record.id);
        }
        document.deleteElementsAndChildren(deleted);
        count += records.size();
    }
    // What comes in may still depend on what this copy deleted and has not sent yet: it goes the same way. This is
    // asked once all have come, since what an element depends on may come with a later stream.
    Arr<ElementId> orphans;
    for (const ElementId id : applied) {
        const Element* element = document.getElement(id);
        const ElementId missing = element ? missingElementToDieWith(document, *element) : ElementId();
        if (!missing.isValid())
            continue;
        orphans.push_back(id);
        if (leftOut)
            leftOut->push_back({id, missing});
    }
    document.deleteElementsAndChildren(orphans);
    return count;
}

std::size_t applyElementStream(std::string_view bytes, ADocument& document)
{
    return applyElementStreams({bytes}, document);
}

} // namespace tlv
