/*
 * Keeps a document's local-copy state in a service of that document and converts it to and from
 * two byte streams: one that goes into the model file and a record that is kept beside it. The
 * first carries the whole saved state and the document's history; the second carries what changed
 * through synchronising since that save. Reading the first must come before applying the second,
 * which is checked against the GUID and file mark of the state already in the document.
 */
#include "LocalCopy.h"

#include "StoreDB/Format/ElementStream.h"
#include "StoreDB/Format/StrictFields.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoDB/Worksharing/CentralModelLocation.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"

namespace tlv {
namespace {

/// A document's local-copy state lives as long as the document.
struct LocalCopyHolder {
    // Empty once the copy is forgotten, though the holder remains, so a lookup has to test both.
    std::optional<LocalCopyState> state;
};

// Readers demand an exact match, so raising either number shuts out streams already written. Later
// fields are appended behind an end-of-data test instead.
constexpr std::int64_t localCopyFormat = 1;
constexpr std::int64_t sentRecordFormat = 1;
constexpr const char* sentRecordSuffix = ".sent";

/// The fields of a record of what was sent, read and written alike.
struct SentRecord {
    AString centralGuid;
    Set<ElementId> sent;
    Set<ElementId> borrowed;
    std::int64_t idNext = 0;
    std::int64_t idEnd = 0;
    Map<PartitionId, AString> worksetNames;
    AString fileMark;         ///< of the file that the record follows; records written before it was kept have none
    Arr<std::string> streams; ///< after the fields, each as its size and its bytes

