#pragma once

#include "Bedrock/Files/MyArchive.h"
#include "CentralStore.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"

#include <functional>

#include <memory>

namespace tlv {

class ADocument;

/// The kinds of data that a version of a central model holds. Elements are in several streams; every other kind is
/// one stream.
enum class DataKeyType : std::uint32_t {
    DocumentSettings = 1,
    Worksets = 2,
    ElementIds = 3,
    Links = 4,
    Families = 5,
    ViewSettings = 6,
    ProjectInformation = 7,
    Summary = 8,
    Thumbnail = 9,
    Header = 10,
    Schemas = 11,
    ElementStreams = 12,
    Requests = 13,
    History = 14
};

inline constexpr std::uint32_t dataKeyTypeCount = 14;

class DataKey {
public:
    explicit DataKey(std::uint32_t type);
    explicit DataKey(DataKeyType type) : DataKey(static_cast<std::uint32_t>(type)) {}

    std::uint32_t getType() const { return m_type; }
    const AString& getName() const { return m_name; }
    bool isElementStreams() const { return m_type == std::uint32_t(DataKeyType::ElementStreams); }

    bool operator==(const DataKey& other) const { return m_type == other.m_type; }

private:
    std::uint32_t m_type;
    AString m_name;
};

/// Names one stream of a key: a decimal number among element streams, the singleton for every other key.
class DataIdentifier {
public:
    explicit DataIdentifier(AString text) : m_text(std::move(text)) {}

    const AString& asString() const { return m_text; }
    bool isSingleton() const { return m_text.empty(); }
    static DataIdentifier singleton() { return DataIdentifier(AString()); }

    bool operator==(const DataIdentifier&) const = default;

private:
    AString m_text;
};

class ModelAccessProvider;

/// One stream that was read, or that is being written.
class DataHandle {
public:
    DataHandle(DataKey key, DataIdentifier identifier, std::string bytes, std::uint32_t elementCount,
               std::function<void(DataHandle&)> onClose = {});

    const DataIdentifier& getIdentifier() const { return m_identifier; }
    const DataKey& getKey() const { return m_key; }
    std::uint64_t getDataSize() const { return m_archive.bytes().size(); }
    MyArchive* getArchive() { return &m_archive; }
    std::uint32_t getElementCount() const { return m_elementCount; }
    /// Hands a written stream to its write; a handle that is not closed writes nothing.
    void close();

private:
    DataKey m_key;
    DataIdentifier m_identifier;
    MyArchive m_archive;
    std::uint32_t m_elementCount;
    std::function<void(DataHandle&)> m_onClose;
};

/// The streams of one key that a read brought.
class DataSequence {
public:
    DataSequence(DataKey key, Arr<CentralStream> streams) : m_key(std::move(key)), m_streams(std::move(streams)) {}

    const DataKey& getKey() const { return m_key; }
    std::uint64_t dataCount() const { return m_streams.size(); }
    bool hasNext() const { return m_next < m_streams.size(); }
    Owner<DataHandle> next();

private:
    DataKey m_key;
    Arr<CentralStream> m_streams;
    std::size_t m_next = 0;
};

/// Where the streams of one key go during a write.
class DataWriteSequence {
public:
    DataWriteSequence(ModelAccessProvider& provider, DataKey key) : m_provider(provider), m_key(std::move(key)) {}

    /// Null when the identifier does not suit the key. A new stream whose identifier the central has already
    /// throws `InvalidOperationException`.
    Owner<DataHandle> createDataHandle(DataIdentifier identifier, std::uint32_t elementCount, bool newStream);
    void deleteData(DataIdentifier identifier);
    void finish() {}

private:
    ModelAccessProvider& m_provider;
    DataKey m_key;
};

/// The data channel between a local copy and its central model. A read hands out, per requested key, what the
/// versions after the copy's changed, and every other key whole; a write gathers streams and commits them as one
/// new version in one transaction. Calls out of order are harmless: ending a read that is not open, abandoning a
/// write that is not open, beginning a write during a read (the read stays open), or beginning a read during one
/// (the new read replaces it).
class ModelAccessProvider {
public:
    explicit ModelAccessProvider(std::shared_ptr<CentralStore> store, AString user);
    virtual ~ModelAccessProvider();

