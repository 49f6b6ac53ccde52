#pragma once

#include "TalvoDB/Document/DocumentEvents.h"

namespace tlv {

/// A calculation that runs beside the user's work has changed the warnings about an element.
class AsyncWarningsChangedEvent : public DocumentEvent {
    TLV_EVENT_CLASS(AsyncWarningsChangedEvent, DocumentEvent);

public:
    AsyncWarningsChangedEvent(ADocument* document, ElementId element) : DocumentEvent(document), element(element) {}

    ElementId element;
};

} // namespace tlv