    // The file mark is left out because older records end with the workset names; it is written
    // and read separately after these.
    void visitFields(FieldVisitor& visit)
    {
        visit("centralGuid", centralGuid);
        visit("sent", sent);
        visit("borrowed", borrowed);
        visit("idNext", idNext);
        visit("idEnd", idEnd);
        visit("worksetNames", worksetNames);
    }
};

// Eight bytes, lowest first, whatever the machine's byte order: 300 becomes 44, 1 and six zeros.
void appendSize(std::string& bytes, std::uint64_t size)
{
    for (int shift = 0; shift < 64; shift += 8)
        bytes += static_cast<char>((size >> shift) & 0xff);
}

/// Takes a size and as many bytes from the front; nothing when there are fewer.
std::optional<std::string_view> takeSized(std::string_view& bytes)
{
    constexpr std::size_t sizeBytes = 8;
    if (bytes.size() < sizeBytes)
        return std::nullopt;
    std::uint64_t size = 0;
    // Without the cast through unsigned char, a byte of 200 would turn negative where char is
    // signed and set all the higher bits.
    for (std::size_t at = 0; at < sizeBytes; ++at)
        size |= std::uint64_t(static_cast<unsigned char>(bytes[at])) << (8 * at);
    bytes.remove_prefix(sizeBytes);
    // Compared with what is left after the prefix: ten bytes that announce a size of 3 leave only
    // two, so nothing is taken. The view returned points into the caller's bytes.
    if (size > bytes.size())
        return std::nullopt;
    const std::string_view taken = bytes.substr(0, size);
    bytes.remove_prefix(size);
    return taken;
}

} // namespace

// Has to stay the front part of the stream, since centralGuidOfLocalCopyStream reads this much and
// no further.
void LocalCopyState::visitFields(FieldVisitor& visit)
{
    visit("centralPath", centralPath);
    visit("centralGuid", centralGuid);
    visit("user", user);
    visit("unsent", unsent);
    visit("unsentAdded", unsentAdded);
    visit("borrowed", borrowed);
    visit("idNext", idNext);
    visit("idEnd", idEnd);
    visit("worksetNames", worksetNames);
    // The list passes through an array in both directions. Writing rebuilds the same set; reading
    // fills it from what the visitor brought.
    Arr<PartitionId> closed(closedWorksets.begin(), closedWorksets.end());
    visit("closedWorksets", closed);
    closedWorksets = Set<PartitionId>(closed.begin(), closed.end());
    visit("activeWorkset", activeWorkset);
}

LocalCopyState* findLocalCopy(const ADocument& document)
{
    LocalCopyHolder* holder = document.findService<LocalCopyHolder>();
    return holder && holder->state ? &*holder->state : nullptr;
}

LocalCopyState& makeLocalCopy(ADocument& document)
{
    // Looks the state up at each call, so it follows a changed path and answers an empty one after
    // forgetLocalCopy.
    document.service<CentralModelLocation>().centralPath = [&document] {
        const LocalCopyState* copy = findLocalCopy(document);
        return copy ? ModelPath(FilePath(copy->centralPath)) : ModelPath();
    };
    std::optional<LocalCopyState>& state = document.service<LocalCopyHolder>().state;
    document.setFact(documentIsLocalCopy, true);
    // A state that exists is handed back untouched, so a second call loses nothing.
    return state ? *state : state.emplace();
}

void forgetLocalCopy(ADocument& document)
{
    if (LocalCopyHolder* holder = document.findService<LocalCopyHolder>())
        holder->state.reset();
    document.setFact(documentIsLocalCopy, false);
}

std::string writeLocalCopyStream(const ADocument& document, const AString& fileMark)
{
    LocalCopyState* state = findLocalCopy(document);
    if (!state)
        return {};
    // The document and its worksets hold the current values of these fields; the state's own may
    // be stale until refreshed here.
    state->idNext = document.elements().idRange().first;
    const Worksets& worksets = document.service<Worksets>();
    state->worksetNames = worksets.names();
    state->closedWorksets = worksets.closedWorksets();
    state->activeWorkset = worksets.getActive();
    std::string bytes;
    Strict<FieldWriter> writer(bytes);
    std::int64_t format = localCopyFormat;
    writer("format", format);
    state->visitFields(writer);
    DocumentHistoryAccess(document).ptr()->visitFields(writer);
    // Last, in the order they came, so that copies written before each was kept still read.
    writer("localOnly", state->localOnly);
    writer("worksetsSeen", state->worksetsSeen);
    // The state keeps its former mark, which writeSentRecord reads.
    AString mark = fileMark;
    writer("fileMark", mark);
    writer("onHold", state->onHold);
    return bytes;
}

AString centralGuidOfLocalCopyStream(std::string_view bytes)
{
    try {
        Strict<FieldReader> reader(bytes);
        std::int64_t format = 0;
        reader("format", format);
        reader.require(format == localCopyFormat, "format");
        LocalCopyState state;
        state.visitFields(reader);
        return state.centralGuid;
    } catch (const MalformedData&) {
        return {};
    }
}

// Everything is decoded into local objects up to the end check, so malformed data throws before
// the document changes.
void readLocalCopyStream(std::string_view bytes, ADocument& document)
{
    Strict<FieldReader> reader(bytes);
    std::int64_t format = 0;
    reader("format", format);
    reader.require(format == localCopyFormat, "format");
    LocalCopyState state;
    state.visitFields(reader);
    DocumentHistory history;
    history.visitFields(reader);
    // The stream may end before any of the trailing fields: one that stops after localOnly leaves
    // the mark and the held arrivals empty.
    if (!reader.atEnd())
        reader("localOnly", state.localOnly);
    // A copy written before it was kept had sent its worksets as they stand.
    state.worksetsSeen = state.worksetNames;
    if (!reader.atEnd())
        reader("worksetsSeen", state.worksetsSeen);
    if (!reader.atEnd())
        reader("fileMark", state.fileMark);
    if (!reader.atEnd())
        reader("onHold", state.onHold);
    reader.require(reader.atEnd(), "end");
    document.allocateIdsFrom(state.idNext, state.idEnd);
    Worksets& worksets = document.service<Worksets>();
    worksets.setNames(state.worksetNames);
    worksets.setClosedWorksets(state.closedWorksets);
    worksets.setActive(state.activeWorkset);
    // Comes after the worksets are set, because the state is moved from here.
    makeLocalCopy(document) = std::move(state);
    *DocumentHistoryAccess(document).ptr() = std::move(history);
}

FilePath sentRecordPath(const FilePath& copy)
{
    return FilePath(copy.native() + sentRecordSuffix);
}

std::string writeSentRecord(const ADocument& document)
{
    const LocalCopyState* state = findLocalCopy(document);
    if (!state)
        return {};
    // Holds all that was sent since the file was saved, not just the last synchronise, so the
    // newest record suffices by itself.
    SentRecord record{.centralGuid = state->centralGuid,
                      .sent = state->sentSinceSave,
                      .borrowed = state->borrowed,
                      .idNext = document.elements().idRange().first,
                      .idEnd = state->idEnd,
                      .worksetNames = document.service<Worksets>().names(),
                      .fileMark = state->fileMark};
    std::string fields;
    Strict<FieldWriter> writer(fields);
    std::int64_t format = sentRecordFormat;
    writer("format", format);
    record.visitFields(writer);
    writer("fileMark", record.fileMark);
    // No count of streams is stored; they run to the end. Fields of 120 bytes and one stream of 50
    // make 8 + 120 + 8 + 50 = 186 bytes.
    std::string bytes;
    appendSize(bytes, fields.size());
    bytes += fields;
    for (const std::string& stream : state->streamsSinceSave) {
        appendSize(bytes, stream.size());
        bytes += stream;
    }
    return bytes;
}

void applySentRecord(std::string_view bytes, ADocument& document)
{
    LocalCopyState* state = findLocalCopy(document);
    SentRecord record;
    try {
        std::optional<std::string_view> fields = takeSized(bytes);
        if (!fields)
            return;
        Strict<FieldReader> reader(*fields);
        std::int64_t format = 0;
        reader("format", format);
        reader.require(format == sentRecordFormat, "format");
        record.visitFields(reader);
        // A record without a mark matches only a copy whose file has none either.
        if (!reader.atEnd())
            reader("fileMark", record.fileMark);
        reader.require(reader.atEnd(), "end");
        while (!bytes.empty()) {
            const std::optional<std::string_view> stream = takeSized(bytes);
            // One stream cut short discards the whole record, including the streams before it.
            if (!stream)
                return;
            // Called for its check alone: a malformed stream throws here, before the document is
            // touched.
            countElementStream(*stream);
            record.streams.emplace_back(*stream);
        }
    } catch (const MalformedData&) {
        return;
    }
    // A record that follows an earlier file would take back what this file took in after it.
    if (!state || record.centralGuid != state->centralGuid || record.fileMark != state->fileMark)
        return;
    try {
        const UnrecordedChangeScope unrecorded(document);
        applyElementStreams(Arr<std::string_view>(record.streams.begin(), record.streams.end()), document, nullptr,
                            &state->onHold);
    } catch (const MalformedData&) {
        // The streams were checked as they were read: the central model has them all in any case.
    }
    state->worksetsSeen = record.worksetNames;
    document.service<Worksets>().setNames(std::move(record.worksetNames));
    // Kept because the file is still unsaved: the next record must carry these streams again,
    // along with the sent elements below.
    state->streamsSinceSave = std::move(record.streams);
    // Changes that were never sent remain: unsent 5, 7, 9 with 5 and 9 sent leaves 7.
    for (ElementId id : record.sent) {
        state->unsent.erase(id);
        state->unsentAdded.erase(id);
    }
    // Replaced, not merged, so elements given back since the save are no longer held.
    state->borrowed = std::move(record.borrowed);
    state->sentSinceSave = std::move(record.sent);
    // Ids only move forward. With 100 in the file, a record of 140 to 200 continues at 140, while
    // one of 90 is passed over, as going back could give an id twice.
    if (record.idNext > state->idNext && record.idNext <= record.idEnd) {
        state->idNext = record.idNext;
        state->idEnd = record.idEnd;
        document.allocateIdsFrom(state->idNext, state->idEnd);
    }
}

} // namespace tlv
