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

bool isTransient(ElementId id)
{
    return id.value() >= ElemTable::firstTransientId;
}

/// Follows each id through the streams from what the document has: an element may go and another come under its id,
/// but no stream may bring one of another class in place of one that stays.
void requireNoClash(const Arr<Arr<ElementRecord>>& read, const ADocument& document)
{
    HashMap<ElementId, const ARuntimeClass*> classOf;
    for (const Arr<ElementRecord>& records : read) {
        for (const ElementRecord& record : records) {
            const ARuntimeClass* const* known = findValue(classOf, record.id);
            const Element* existing = known ? nullptr : document.getElement(record.id);
            const ARuntimeClass* before = known ? *known : existing ? existing->getRuntimeClass() : nullptr;
            const ARuntimeClass* after = record.element ? record.element->getRuntimeClass() : nullptr;
            if (before && after && before != after)
                throw ElementIdClash(record.id, before->GetDebugName(), after->GetDebugName());
            classOf[record.id] = after;
        }
    }
}

/// The elements that wait on hold, each in a stream of its own. Throws `MalformedData`.
Arr<ElementRecord> readHeld(const Map<ElementId, std::string>& held)
{
    Arr<ElementRecord> records;
    for (const auto& [id, bytes] : held) {
        Arr<ElementRecord> one = readRecords(bytes);
        if (one.size() != 1 || one.front().id != id || !one.front().element)
            throw MalformedData("an element on hold is not the one that it is kept for");
        records.push_back(std::move(one.front()));
    }
    return records;
}

/// Puts back what waited and that the streams did not bring anew, to be asked again with what came in. Answers the
/// ids that waited before.
Set<ElementId> placeWhatWaits(Arr<ElementRecord>& waiting, ArrivalsOnHold& held, ADocument& document,
                              Arr<ElementId>& applied)
{
    Set<ElementId> waitedBefore;
    for (ElementRecord& record : waiting) {
        if (!held.leftOut.contains(record.id))
            continue;
        held.leftOut.erase(record.id);
        // An element that the document has under that id now is its own; what waited of it gives way.
        if (document.getElement(record.id))
            continue;
        document.addElementAs(std::move(record.element), record.id);
        applied.push_back(record.id);
        waitedBefore.insert(record.id);
    }
    return waitedBefore;
}

/// What came in may depend on what the document lacks: it goes, with all that goes with it, and waits. Those that stay
/// but lose their links to it wait to get them back. This is asked once all have come, since what an element depends
/// on may come with a later stream.
void holdWhatMissesItsHost(ADocument& document, const Arr<ElementId>& applied, const Set<ElementId>& waitedBefore,
                           ArrivalsOnHold& held, Arr<LeftOutElement>* leftOut)
{
    Arr<std::pair<ElementId, ElementId>> orphans;
    for (const ElementId id : applied) {
        const Element* element = document.getElement(id);
        if (const ElementId missing = element ? missingElementToDieWith(document, *element) : ElementId();
            missing.isValid())
            orphans.emplace_back(id, missing);
    }
    Arr<ElementId> going;
    Set<ElementId> taken;
    for (const auto& [orphan, missing] : orphans) {
        for (const ElementId id : document.elements().deletionClosure(std::span(&orphan, 1))) {
            if (!taken.insert(id).second)
                continue;
            going.push_back(id);
            if (isTransient(id))
                continue;
            held.leftOut[id] = writeElementStream(document, {id});
            if (leftOut && !waitedBefore.contains(id))
                leftOut->push_back({id, missing});
        }
    }
    std::ranges::sort(going);
    for (const ElementId id : going) {
        for (const auto& [holder, link] : document.elements().dependentsOf(id)) {
            if (!isTransient(holder) && !std::ranges::binary_search(going, holder) && !held.unlinked.contains(holder))
                held.unlinked[holder] = writeElementStream(document, {holder});
        }
    }
    document.deleteElementsAndChildren(going);
}

