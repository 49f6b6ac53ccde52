#pragma once

#include "Bedrock/Events/EventArgs.h"
#include "Bedrock/Objects/ProxyLink.h"

namespace tlv {

class ADocument;

/// Base of the events that concern one document.
class DocumentEvent : public EventArgs {
    TLV_EVENT_CLASS(DocumentEvent, EventArgs);

public:
    explicit DocumentEvent(ADocument* document) : m_document(document) {}

    ADocument* getDocument() const { return m_document; }

private:
    ADocument* m_document;
};

/// The code of an event for add-ins. While the event is raised, its bits are the application's temporary limits.
using APIEventArgsType = unsigned;

/// Base of the events that add-ins observe.
class TalvoEventArgs : public DocumentEvent, public ReferenceableClass {
    TLV_EVENT_CLASS(TalvoEventArgs, DocumentEvent);

public:
    explicit TalvoEventArgs(ADocument* document, APIEventArgsType type = 0) : DocumentEvent(document), m_type(type) {}

    APIEventArgsType getEventType() const { return m_type; }

    /// Raises the event under the temporary limits of its code.
    void raise();

private:
    APIEventArgsType m_type;
};

/// An event for add-ins that stands alone, instead of coming before or after an operation.
class TalvoAPISingleEventArgs : public TalvoEventArgs {
    TLV_EVENT_CLASS(TalvoAPISingleEventArgs, TalvoEventArgs);

public:
    using TalvoEventArgs::TalvoEventArgs;
};

} // namespace tlv
