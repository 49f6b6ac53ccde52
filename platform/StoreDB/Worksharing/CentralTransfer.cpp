#include "CentralTransfer.h"

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Hooks/BedrockHooks.h"
#include "LocalCopy.h"
#include "ServerCache.h"
#include "StoreDB/Format/ElementStream.h"
#include "StoreDB/Format/StrictFields.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Worksharing/Worksets.h"

#include <algorithm>

namespace tlv {
namespace {

Map<PartitionId, AString> readWorksets(std::string_view bytes)
{
    Strict<FieldReader> reader(bytes);
    Map<PartitionId, AString> names;
    reader("worksets", names);
    reader.require(reader.atEnd(), "worksets");
    return names;
}

/// The central's worksets with what this copy made, renamed or deleted since it last took them in or sent them, which
/// stays so until it is sent. The central's list becomes the one last seen.
Map<PartitionId, AString> mergedWorksets(LocalCopyState& copy, const Map<PartitionId, AString>& mine,
                                         const Map<PartitionId, AString>& central)
{
    Map<PartitionId, AString> merged = central;
    for (const auto& [id, name] : mine) {
        const AString* seen = findValue(copy.worksetsSeen, id);
        if (!seen || *seen != name)
            merged[id] = name;
    }
    for (const auto& [id, name] : copy.worksetsSeen) {
        if (!mine.contains(id))
            merged.erase(id);
    }
    copy.worksetsSeen = central;
    return merged;
}

/// An element that came in on one that this copy deleted and has not sent goes with that one, in the central model
/// too, as deleting an element takes what depends on it. Any other that could not be placed stays in the central model
/// as it was sent, waits in the copy until what it depends on comes, and the user is told.
void settleLeftOut(const Arr<LeftOutElement>& leftOut, ADocument& document)
{
    LocalCopyState* copy = findLocalCopy(document);
    Set<ElementId> unplaced;
    for (const auto& [element, missing] : leftOut) {
        if (copy && copy->unsent.contains(missing)) {
            copy->unsent.insert(element);
            copy->onHold.forget(element);
        } else {
            unplaced.insert(element);
        }
    }
    if (unplaced.empty())
        return;
    std::string ids;
    for (const ElementId id : unplaced)
        ids += (ids.empty() ? "" : ", ") + std::to_string(id.value());
    const AString central = copy ? copy->centralPath : AString();
    UIHook::reportStdMessageOrLog(
        AString::formatRes(ResourceId("Worksharing_ArrivedWithoutTheirHosts"), AString(ids), central));
}

/// What the streams bring back that this copy deleted without holding it and has not sent: the central gave it to
/// nobody, and another changed it since.
Set<ElementId> comingBackOverDeletions(const CentralTransfer::Download& data, const ADocument& document,
                                       const LocalCopyState& copy)
{
    Map<ElementId, bool> exists;
    for (const CentralStream& stream : data.elementStreams)
        for (const auto& [id, present] : elementStreamContents(stream.data))
            exists[id] = present;
    Set<ElementId> back;
    for (const auto& [id, present] : exists)
        if (present && !document.getElement(id) && copy.unsent.contains(id) && !copy.borrowed.contains(id))
            back.insert(id);
    return back;
}

/// What came in naming an element that this copy deleted and has not sent names it no more, as the deletion has it in
/// the copy that sent it once that takes the deletion in.
void dropWhatTheCopyDeleted(const CentralTransfer::Download& data, ADocument& document, const LocalCopyState& copy)
{
    Set<ElementId> arrived;
    for (const CentralStream& stream : data.elementStreams)
        for (const auto& [id, present] : elementStreamContents(stream.data))
            arrived.insert(id);
    for (const ElementId id : arrived) {
        const Element* element = document.getElement(id);
        if (element && std::ranges::any_of(element->links(), [&](const ElementLink& link) {
                return !hasLink(link.kind, Link::Foreign) && link.target.isValid() &&
                       !document.getElement(link.target) && copy.unsent.contains(link.target) &&
                       !copy.onHold.leftOut.contains(link.target);
            }))
            document.dropLinksToMissing(id);
    }
}

/// An element that came back over such a deletion makes that deletion give way, with what it took: what died with the
/// element, as a view's viewer, and what the element owned. They come back as the central has them and are no longer
/// changes of this copy. A deletion that the copy holds stands. Answers the stream that was taken in, if any.
std::optional<std::string> bringBackWhatWentWith(const Set<ElementId>& back, ADocument& document, LocalCopyState& copy,
                                                 const CentralTransfer::CentralRecords& fromCentral)
{
    Set<ElementId> deleted;
    for (const ElementId id : copy.unsent)
        if (!document.getElement(id) && !copy.borrowed.contains(id) && !copy.unsentAdded.contains(id))
            deleted.insert(id);
    Set<ElementId> standing;
    for (const ElementId id : back)
        if (document.getElement(id))
            standing.insert(id);
    if (deleted.empty() || standing.empty())
        return std::nullopt;
    const std::string records = fromCentral(deleted);
    const Map<ElementId, Arr<ElementLink>> linksInCentral = elementStreamLinks(records);
    const auto linksOf = [&](ElementId id) {
        if (const Element* element = document.getElement(id))
            return element->links();
        const Arr<ElementLink>* links = findValue(linksInCentral, id);
        return links ? *links : Arr<ElementLink>();
    };
    Set<ElementId> returning;
    for (Set<ElementId> reached = standing; !reached.empty();) {
        Set<ElementId> next;
        for (const ElementId id : reached)
            for (const ElementLink& link : linksOf(id))
                if (hasLink(link.kind, Link::Owns) && linksInCentral.contains(link.target) &&
                    !returning.contains(link.target))
                    next.insert(link.target);
        for (const auto& [id, links] : linksInCentral)
            if (!returning.contains(id) && std::ranges::any_of(links, [&](const ElementLink& link) {
                    return hasLink(link.kind, Link::DiesWith) && reached.contains(link.target);
                }))
                next.insert(id);
        returning.insert(next.begin(), next.end());
        reached = std::move(next);
    }
    if (returning.empty())
        return std::nullopt;
    std::string taken = latestOfElements({records}, returning);
    applyElementStreams({taken}, document);
    for (const ElementId id : returning)
        if (document.getElement(id))
            copy.unsent.erase(id);
    return taken;
}

} // namespace

namespace CentralTransfer {

/// The keys that the model itself writes at each synchronise; the others are written once, when it is made.
const Arr<DataKey> synchronizedKeys{DataKey(DataKeyType::DocumentSettings), DataKey(DataKeyType::Worksets),
                                    DataKey(DataKeyType::ElementStreams)};

FileVersionNumbers versionNumbers(const CentralVersion& version)
{
    return {static_cast<std::uint32_t>(version.generation), static_cast<std::uint32_t>(version.count)};
}

std::string settingsOf(ADocument& document)
{
    std::string bytes;
    Strict<FieldWriter> writer(bytes);
    document.visitFields(writer);
    return bytes;
}

std::string worksetsOf(const ADocument& document)
{
    std::string bytes;
    Strict<FieldWriter> writer(bytes);
    Map<PartitionId, AString> names = document.service<Worksets>().names();
    writer("worksets", names);
    return bytes;
}

/// A key that the model does not fill yet still holds a table, empty, in its own format.
std::string emptyTable()
{
    std::string bytes;
    Strict<FieldWriter> writer(bytes);
    std::int64_t format = 1;
    std::size_t entries = 0;
    writer("format", format);
    writer("entries", entries);
    return bytes;
}

/// Element streams are each new; every other key has its one stream rewritten.
void writeStream(ModelAccessProvider& provider, const DataKey& key, const AString& name, const std::string& bytes,
                 std::uint32_t elementCount)
{
    Owner<DataWriteSequence> sequence = provider.getDataWriteSequence(key);
    Owner<DataHandle> handle =
        sequence ? sequence->createDataHandle(DataIdentifier(name), elementCount, key.isElementStreams()) : nullptr;
    if (!handle)
        throw InternalException(FunctionId());
    handle->getArchive()->Write(bytes.data(), bytes.size());
    handle->close();
    sequence->finish();
}

Download download(ModelAccessProvider& provider)
{
    Download result;
    for (const DataKey& key : synchronizedKeys) {
        Owner<DataSequence> sequence = provider.getDataSequence(key);
        while (sequence && sequence->hasNext()) {
            Owner<DataHandle> handle = sequence->next();
            const std::string& bytes = handle->getArchive()->bytes();
            if (key.isElementStreams())
                result.elementStreams.push_back({.key = int(key.getType()),
                                                 .name = handle->getIdentifier().asString().utf8(),
                                                 .data = bytes,
                                                 .elementCount = handle->getElementCount()});
            else if (key.getType() == std::uint32_t(DataKeyType::DocumentSettings))
                result.settings = bytes;
            else
                result.worksets = bytes;
        }
    }
    return result;
}

Arr<std::string> applyDownload(const Download& data, ADocument& document, const CentralRecords& fromCentral)
{
    for (const CentralStream& stream : data.elementStreams)
        countElementStream(stream.data);
    std::optional<Map<PartitionId, AString>> worksets;
    if (data.worksets) {
        worksets = readWorksets(*data.worksets);
        if (LocalCopyState* copy = findLocalCopy(document))
            *worksets = mergedWorksets(*copy, document.service<Worksets>().names(), *worksets);
    }

    const UnrecordedChangeScope unrecorded(document);
    // Where new elements go is each user's own choice, though it is kept among the settings.
    const PartitionId active = document.service<Worksets>().getActive();
    if (data.settings) {
        // Settings are read straight into the document: what they replace comes back when they do not decode.
        const std::string before = settingsOf(document);
        try {
            Strict<FieldReader> reader(*data.settings);
            document.visitFields(reader);
        } catch (const MalformedData&) {
            Strict<FieldReader> restore(before);
            document.visitFields(restore);
            throw;
        }
    }
    Arr<std::string_view> streams;
    for (const CentralStream& stream : data.elementStreams)
        streams.push_back(stream.data);
    Arr<LeftOutElement> leftOut;
    LocalCopyState* copy = findLocalCopy(document);
    const Set<ElementId> back = copy && fromCentral ? comingBackOverDeletions(data, document, *copy) : Set<ElementId>();
    applyElementStreams(streams, document, &leftOut, copy ? &copy->onHold : nullptr);
    settleLeftOut(leftOut, document);
    Arr<std::string> fromTheCentral;
    if (!back.empty())
        if (std::optional<std::string> taken = bringBackWhatWentWith(back, document, *copy, fromCentral))
            fromTheCentral.push_back(std::move(*taken));
    if (copy)
        dropWhatTheCopyDeleted(data, document, *copy);
    if (worksets)
        document.service<Worksets>().setNames(*worksets);
    document.service<Worksets>().setActive(active);
    document.regenerate(RegenerateOptions("reload"));
    document.updateAllViews(ViewUpdate::Everything);
    return fromTheCentral;
}

/// What each downloaded version did to the elements, by the name of its stream, before the document takes it in. The
/// elements that a version deletes leave their records in the history.
Map<std::string, Arr<std::pair<ElementId, EpisodeUsage::Bits>>> versionChanges(const Download& data,
                                                                               const ADocument& document)
{
    Map<std::string, Arr<std::pair<ElementId, EpisodeUsage::Bits>>> changes;
    HashMap<ElementId, bool> present;
    const auto isPresent = [&](ElementId id) {
        const bool* known = findValue(present, id);
        return known ? *known : document.isElementValid(id);
    };
    for (const CentralStream& stream : data.elementStreams) {
        Arr<std::pair<ElementId, EpisodeUsage::Bits>>& ofVersion = changes[stream.name];
        for (const auto& [id, exists] : elementStreamContents(stream.data)) {
            const bool before = isPresent(id);
            const EpisodeUsage::Bits usage = exists   ? (before ? EpisodeUsage::Changed : EpisodeUsage::Created)
                                             : before ? EpisodeUsage::Deleted
                                                      : 0;
            if (usage & EpisodeUsage::Deleted) {
                if (const Element* element = document.getElement(id))
                    elementHistoryOf(document).noteLeaving(*element);
            }
            ofVersion.emplace_back(id, usage);
            present[id] = exists;
        }
    }
    return changes;
}

/// The versions after `after` that a read up to `upTo` brought, ascending.
Arr<CentralVersion> versionsUpTo(CentralStore& store, std::int64_t after, std::int64_t upTo)
{
    Arr<CentralVersion> versions = store.versions(after);
    std::erase_if(versions, [&](const CentralVersion& version) { return version.count > upTo; });
    return versions;
}

/// What is read from a server is kept on this computer: a version's data never change.
void keepInServerCache(ModelAccessProvider& channel, const CentralAddress& address, const GUIDvalue& central)
{
    if (!address.isServer())
        return;
    channel.setReadKeeper([central, server = AString(address.path)](const CentralStream& stream) {
        ServerCache::store(central, server, stream.version, stream.key, stream.name, stream.data);
    });
}

} // namespace CentralTransfer
} // namespace tlv
