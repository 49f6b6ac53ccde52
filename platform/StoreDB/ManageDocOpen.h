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

/// Raises `DocumentOpenedEventArgs` or `DocumentCreatedEventArgs` for the document. When an observer abandons it with
/// an `Archive::Exception`, closes it and, unless the user chose that, says why; answers whether the document stays.
template <class Announcement>
bool announceDocument(ADocument& document);

/// Opens and creates documents for the user: what goes wrong is asked and reported through the hooks, and the answer
/// is then not a valid project. The documents that are open already are never touched.
namespace ManageDocOpen {

/// A file that is open already is shown, not read again.
ProjectRef standardOpenDocumentFile(const ModelPath& path);

/// A new, untitled document with the contents of a template, or a blank one for an empty path.
ProjectRef newDocument(DocTemplateSpec spec, const FilePath& templatePath);

/// Opens or creates a document for a test that runs unattended: it asks nothing and shows nothing. What goes wrong,
/// with `journalFailure` written to the journal, makes the answer not a valid project; so does a file that is open in
/// the session already, which is left to the user.
///
/// With an open path, opens that file as it is. Otherwise makes a new, untitled document of the kind `spec`, with the
/// contents of the model file at `templatePath`, or a blank one when that is empty too; with `useUnitSystem` it shows
/// its lengths in `units`. Nothing is added to the recent files.
ProjectRef specialOpenDocumentFile(DocTemplateSpec spec, const AString& openPath, const AString& templatePath,
                                   bool journalFailure, bool useUnitSystem, UnitSystem units);

/// A file of an earlier version, or one that lost the record of its unique elements, gets them without a question.
/// A local copy sends those it made at its next synchronize, as if the user had made them.
void ensureUniqueElements(ADocument& document);

/// Closes the document unsaved, whatever it holds, and lets go of it.
void closeDocumentFile(ProjectRef& project);

/// The kind of document that a file of that name holds; a project when the name does not tell.
DocTemplateSpec findBestDocTemplateSpec(const AString& path);

} // namespace ManageDocOpen
} // namespace tlv
