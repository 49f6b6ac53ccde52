#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Elements/ElementState.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

class ADocument;
class FieldVisitor;

// A stream of elements as a synchronise sends them: a count, then for each element its id and whether it still
// exists, and for one that does its class and its fields. Deleted elements are listed so that others delete them.

/// Transient ids are left out.
std::string writeElementStream(const ADocument& document, const Arr<ElementId>& ids);

/// The number of elements that a stream lists. Throws `MalformedData`.
std::uint32_t countElementStream(std::string_view bytes);

/// The elements that a stream lists, each with whether it still exists. Throws `MalformedData`.
Arr<std::pair<ElementId, bool>> elementStreamContents(std::string_view bytes);

/// What the last of the streams to speak of each of the elements says of it, as one stream of those that it left in
/// place; what it deleted, or what no stream names, is not in it. Throws `MalformedData`.
std::string latestOfElements(const Arr<std::string_view>& streams, const Set<ElementId>& ids);

/// The links of each element that a stream brings. Throws `MalformedData`.
Map<ElementId, Arr<ElementLink>> elementStreamLinks(std::string_view bytes);

/// Makes the document as the stream says, without undo: the caller holds an `UnrecordedChangeScope`. Throws
/// `MalformedData` before it changes anything when the stream is not sound.
std::size_t applyElementStream(std::string_view bytes, ADocument& document);
/// An element that came in and went again, as it dies with one that the document does not have.
struct LeftOutElement {
    ElementId element;
    ElementId missing; ///< what it, or the element that it went with, dies with
};

/// Two elements of different classes under one id: one in the document, or in an earlier stream, and one that a stream
/// brings. Nothing changes. It is no damage of the streams but a conflict of who gave the id; where it is not told as
/// such, it is refused as malformed data.
struct ElementIdClash : MalformedData {
    ElementIdClash(ElementId id, std::string kept, std::string arriving);

    ElementId id;
    std::string kept;     ///< the class that the document has, or an earlier stream brought
    std::string arriving; ///< the class that the stream brings
};

/// What came in that a document could not place yet, kept with it until what that depends on comes too.
struct ArrivalsOnHold {
    /// Each element that was left out, as it last came, in a stream of its own.
    Map<ElementId, std::string> leftOut;
    /// Elements that stayed but lost their links to those left out, each as it came: they get them back once all that
    /// they name is there.
    Map<ElementId, std::string> unlinked;

    bool empty() const { return leftOut.empty() && unlinked.empty(); }
    /// A change of the element in the document itself is the one that counts from now on.
    void forget(ElementId id);
    void visitFields(FieldVisitor& visit);
};

/// The streams in their order, as one: an element that dies with one that is missing goes only when none of them
/// brought that one. Throws `ElementIdClash` and `MalformedData` before anything changes. With `onHold`, what waits
/// there is placed as soon as the document has what it depends on, and what is left out now waits there; `leftOut` then
/// lists only what did not wait before. Answers the number of elements that the streams list.
std::size_t applyElementStreams(const Arr<std::string_view>& streams, ADocument& document,
                                Arr<LeftOutElement>* leftOut = nullptr, ArrivalsOnHold* onHold = nullptr);

} // namespace tlv
