#pragma once

#include "Bedrock/Files/FilePath.h"
#include "TalvoDB/Document/TalvoEventArgs.h"

namespace tlv {

/// The user has agreed to give up the unfinished edit of this document: whoever holds a transaction open ends it.
class AbandonEditingEvent : public DocumentEvent {
    TLV_EVENT_CLASS(AbandonEditingEvent, DocumentEvent);

public:
    using DocumentEvent::DocumentEvent;
};

namespace ManageDocSave {

/// Saves a document for the user, asking and reporting through the hooks; `target` is its file from then on.
/// The extension decides between a model and a template, and is added when it does not fit the document.
/// After a false answer both the file and what the document knows of its file are as they were.
bool doSaveDocumentFile(ADocument& document, const FilePath& target);

} // namespace ManageDocSave
} // namespace tlv
