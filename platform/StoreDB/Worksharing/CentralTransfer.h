#pragma once

#include "CentralAddress.h"
#include "StoreDB/Central/ModelAccessProvider.h"
#include "TalvoDB/Worksharing/ElementHistory.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What a synchronise writes under the central's data keys and a reload reads from them, for the session alone.

namespace tlv {

class ADocument;

namespace CentralTransfer {

/// The keys that the model itself writes at each synchronise; the others are written once, when it is made.
extern const Arr<DataKey> synchronizedKeys;

/// What a read brought, by key, in the order of the versions.
struct Download {
    Arr<CentralStream> elementStreams;
    std::optional<std::string> settings;
    std::optional<std::string> worksets;
};

FileVersionNumbers versionNumbers(const CentralVersion& version);

std::string settingsOf(ADocument& document);

std::string worksetsOf(const ADocument& document);

/// A key that the model does not fill yet still holds a table, empty, in its own format.
std::string emptyTable();

/// Element streams are each new; every other key has its one stream rewritten.
void writeStream(ModelAccessProvider& provider, const DataKey& key, const AString& name, const std::string& bytes,
                 std::uint32_t elementCount);

Download download(ModelAccessProvider& provider);

/// The central's own records of elements, as one element stream.
using CentralRecords = std::function<std::string(const Set<ElementId>& ids)>;

/// Checks all of it before the document changes, then takes it in without undo. An element that comes back over a
/// deletion that the copy made without holding it brings back from `fromCentral` what it names that went with that
/// deletion. Answers the streams that were read from it, in the order in which they were taken in.
Arr<std::string> applyDownload(const Download& data, ADocument& document, const CentralRecords& fromCentral = {});

/// What each downloaded version did to the elements, by the name of its stream, before the document takes it in. The
/// elements that a version deletes leave their records in the history.
Map<std::string, Arr<std::pair<ElementId, EpisodeUsage::Bits>>> versionChanges(const Download& data,
                                                                               const ADocument& document);

/// The versions after `after` that a read up to `upTo` brought, ascending.
Arr<CentralVersion> versionsUpTo(CentralStore& store, std::int64_t after, std::int64_t upTo);

/// What is read from a server is kept on this computer: a version's data never change.
void keepInServerCache(ModelAccessProvider& channel, const CentralAddress& address, const GUIDvalue& central);

} // namespace CentralTransfer
} // namespace tlv
