#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Files/FilePath.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class ADocument;

/// Who has had to do with one element of a workshared model; all empty for a model that is not.
struct WorksharingTooltipInfo {
    AString owner;
    AString creator;
    AString lastChangedBy;
    AString requestedBy; ///< the users who asked for it, joined by ", "

    const AString& getOwner() const { return owner; }
    const AString& getCreator() const { return creator; }
    const AString& getLastChangedBy() const { return lastChangedBy; }
};

/// The developers' view of worksharing: its dump file and what the central model knows of users and elements.
namespace WorksharingUtils {

/// The file that worksharing dumps are appended to: a numbered file of the journal folder, chosen at the first
/// dump after a new one was started.
FilePath getWorksharingDumpFileName();
/// The next dump goes to a new file. `atLoad` only forgets the present one; otherwise the new file is chosen now,
/// and named in the journal.
void startNewWorksharingDumpFile_(bool atLoad);

/// Whether editing-request notifications are appended to the dump file; the switch is journaled.
bool dumpsEditingRequestNotifications();
void toggleDumpEditingRequestNotifications_();

/// An element as the user is told of it: its name, and its id, which tells apart elements of one type.
AString elementLabel(const ADocument& document, ElementId element);

WorksharingTooltipInfo getWorksharingTooltipInfo(const ADocument& document, ElementId element);

/// Everyone who has worked with the document's central model; empty for a document that is no local copy.
Arr<AString> getAllUsernames(const ADocument& document);
/// The editing requests that wait for `user`.
int pendingEditingRequestCount(const ADocument& document, const AString& user);
/// Something happened to an editing request: said in the journal, and appended to the dump file while its switch is
/// on.
void noteEditingRequestNotification(const AString& text);

/// The elements whose workset the document does not have, ascending.
Arr<ElementId> elementsWithInvalidWorkset(const ADocument& document);
/// Appends them to the dump file, one line each, unless `quiet`. Answers how many there are. Throws
/// `FileAccessException` when the file cannot be written.
int dumpElementsWithInvalidWorkset(const ADocument& document, bool quiet);

} // namespace WorksharingUtils

} // namespace tlv
