#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Files/FilePath.h"
#include "Bedrock/Text/AString.h"
#include "StoreDB/Format/ElementStream.h"
#include "TalvoDB/Worksharing/Worksets.h"

#include <string>
#include <string_view>

namespace tlv {

class ADocument;
class FieldVisitor;

/// What makes a model file a local copy of a central model: where the central is, who works in the copy, and what
/// the copy has not sent yet or holds. Saved in the copy's file beside the model, with the document's history.
struct LocalCopyState {
    AString centralPath;
    AString centralGuid;
    AString user;
    Set<ElementId> unsent;      ///< changed since the last synchronise
    Set<ElementId> unsentAdded; ///< of those, the ones that the central has never had
    Set<ElementId> borrowed;
    Set<ElementId> localOnly; ///< elements of this user alone, which the central model never hears of
    std::int64_t idNext = 0;
    std::int64_t idEnd = 0;
    Map<PartitionId, AString> worksetNames;
    Set<PartitionId> closedWorksets;
    PartitionId activeWorkset = 0;
    /// The worksets as the copy last took them in or sent them: what differs now was done here and is not sent yet.
    Map<PartitionId, AString> worksetsSeen;
    /// Sent by synchronising since the copy's file was last saved; not saved in the file, which no longer needs it.
    Set<ElementId> sentSinceSave;
    /// The element streams taken in and sent since the copy's file was last saved, in order.
    Arr<std::string> streamsSinceSave;
    /// Made anew by each save: the record of what was sent names the file that it follows, so that a file saved
    /// after it never takes it in.
    AString fileMark;
    /// What came from the central that the copy could not place yet, for want of what it depends on.
    ArrivalsOnHold onHold;

    void visitFields(FieldVisitor& visit);
};

/// Null unless the document is a local copy.
LocalCopyState* findLocalCopy(const ADocument& document);
LocalCopyState& makeLocalCopy(ADocument& document);
/// The document becomes a model of its own again.
void forgetLocalCopy(ADocument& document);

/// Empty for a document that is no local copy. `fileMark` is that of the file that the stream goes into.
std::string writeLocalCopyStream(const ADocument& document, const AString& fileMark);
/// Throws `MalformedData`.
void readLocalCopyStream(std::string_view bytes, ADocument& document);

/// The GUID of the central model that the stream's copy was made from; empty for a stream that is not sound.
AString centralGuidOfLocalCopyStream(std::string_view bytes);

/// The stream of the model file that holds it.
inline constexpr const char* localCopyStreamName = "Worksharing";

/// A synchronise does not save the copy, which would cost the whole model. It leaves beside the copy's file a record
/// of what it sent and what the copy still holds, and the element streams taken in and sent since the file was
/// saved: a copy opened from that file has all it had, even while its central model cannot be read, and neither
/// sends again nor believes it holds what went to the central model. Saving the copy removes the record; a record that
/// outlived the save, as when the program ended in between, belongs to the file before and is ignored.
FilePath sentRecordPath(const FilePath& copy);
std::string writeSentRecord(const ADocument& document);
/// Takes in a record of the copy's own file; one that is damaged, or of another file or central, is ignored.
void applySentRecord(std::string_view bytes, ADocument& document);

} // namespace tlv
