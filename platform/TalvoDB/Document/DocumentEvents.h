#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "TalvoDB/Document/TalvoEventArgs.h"

namespace tlv {

enum class ViewUpdate;

/// A document was created or opened, and is complete.
class DocumentConstructed : public DocumentEvent {
    TLV_EVENT_CLASS(DocumentConstructed, DocumentEvent);

public:
    using DocumentEvent::DocumentEvent;
};

/// A document is about to be destroyed. It is still whole, and still among the application's documents.
class DocumentDestroyed : public DocumentEvent {
    TLV_EVENT_CLASS(DocumentDestroyed, DocumentEvent);

public:
    using DocumentEvent::DocumentEvent;
};

/// The document was saved, and may have another title now.
class DocumentSaved : public DocumentEvent {
    TLV_EVENT_CLASS(DocumentSaved, DocumentEvent);

public:
    using DocumentEvent::DocumentEvent;
};

/// The ids that a change added, modified and deleted. No id is in two of the lists.
struct ChangedIds {
    Arr<ElementId> added;
    Arr<ElementId> modified;
    Arr<ElementId> deleted;
};

enum class UndoOperation {
    TransactionCommitted = 0,
    TransactionRolledBack = 1,
    TransactionGroupRolledBack = 2,
    TransactionUndone = 3,
    TransactionRedone = 4
};

/// A transaction that changed something was committed, rolled back, undone or redone.
class DocumentChangedEventArgs : public DocumentEvent {
    TLV_EVENT_CLASS(DocumentChangedEventArgs, DocumentEvent);

public:
    DocumentChangedEventArgs(ADocument* document, UndoOperation operation, ChangedIds ids = {})
        : DocumentEvent(document), operation(operation), ids(std::move(ids))
    {
    }

    UndoOperation operation;
    ChangedIds ids;
    bool clearModScope = false;     ///< a rollback asks for the selection to be cleared
    bool ignoredByModScope = false; ///< the selection and the bars are to take no notice
};

/// Raised at once for every change of every element: inside transactions, by rollback, undo and redo, and for
/// transient elements. `ids.modified` also holds what the change reaches through links, such as the walls of a changed
/// type, or the wall of a deleted door. Regeneration may still be pending: observers only mark what is out of date.
class ElementsChangedEvent : public DocumentEvent {
    TLV_EVENT_CLASS(ElementsChangedEvent, DocumentEvent);

public:
    ElementsChangedEvent(ADocument* document, ChangedIds ids) : DocumentEvent(document), ids(std::move(ids)) {}

    ChangedIds ids;
};

/// An event about some elements. The list is the raiser's, and is valid while the event is raised.
class DocumentElementsEvent : public DocumentEvent {
public:
    DocumentElementsEvent(ADocument* document, const Arr<ElementId>& ids) : DocumentEvent(document), ids(ids) {}

    const Arr<ElementId>& ids;
};

/// Follows an `ElementsChangedEvent` that added elements.
class DocumentElementsAddedEvent : public DocumentElementsEvent {
    TLV_EVENT_CLASS(DocumentElementsAddedEvent, DocumentEvent);

public:
    using DocumentElementsEvent::DocumentElementsEvent;
};

/// Follows an `ElementsChangedEvent` that deleted elements. They are gone already.
class DocumentElementsDeletedEvent : public DocumentElementsEvent {
    TLV_EVENT_CLASS(DocumentElementsDeletedEvent, DocumentEvent);

public:
    using DocumentElementsEvent::DocumentElementsEvent;
};

/// The windows of the document should repaint when they next can.
class ViewsOutdatedEvent : public DocumentEvent {
    TLV_EVENT_CLASS(ViewsOutdatedEvent, DocumentEvent);

public:
    ViewsOutdatedEvent(ADocument* document, ViewUpdate update) : DocumentEvent(document), update(update) {}

    ViewUpdate update;
};

/// Menus and toolbars should ask again which commands are enabled.
class CommandStateOutdatedEvent : public DocumentEvent {
    TLV_EVENT_CLASS(CommandStateOutdatedEvent, DocumentEvent);

public:
    using DocumentEvent::DocumentEvent;
};

} // namespace tlv
