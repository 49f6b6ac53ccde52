#pragma once

#include "Bedrock/Core/Containers.h"
#include "TalvoDB/Elements/Element.h"

namespace tlv {

class ADocument;

/// A watch that someone keeps on an element, to be told when it changes. It dies with the element, and the element
/// shows that it is watched.
class WatchElem : public Element {
    TLV_RUNTIME_CLASS(WatchElem, Element);

public:
    explicit WatchElem(ElementId watched = {});

    ElementId getWatchedId() const { return m_watched; }
    void visitFields(FieldVisitor& visit) override;

    /// Adds a watch on `watched`. Needs a transaction.
    static WatchElem& addWatch(ADocument& document, ElementId watched);

    /// Deletes every watch on the elements. Answers how many went. Needs a transaction.
    static int removeWatchesForElements(ADocument& document, const Set<ElementId>& ids);

private:
    ElementId m_watched;
};

} // namespace tlv
