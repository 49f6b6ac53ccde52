/*
 * Moves streams between a local copy and its central store in two independent sessions, one for
 * reading and one for writing, each held in an optional that is empty while nothing is open. A
 * read queries the store once at the beginning, and the sequences and handles then serve data from
 * memory. A write works the other way: closing a handle or deleting a stream adds to an in-memory
 * list, and nothing reaches the store until the write ends and the list is committed as one
 * version. The store is asked for its latest version at the start of both, and that answer fixes
 * the range of the read or the base of the write.
 */
#include "ModelAccessProvider.h"

#include "CentralExceptions.h"
#include "TalvoDB/Document/ADocument.h"

#include <algorithm>

namespace tlv {
namespace {

// Indexed by the numeric value of `DataKeyType`, so the order must follow the enum; the entry at 0
// only fills the place before the first type.
constexpr const char* dataKeyNames[] = {"",         "DocumentSettings", "Worksets",           "ElementIds", "Links",
                                        "Families", "ViewSettings",     "ProjectInformation", "Summary",    "Thumbnail",
                                        "Header",   "Schemas",          "Elements",           "Requests",   "History"};

Arr<int> typesOf(const Arr<DataKey>& keys)
{
    Arr<int> types;
    for (const DataKey& key : keys)
        types.push_back(static_cast<int>(key.getType()));
    return types;
}

// Both parts must match: a count of 0 with an ordinary generation is looked up like any other
// version.
bool asksForLatest(const FileVersionNumbers& version)
{
    return version.first == FileVersionNumbers::latestGeneration && version.second == 0;
}

} // namespace

// A type outside 1 to 14 is accepted and gets a made-up name: 20 becomes "DataKey20".
DataKey::DataKey(std::uint32_t type)
    : m_type(type),
      m_name(type >= 1 && type <= dataKeyTypeCount ? AString(dataKeyNames[type]) : AString::format("DataKey%u", type))
{
}

DataHandle::DataHandle(DataKey key, DataIdentifier identifier, std::string bytes, std::uint32_t elementCount,
                       std::function<void(DataHandle&)> onClose)
    : m_key(std::move(key)),
      m_identifier(std::move(identifier)),
      m_archive(std::move(bytes)),
      m_elementCount(elementCount),
      m_onClose(std::move(onClose))
{
}

void DataHandle::close()
{
    // The callback is taken out before it runs, so a second close does nothing.
    if (const auto onClose = std::exchange(m_onClose, {}))
        onClose(*this);
}

Owner<DataHandle> DataSequence::next()
{
    if (!hasNext())
        return nullptr;
    // The bytes are moved out, so a sequence gives each stream once. The handle gets no callback,
    // and closing it has no effect.
    CentralStream& stream = m_streams[m_next++];
    return std::make_unique<DataHandle>(m_key, DataIdentifier(AString(stream.name)), std::move(stream.data),
                                        stream.elementCount);
}

Owner<DataHandle> DataWriteSequence::createDataHandle(DataIdentifier identifier, std::uint32_t elementCount,
                                                      bool newStream)
{
    // Refuses the two mismatches: an empty identifier among element streams, and a named one for a
    // key that has a single stream.
    if (identifier.isSingleton() == m_key.isElementStreams())
        return nullptr;
    if (newStream)
        m_provider.requireNewStream(m_key, identifier);
    // The callback uses this sequence and its provider, so both must still exist when the handle
    // is closed.
    return std::make_unique<DataHandle>(m_key, std::move(identifier), std::string(), elementCount,
                                        [this](DataHandle& handle) {
                                            m_provider.addWritten({.key = int(handle.getKey().getType()),
                                                                   .name = handle.getIdentifier().asString().utf8(),
                                                                   .data = handle.getArchive()->bytes(),
                                                                   .elementCount = handle.getElementCount()});
                                        });
}

void DataWriteSequence::deleteData(DataIdentifier identifier)
{
    m_provider.addWritten(
        {.key = int(m_key.getType()), .name = identifier.asString().utf8(), .deleted = true, .elementCount = 0});
}

ModelAccessProvider::ModelAccessProvider(std::shared_ptr<CentralStore> store, AString user)
    : m_store(std::move(store)), m_user(std::move(user))
{
}

ModelAccessProvider::~ModelAccessProvider() = default;

bool ModelAccessProvider::isRequested(const Arr<DataKey>& keys, const DataKey& key) const
{
    return std::ranges::find(keys, key) != keys.end();
}

bool ModelAccessProvider::beginReadData(const FileVersionNumbers* from, const EpisodeGUID* episode,
                                        const Arr<DataKey>& keys, bool* downloaded, void* /*progress*/)
{
    m_read.reset();
    const CentralVersion latest = m_store->latest();
    std::int64_t after = 0;
    // Without a version, or when the latest is asked for, `after` stays 0 and the episode is not
    // compared.
    if (from && !asksForLatest(*from)) {
        const AString where = AString(m_store->connection().describe());
        // Counts are comparable only within one generation, so a version from another generation
        // is treated as unknown even if its count exists here.
        const std::optional<CentralVersion> base =
            from->first == latest.generation ? m_store->version(from->second) : std::nullopt;
        if (!base) {
            throw CentralModelException(FunctionId(),
                                        AString::format("%s has no version %u.%u", where, from->first, from->second),
                                        ModelServerStates::IncompatibleModel);
        }
        if (episode && base->episode != *episode) {
            throw CentralModelIncompatibleRollbackException(
                FunctionId(), AString::format("%s has another episode at version %u", where, from->second));
        }
        // No read is open after this return, and `downloaded` is left as the caller set it.
        if (from->second == latest.count)
            return false;
        after = from->second;
    }

    // The upper bound is fixed here, so both queries below end at the same version even if another
    // user commits between them.
    OpenRead read{.keys = keys, .upTo = latest.count};
    Arr<int> wholeKeys;
    // With the copy at 5 and the latest at 8, element streams come from versions 6 to 8, while
    // other keys are read from the start. When `after` is 0 the list stays empty, because the
    // first query then covers everything.
    for (const DataKey& key : keys) {
        if (!key.isElementStreams() && after > 0)
            wholeKeys.push_back(static_cast<int>(key.getType()));
    }
    const auto take = [&](Arr<CentralStream> streams) {
        for (CentralStream& stream : streams) {
            if (stream.deleted)
                continue;
            // The keeper must run before the move below, which empties the stream.
            if (m_keeper)
                m_keeper(stream);
            read.streams[std::uint32_t(stream.key)].push_back(std::move(stream));
        }
    };
    // Data other than elements is small, and is handed out whole.
    Arr<int> changedKeys = typesOf(keys);
    std::erase_if(changedKeys, [&](int type) { return std::ranges::find(wholeKeys, type) != wholeKeys.end(); });
    take(m_store->streamsChanged(changedKeys, after, latest.count));
    if (!wholeKeys.empty())
        take(m_store->streamsChanged(wholeKeys, 0, latest.count));
    // Set only once both queries have succeeded; if one throws, no read is open.
    m_read = std::move(read);
    // A test's read only looks: the copy has not taken in what it brought.
    if (downloaded)
        *downloaded = !readTestFlag;
    return true;
}

Owner<DataSequence> ModelAccessProvider::getDataSequence(const DataKey& key)
{
    // Null means that no read is open or the key was not asked for; a requested key without data
    // gives an empty sequence. The streams are copied, so asking again starts from the first one.
    if (!m_read || !isRequested(m_read->keys, key))
        return nullptr;
    const Arr<CentralStream>* streams = findValue(m_read->streams, key.getType());
    return std::make_unique<DataSequence>(key, streams ? *streams : Arr<CentralStream>());
}

void ModelAccessProvider::endReadData(bool /*keep*/)
{
    m_read.reset();
    readTestFlag = false;
}

void ModelAccessProvider::beginWriteData(const FileVersionNumbers* base, const EpisodeGUID* baseEpisode,
                                         const FileVersionNumbers* /*newVersion*/, const Arr<DataKey>& keys,
                                         void* /*progress*/)
{
    m_write.reset();
    const CentralVersion latest = m_store->latest();
    const AString where = AString(m_store->connection().describe());
    // A missing base is treated like an outdated one. This check stops a doomed write early; the
    // commit compares the base again, since others may write in the meantime.
    if (!base || base->first != latest.generation || base->second != latest.count) {
        throw CentralModelHasNewVersionException(
            FunctionId(), AString::format("%s has version %d, newer than the one written on", where, latest.count));
    }
    if (!baseEpisode || *baseEpisode != latest.episode) {
        throw CentralModelIncompatibleRollbackException(
            FunctionId(), AString::format("%s has another episode at version %d", where, latest.count));
    }
    m_write = OpenWrite{.base = latest, .keys = keys};
    // Stamps set before this point are lost, so they must be set between the beginning and the end
    // of the write.
    m_stamps = {};
}

void ModelAccessProvider::requireNewStream(const DataKey& key, const DataIdentifier& identifier)
{
    if (!m_store->hasStream(int(key.getType()), identifier.asString().utf8()))
        return;
    // A version written since the base may have brought it: then the writer takes that in and writes again.
    const CentralVersion latest = m_store->latest();
    // The version is read after the stream was found, so if it still equals the base, the base
    // itself had the stream.
    if (m_write && (latest.count != m_write->base.count || latest.generation != m_write->base.generation)) {
        throw CentralModelHasNewVersionException(
            FunctionId(), AString::format("%s has version %d, newer than the one written on",
                                          AString(m_store->connection().describe()), latest.count));
    }
    throw InvalidOperationException(
        FunctionId(), AString::format("The stream %s of %s exists already", identifier.asString(), key.getName()));
}

void ModelAccessProvider::abortWriteData()
{
    m_write.reset();
    m_stamps = {};
}

Owner<DataWriteSequence> ModelAccessProvider::getDataWriteSequence(const DataKey& key)
{
    if (!m_write || !isRequested(m_write->keys, key))
        return nullptr;
    return std::make_unique<DataWriteSequence>(*this, key);
}

void ModelAccessProvider::addWritten(CentralStream stream)
{
    // A handle closed after its write was ended or abandoned is ignored.
    if (!m_write)
        return;
    // The last word on a stream counts: writing "3" and then deleting "3" leaves only the
    // deletion, so the commit gets at most one entry per key and name.
    std::erase_if(m_write->streams, [&](const CentralStream& earlier) {
        return earlier.key == stream.key && earlier.name == stream.name;
    });
    m_write->streams.push_back(std::move(stream));
}

bool ModelAccessProvider::endWriteData(const FileVersionNumbers* newVersion, const EpisodeGUID* newEpisode,
                                       const AString& comment, bool /*keepOpen*/)
{
    // The new count must follow the base directly: on base 7 only 8 is accepted. A refusal leaves
    // the write open with its streams.
    if (!m_write || !newVersion || !newEpisode || newVersion->second != m_write->base.count + 1)
        return false;
    // The write is closed and its stamps are taken before the commit. If the commit throws, the
    // gathered streams are gone and the caller has to begin again.
    const OpenWrite write = std::move(*m_write);
    m_write.reset();
    const CentralVersion next{.generation = write.base.generation,
                              .count = newVersion->second,
                              .episode = *newEpisode,
                              .user = m_user,
                              .comment = comment};
    m_store->commit(write.base, next, write.streams, std::exchange(m_stamps, {}));
    return true;
}

// Keeps a plain pointer to the document's own `Observable`, so it must not be used after that
// object is gone.
ObservableWriteAccess::ObservableWriteAccess(const ADocument& document) : m_observable(&document.service<Observable>())
{
}

} // namespace tlv
