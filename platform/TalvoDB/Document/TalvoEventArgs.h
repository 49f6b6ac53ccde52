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

/// The kinds of event that add-ins observe.
enum class EventType {
    Document = 0, ///< About one document, with no kind of its own.
    Single = 1,   ///< Stands alone, instead of coming before or after an operation.
    Command = 2,  ///< About a command: whether it can run, before it runs, after it ran.
};

/// Base of the events that add-ins observe.
class TalvoEventArgs : public DocumentEvent, public ReferenceableClass {
    TLV_EVENT_CLASS(TalvoEventArgs, DocumentEvent);

public:
    explicit TalvoEventArgs(ADocument* document, APIEventArgsType type = 0) : DocumentEvent(document), m_type(type) {}

    APIEventArgsType getAPIEventArgsType() const { return m_type; }
    virtual EventType getEventType() const { return EventType::Document; }
    /// Whether an observer may change the document while the event is raised.
    virtual bool mayModifyDocument() const { return true; }

    /// Whether an observer may cancel what the event announces.
    bool isCancellable() const { return m_cancellable; }
    bool isCancelled() const { return m_cancelled; }
    /// Refused, with false, when the event is not cancellable.
    bool cancel();

    /// Raises the event under the temporary limits of its code.
    void raise();

protected:
    void setCancellable_(bool cancellable) { m_cancellable = cancellable; }

private:
    APIEventArgsType m_type;
    bool m_cancellable = false;
    bool m_cancelled = false;
};

/// An event for add-ins that stands alone, instead of coming before or after an operation.
class TalvoAPISingleEventArgs : public TalvoEventArgs {
    TLV_EVENT_CLASS(TalvoAPISingleEventArgs, TalvoEventArgs);

public:
    using TalvoEventArgs::TalvoEventArgs;

    EventType getEventType() const override { return EventType::Single; }
};

/// An event for add-ins that follows an operation on a document.
class TalvoAPIPostDocEventArgs : public TalvoEventArgs {
    TLV_EVENT_CLASS(TalvoAPIPostDocEventArgs, TalvoEventArgs);

public:
    using TalvoEventArgs::TalvoEventArgs;
};

/// How the operation that an event follows ended.
enum class DocumentEventStatus { Succeeded = 0, Failed = 1 };

/// An event for add-ins that follows the opening or the making of a document, with how that ended. An
/// `Archive::Exception` out of an observer abandons the document: it is closed again.
class DocumentArrivalEventArgs : public TalvoAPIPostDocEventArgs {
    TLV_EVENT_CLASS(DocumentArrivalEventArgs, TalvoAPIPostDocEventArgs);

public:
    explicit DocumentArrivalEventArgs(ADocument* document, DocumentEventStatus status = DocumentEventStatus::Succeeded)
        : TalvoAPIPostDocEventArgs(document), m_status(status)
    {
    }

    DocumentEventStatus getStatus() const { return m_status; }

private:
    DocumentEventStatus m_status;
};

/// A document has been opened from its file, and its windows are up.
class DocumentOpenedEventArgs final : public DocumentArrivalEventArgs {
    TLV_EVENT_CLASS(DocumentOpenedEventArgs, DocumentArrivalEventArgs);

public:
    using DocumentArrivalEventArgs::DocumentArrivalEventArgs;
};

/// A new document has been made, from nothing or from a template.
class DocumentCreatedEventArgs final : public DocumentArrivalEventArgs {
    TLV_EVENT_CLASS(DocumentCreatedEventArgs, DocumentArrivalEventArgs);

public:
    using DocumentArrivalEventArgs::DocumentArrivalEventArgs;
};

} // namespace tlv
