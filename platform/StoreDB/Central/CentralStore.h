#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Text/AString.h"
#include "SqlConnection.h"
#include "TalvoDB/Worksharing/Worksets.h"

#include <optional>

namespace tlv {

/// One version of a central model. The count goes up by one with each synchronise; the generation changes when the
/// central model is made anew, so that copies of an earlier one are told apart.
struct CentralVersion {
    std::int64_t generation = 0;
    std::int64_t count = 0;
    GUIDvalue episode;
    AString user;
    AString comment;
    std::int64_t time = 0; ///< seconds since 1970
};

/// The data of one stream of one key, as a version left it. A deleted stream has no data.
struct CentralStream {
    int key = 0;
    std::string name;
    std::int64_t version = 0;
    std::string data;
    bool deleted = false;
    std::uint32_t elementCount = 0; ///< what the writer says the stream holds
};

/// What a synchronise tells the central about the elements beside their data.
struct ElementStamps {
    Arr<ElementId> added;
    Arr<ElementId> changed; ///< modified or deleted
};

/// Why a borrow was refused. Nothing was borrowed.
struct BorrowRefusal {
    ElementId element;        ///< invalid when a workset was refused
    PartitionId workset = -1; ///< -1 when an element was refused
    AString owner;            ///< empty when the element is newer in the central than in the copy
};

/// One user's request to edit an element that another holds.
struct EditingRequest {
    ElementId element;
    AString requester;

    friend bool operator==(const EditingRequest&, const EditingRequest&) = default;
};

/// A central model in a database: versions with their data under data keys, and beside the versions who owns which
/// worksets and elements. The schema is the same in every engine. Every write is one database transaction, so a
/// central is always at one whole version; a version keeps only what changed.
class CentralStore {
public:
    static constexpr int schemaVersion = 2;

    /// Opens a central that exists, bringing one of the schema before ours up to it where the user may write.
    /// Throws `CentralModelException`: `ModelNotFound` for an empty database, `OlderServer` for a schema older than
    /// that, `CentralModelCorruptException` for one that is not ours.
    explicit CentralStore(Owner<SqlConnection> connection);

    /// Makes a new, empty central with its first generation; throws with `ModelAlreadyExists` over one that exists.
    static Owner<CentralStore> create(Owner<SqlConnection> connection, const GUIDvalue& guid);

    /// The tables of a central, each named in a statement as `{T:name}`.
    static constexpr const char* tables[] = {
        "central_meta",   "central_versions", "central_streams", "central_current_streams", "workset_owners",
        "element_owners", "editing_requests", "central_users",   "element_history"};

    /// Removes every table of a central, so that a new one can be made in its place.
    static void drop(SqlConnection& connection);

    SqlConnection& connection() { return *m_connection; }
    const GUIDvalue& guid() const { return m_guid; }
    /// Whether the database still holds the central that was opened, and not one made anew in its place.
    bool isStillTheSame();

    CentralVersion latest();
    std::optional<CentralVersion> version(std::int64_t count);
    /// The versions after `after`, ascending.
    Arr<CentralVersion> versions(std::int64_t after = 0);

    /// The streams of the keys that versions after `after` and up to `upTo` wrote, each as the newest of them left
    /// it, ascending by version. Their checksums are verified: a mismatch throws `CentralModelCorruptException`.
    Arr<CentralStream> streamsChanged(const Arr<int>& keys, std::int64_t after, std::int64_t upTo);

    /// Whether the latest version has this stream of the key.
    bool hasStream(int key, const std::string& name);

    /// Writes a new version in one transaction. Throws `CentralModelHasNewVersionException` when `base` is no longer
    /// the latest, and `CentralModelIncompatibleRollbackException` when its episode is not the latest's.
    void commit(const CentralVersion& base, const CentralVersion& next, const Arr<CentralStream>& streams,
                const ElementStamps& stamps);

    /// One of the elements of which the central has a version later than `seen`, if any.
    std::optional<ElementId> changedSince(const Arr<ElementId>& elements, std::int64_t seen);

    /// Borrows all of it or nothing, in one transaction whatever the number of elements. An element of which the
    /// central has a version later than `seen` cannot be borrowed until the copy has it.
    std::optional<BorrowRefusal> borrow(const AString& user, const Arr<ElementId>& elements,
                                        const Set<PartitionId>& worksetsOfElements, std::int64_t seen);
    std::optional<BorrowRefusal> borrowWorksets(const AString& user, const Set<PartitionId>& worksets);
    /// Gives back the elements, and unless `keepWorksets` the worksets, that the user holds, but for those in `keep`,
    /// which the user then holds one by one even where a workset of theirs gave them. Requests for the elements given
    /// back are answered: they are free.
    void relinquish(const AString& user, bool keepWorksets, const Arr<ElementId>& keep = {});

    Map<PartitionId, AString> worksetOwners();
    /// Of the elements that someone holds, ascending.
    Arr<std::pair<ElementId, AString>> elementOwners();
    /// Who holds the element itself, apart from its workset; empty for nobody.
    AString elementOwner(ElementId element);
    /// The users who have asked to edit the element, ascending.
    Arr<AString> editingRequesters(ElementId element);
    /// The requests that wait for `owner` to give up what others asked for.
    int pendingEditingRequestCount(const AString& owner);
    /// Every request that waits, by element and then requester.
    Arr<EditingRequest> editingRequests();
    /// Asks for the elements on behalf of `user`; a request placed before stays as it is.
    void placeEditingRequests(const AString& user, const Arr<ElementId>& elements);
    /// Gives the element to the requester in one transaction: whatever `owner` held of it becomes the requester's,
    /// and the request is answered. False when the request no longer waits, or someone other than `owner` holds
    /// the element.
    bool grantEditingRequest(const AString& owner, const EditingRequest& request);
    /// Answers the request without giving anything; false when it no longer waits.
    bool denyEditingRequest(const EditingRequest& request);
    /// A number that no other copy gets for a new workset, at least `atLeast`.
    PartitionId claimWorksetId(PartitionId atLeast);
    /// Everyone who has worked with the central.
    Arr<AString> userNames();
    /// The creator and last changer of an element; empty when the central has never had it.
    std::pair<AString, AString> elementHistory(ElementId element);
    /// The version that last changed each of the elements that the central has had.
    Map<ElementId, std::int64_t> versionsThatLastChanged(const Arr<ElementId>& elements);

    /// A range of element ids that no other copy gets.
    std::pair<std::int64_t, std::int64_t> claimIdRange(std::int64_t atLeast);
    /// The highest id in [begin, end) of an element that the central has had, deleted or not; 0 when there is none.
    std::int64_t highestElementIdIn(std::int64_t begin, std::int64_t end);
    void noteUser(const AString& user);

    /// The database is sound, every stream matches its checksum and the latest version is there.
    bool isSound();
    /// The tables through which every read and write finds its streams are sound. What a synchronise or a reload
    /// reads of the streams is checked against its checksums as it comes, so the check costs what changed.
    bool isSoundForExchange();

private:
    void readIdentity();
    void upgradeWhereAllowed();
    /// Inside a write transaction: adds and fills the table of current streams to a central of the earlier schema.
    void addCurrentStreamsIfMissing();
    Arr<SqlRow> newestStreamRows(const Arr<int>& keys, std::int64_t after, std::int64_t upTo);

    Owner<SqlConnection> m_connection;
    GUIDvalue m_guid;
    std::int64_t m_generation = 0;
    bool m_hasCurrentStreams = false;
};

/// Data keys that hold one stream, under this name.
inline constexpr const char* singletonStreamName = "";

} // namespace tlv
