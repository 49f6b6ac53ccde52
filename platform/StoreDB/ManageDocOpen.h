#pragma once

#include "StoreDB/DocTemplateSpec.h"
#include "TalvoDB/Document/ProjectRef.h"
#include "TalvoDB/Document/TalvoEventArgs.h"

namespace tlv {

/// The user opened or created this document, or opened it once more, and expects to see it.
class DocumentWantedEvent : public DocumentEvent {
    TLV_EVENT_CLASS(DocumentWantedEvent, DocumentEvent);

public:
    using DocumentEvent::DocumentEvent;
};

/// Opens and creates documents for the user: what goes wrong is asked and reported through the hooks, and the answer
/// is then not a valid project. The documents that are open already are never touched.
namespace ManageDocOpen {

/// A file that is open already is shown, not read again.
ProjectRef standardOpenDocumentFile(const ModelPath& path);

/// A new, untitled document with the contents of a template, or a blank one for an empty path.
ProjectRef newDocument(DocTemplateSpec spec, const FilePath& templatePath);

} // namespace ManageDocOpen
} // namespace tlv
