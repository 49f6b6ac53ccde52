#pragma once

#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/EditModes/EditModeMgr.h"

namespace tlv {

/// An edit mode has started. Raised inside the transaction that starts it.
class OnStartEditingEvent : public DocumentEvent {
    TLV_EVENT_CLASS(OnStartEditingEvent, DocumentEvent);

public:
    OnStartEditingEvent(EditModeMgr& manager, int restartAction)
        : DocumentEvent(manager.getDocument()), manager(manager), restartAction(restartAction)
    {
    }

    EditModeMgr& manager;
    int restartAction;
};

/// The editing of `edited` is over. Raised inside the transaction that ends it.
class OnEndOrCancelEditingEvent : public DocumentEvent {
    TLV_EVENT_CLASS(OnEndOrCancelEditingEvent, DocumentEvent);

public:
    OnEndOrCancelEditingEvent(EditModeMgr& manager, ElementId edited, EndOrCancelEditMode mode)
        : DocumentEvent(manager.getDocument()), manager(manager), edited(edited), mode(mode)
    {
    }

    EditModeMgr& manager;
    ElementId edited;
    EndOrCancelEditMode mode;
};

} // namespace tlv
