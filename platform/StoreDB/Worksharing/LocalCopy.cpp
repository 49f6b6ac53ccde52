#include "LocalCopy.h"

#include "StoreDB/Format/StrictFields.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Worksharing/CentralModelLocation.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"

namespace tlv {
namespace {

/// A document's local-copy state lives as long as the document.
struct LocalCopyHolder {
    std::optional<LocalCopyState> state;
};

constexpr std::int64_t localCopyFormat = 1;

} // namespace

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
    document.service<CentralModelLocation>().centralPath = [&document] {
        const LocalCopyState* copy = findLocalCopy(document);
        return copy ? ModelPath(FilePath(copy->centralPath)) : ModelPath();
    };
    std::optional<LocalCopyState>& state = document.service<LocalCopyHolder>().state;
    document.setFact(documentIsLocalCopy, true);
    return state ? *state : state.emplace();
}

void forgetLocalCopy(ADocument& document)
{
    if (LocalCopyHolder* holder = document.findService<LocalCopyHolder>())
        holder->state.reset();
    document.setFact(documentIsLocalCopy, false);
}

std::string writeLocalCopyStream(const ADocument& document)
{
    LocalCopyState* state = findLocalCopy(document);
    if (!state)
        return {};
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
    // Last, so that copies written before it was kept still read.
    writer("localOnly", state->localOnly);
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
    if (!reader.atEnd())
        reader("localOnly", state.localOnly);
    reader.require(reader.atEnd(), "end");
    document.allocateIdsFrom(state.idNext, state.idEnd);
    Worksets& worksets = document.service<Worksets>();
    worksets.setNames(state.worksetNames);
    worksets.setClosedWorksets(state.closedWorksets);
    worksets.setActive(state.activeWorkset);
    makeLocalCopy(document) = std::move(state);
    *DocumentHistoryAccess(document).ptr() = std::move(history);
}

} // namespace tlv