    /// False when the copy has the latest version already: there is nothing to download. Throws a
    /// `CentralModelException` for a version or an episode that the central does not have.
    virtual bool beginReadData(const FileVersionNumbers* from, const EpisodeGUID* episode, const Arr<DataKey>& keys,
                               bool* downloaded, void* progress);
    virtual Owner<DataSequence> getDataSequence(const DataKey& key);
    virtual void endReadData(bool keep);

    /// Throws `CentralModelHasNewVersionException` when `base` is not the latest version, and
    /// `CentralModelIncompatibleRollbackException` when its episode is not the latest's.
    virtual void beginWriteData(const FileVersionNumbers* base, const EpisodeGUID* baseEpisode,
                                const FileVersionNumbers* newVersion, const Arr<DataKey>& keys, void* progress);
    virtual void abortWriteData();
    virtual bool endWriteData(const FileVersionNumbers* newVersion, const EpisodeGUID* newEpisode,
                              const AString& comment, bool keepOpen);
    virtual Owner<DataWriteSequence> getDataWriteSequence(const DataKey& key);

    /// Set by tests before a read: the read keeps what it brought for them to look at, and the copy takes nothing
    /// of it in. The flag ends with that read.
    bool readTestFlag = false;

    CentralStore& store() { return *m_store; }
    /// Throws unless the central lacks the stream. When a version written since the base of the open write has it,
    /// that is `CentralModelHasNewVersionException`, as at the commit; else an `InvalidOperationException`.
    void requireNewStream(const DataKey& key, const DataIdentifier& identifier);
    /// What the commit tells the central about elements; the model's synchronise sets it.
    void setElementStamps(ElementStamps stamps) { m_stamps = std::move(stamps); }
    bool isReading() const { return m_read.has_value(); }
    /// The version that the open read brings the copy up to: the central may have newer ones by now, which the read
    /// does not hold. 0 while no read is open.
    std::int64_t readUpTo() const { return m_read ? m_read->upTo : 0; }
    bool isWriting() const { return m_write.has_value(); }
    /// Sees every stream that a read brings, as the version that wrote it left it.
    void setReadKeeper(std::function<void(const CentralStream&)> keeper) { m_keeper = std::move(keeper); }

private:
    friend class DataWriteSequence;

    struct OpenRead {
        Arr<DataKey> keys;
        Map<std::uint32_t, Arr<CentralStream>> streams;
        std::int64_t upTo = 0;
    };
    struct OpenWrite {
        CentralVersion base;
        Arr<DataKey> keys;
        Arr<CentralStream> streams;
    };

    bool isRequested(const Arr<DataKey>& keys, const DataKey& key) const;
    void addWritten(CentralStream stream);

    std::shared_ptr<CentralStore> m_store;
    AString m_user;
    std::optional<OpenRead> m_read;
    std::optional<OpenWrite> m_write;
    ElementStamps m_stamps;
    std::function<void(const CentralStream&)> m_keeper;
};

/// The central model of a document, for those who talk to it directly.
class Observable {
public:
    /// Null when the document has no central model.
    std::shared_ptr<ModelAccessProvider> getCentralModelAccessProvider() const { return m_provider; }
    void setCentralModelAccessProvider(std::shared_ptr<ModelAccessProvider> provider)
    {
        m_provider = std::move(provider);
    }

private:
    std::shared_ptr<ModelAccessProvider> m_provider;
};

class ObservableWriteAccess {
public:
    explicit ObservableWriteAccess(const ADocument& document);
    Observable* ptr() const { return m_observable; }
    Observable* operator->() const { return m_observable; }

private:
    Observable* m_observable;
};

} // namespace tlv