/// An element that lost links to what was left out gets them back once all that it names is there. One that names what
/// is gone for good keeps what it has.
void giveBackLinks(const Arr<ElementRecord>& unlinked, ArrivalsOnHold& held, ADocument& document)
{
    for (const ElementRecord& record : unlinked) {
        Element* element = document.getElement(record.id);
        // What the streams said of it since stands.
        if (!held.unlinked.contains(record.id))
            continue;
        if (!element) {
            held.unlinked.erase(record.id);
            continue;
        }
        bool waits = false;
        bool gone = false;
        for (const ElementLink& link : record.element->links()) {
            if (!link.target.isValid() || document.getElement(link.target))
                continue;
            (held.leftOut.contains(link.target) ? waits : gone) = true;
        }
        if (waits && !gone)
            continue;
        if (!gone) {
            Strict<FieldReader> fields(record.state, record.format);
            element->assignFields(fields);
        }
        held.unlinked.erase(record.id);
    }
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

std::string latestOfElements(const Arr<std::string_view>& streams, const Set<ElementId>& ids)
{
    Map<ElementId, ElementRecord> latest;
    for (const std::string_view bytes : streams)
        for (ElementRecord& record : readRecords(bytes))
            if (ids.contains(record.id))
                latest[record.id] = std::move(record);
    std::erase_if(latest, [](const auto& entry) { return !entry.second.element; });

    std::string bytes;
    Strict<FieldWriter> writer(bytes);
    std::size_t count = latest.size();
    writer("count", count);
    for (const auto& [id, record] : latest) {
        std::int64_t value = id.value();
        bool exists = true;
        AString className(record.element->getClassName());
        AString state = bytesAsText(record.state);
        writer("id", value);
        writer("exists", exists);
        writer("class", className);
        writer("state", state);
    }
    return bytes;
}

Map<ElementId, Arr<ElementLink>> elementStreamLinks(std::string_view bytes)
{
    Map<ElementId, Arr<ElementLink>> links;
    for (const ElementRecord& record : readRecords(bytes))
        if (record.element)
            links[record.id] = record.element->links();
    return links;
}

std::size_t applyElementStreams(const Arr<std::string_view>& streams, ADocument& document, Arr<LeftOutElement>* leftOut,
                                ArrivalsOnHold* onHold)
{
    // Every stream, and all that waits, is read before any changes the document.
    Arr<Arr<ElementRecord>> read;
    for (const std::string_view bytes : streams)
        read.push_back(readRecords(bytes));
    requireNoClash(read, document);
    ArrivalsOnHold noneHeld;
    ArrivalsOnHold& held = onHold ? *onHold : noneHeld;
    Arr<ElementRecord> waiting = readHeld(held.leftOut);
    const Arr<ElementRecord> unlinked = readHeld(held.unlinked);

    std::size_t count = 0;
    Arr<ElementId> applied;
    for (Arr<ElementRecord>& records : read) {
        Arr<ElementId> deleted;
        for (ElementRecord& record : records) {
            // What the streams say of an element is newer than what waits of it.
            held.leftOut.erase(record.id);
            held.unlinked.erase(record.id);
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
    const Set<ElementId> waitedBefore = placeWhatWaits(waiting, held, document, applied);
    holdWhatMissesItsHost(document, applied, waitedBefore, held, leftOut);
    giveBackLinks(unlinked, held, document);
    return count;
}

ElementIdClash::ElementIdClash(ElementId id, std::string kept, std::string arriving)
    : MalformedData("element " + std::to_string(id.value()) + " is a " + kept + " here and arrives as a " + arriving),
      id(id),
      kept(std::move(kept)),
      arriving(std::move(arriving))
{
}

void ArrivalsOnHold::forget(ElementId id)
{
    leftOut.erase(id);
    unlinked.erase(id);
}

void ArrivalsOnHold::visitFields(FieldVisitor& visit)
{
    for (auto [name, held] : {std::pair("leftOut", &leftOut), std::pair("unlinked", &unlinked)}) {
        Map<ElementId, AString> asText;
        for (const auto& [id, bytes] : *held)
            asText.emplace(id, bytesAsText(bytes));
        visit(name, asText);
        held->clear();
        for (const auto& [id, text] : asText)
            held->emplace(id, textAsBytes(text));
    }
}

std::size_t applyElementStream(std::string_view bytes, ADocument& document)
{
    return applyElementStreams({bytes}, document);
}

} // namespace tlv
