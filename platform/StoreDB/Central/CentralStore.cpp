/*
 * Keeps a shared model in SQL tables: numbered versions, the checksummed streams that each version
 * wrote, and who owns or asks for elements and worksets. A commit adds rows under a new version
 * count, and a read picks for each stream its newest row up to a given version. Identity, schema
 * number and counters stand as text in central_meta and are read when the store is constructed.
 * Methods that check before they write do both in one SqlWriteTransaction and commit it last, so
 * that leaving early, by return or throw, keeps nothing.
 */
#include "CentralStore.h"

#include "CentralExceptions.h"
#include "StoreDB/Format/CompoundFile.h"

#include <algorithm>
#include <chrono>

namespace tlv {
namespace {

// The key of central_streams includes the version, so writing a stream again adds a row beside the
// older ones, which is what lets a past version be read. element_history has one row per element
// instead and knows only its last change. The owner tables are keyed by element or workset alone,
// so a second owner is a conflict, which the inserts below settle with ON CONFLICT.
constexpr const char* schemaStatements = R"(
CREATE TABLE {T:central_meta} (name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE {T:central_versions} (count BIGINT PRIMARY KEY, generation BIGINT NOT NULL, episode TEXT NOT NULL,
    username TEXT NOT NULL, comment TEXT NOT NULL, time BIGINT NOT NULL);
CREATE TABLE {T:central_streams} (datakey INTEGER NOT NULL, stream TEXT NOT NULL, version BIGINT NOT NULL, data {blob},
    checksum TEXT NOT NULL, deleted INTEGER NOT NULL, elements BIGINT NOT NULL, PRIMARY KEY (datakey, stream, version));
CREATE INDEX {T:central_streams_by_version} ON {T:central_streams} (version, datakey);
CREATE TABLE {T:workset_owners} (workset INTEGER PRIMARY KEY, username TEXT NOT NULL);
CREATE TABLE {T:element_owners} (element BIGINT PRIMARY KEY, username TEXT NOT NULL);
CREATE TABLE {T:editing_requests} (element BIGINT NOT NULL, username TEXT NOT NULL, PRIMARY KEY (element, username));
CREATE TABLE {T:central_users} (username TEXT PRIMARY KEY, last_seen BIGINT NOT NULL);
CREATE TABLE {T:element_history} (element BIGINT PRIMARY KEY, creator TEXT NOT NULL, last_changer TEXT NOT NULL,
    version BIGINT NOT NULL);
)";

/// The newest version of every stream, so that a read finds what changed without going through the versions. A
/// central of the first schema gains it, filled from its streams, when it is opened or written.
constexpr const char* currentStreamsStatements = R"(
CREATE TABLE {T:central_current_streams} (datakey INTEGER NOT NULL, stream TEXT NOT NULL, version BIGINT NOT NULL,
    PRIMARY KEY (datakey, stream));
CREATE INDEX {T:central_current_by_version} ON {T:central_current_streams} (datakey, version);
INSERT INTO {T:central_current_streams} (datakey, stream, version)
    SELECT datakey, stream, MAX(version) FROM {T:central_streams} GROUP BY datakey, stream;
)";

/// The schema that had no table of current streams; a central of it is brought up to ours.
constexpr int schemaWithoutCurrentStreams = 1;

// streamsChanged reads these columns by position, 0 to 6, so a new order must be followed there.
// Both queries of newestStreamRows go on from this text with a join on the alias s, hence the
// space at its end.
constexpr const char* streamColumns =
    "SELECT s.datakey, s.stream, s.version, s.data, s.checksum, s.deleted, s.elements FROM {T:central_streams} s ";

/// Ids are handed out in ranges this large, far below the ids of transient elements.
constexpr std::int64_t idRangeSize = std::int64_t(1) << 20;

// Two lower-case digits for a byte, high half first: the bytes 10 and 255 give "0aff". Reading
// them as unsigned char keeps a byte above 127 from becoming a negative index.
std::string hexOf(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xf];
    }
    return text;
}

// The form in which commit stores a checksum and streamsChanged compares it. A different form
// would make the streams already stored look corrupt.
std::string checksumText(std::string_view data)
{
    return hexOf(checksumOf(data));
}

// Writes ids as one text, such as [3,5,8], or [] for none, which is bound as a single parameter to
// {ids ?} or {idrows ?}. A text longer than the opening bracket already holds an id, so a comma is
// due.
std::string idList(const auto& ids)
{
    std::string text = "[";
    for (const auto& id : ids) {
        if (text.size() > 1)
            text += ',';
        if constexpr (std::same_as<std::decay_t<decltype(id)>, ElementId>)
            text += std::to_string(id.value());
        else
            text += std::to_string(id);
    }
    return text + "]";
}

// Relies on the column order of versionColumns: the count comes first there but the generation
// first in the struct, so indices 1 and 0 are crossed. An episode that does not parse becomes a
// default GUID instead of an error.
CentralVersion versionOf(const SqlRow& row)
{
    return {.generation = sqlInt(row[1]),
            .count = sqlInt(row[0]),
            .episode = GUIDvalue::parse(sqlText(row[2])).value_or(GUIDvalue()),
            .user = AString(sqlText(row[3])),
            .comment = AString(sqlText(row[4])),
            .time = sqlInt(row[5])};
}

constexpr const char* versionColumns =
    "SELECT count, generation, episode, username, comment, time FROM {T:central_versions}";

// Whole seconds of the system clock, for last_seen and for a version that brings no time of its
// own.
std::int64_t now()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

// Throws if the database holds no central, a damaged one or one of an unsupported schema, so a
// constructed store has a valid guid and a generation of at least 1. Opening may also upgrade the
// schema.
CentralStore::CentralStore(Owner<SqlConnection> connection) : m_connection(std::move(connection))
{
    readIdentity();
}

// The inner block ends the transaction before the connection moves into the new store, whose
// constructor then reads back the rows just written. No version row is made, so until the first
// commit latest answers with the generation alone.
Owner<CentralStore> CentralStore::create(Owner<SqlConnection> connection, const GUIDvalue& guid)
{
    {
        SqlWriteTransaction transaction(*connection);
        try {
            connection->exec(schemaStatements);
            connection->exec(currentStreamsStatements);
        } catch (const CentralModelException& failure) {
            // The CREATE TABLE statements have no IF NOT EXISTS, so they fail where a central
            // already stands, and a ServerFailure is taken to mean that. A
            // TalvoServerNativeException is no CentralModelException and goes past this handler
            // unchanged.
            if (failure.getState() == ModelServerStates::ServerFailure)
                throw CentralModelException(FunctionId(), failure.getMessage(), ModelServerStates::ModelAlreadyExists);
            throw;
        }
        // The ids counter starts at 0, the beginning of the first range, and the generation at 1,
        // the least that readIdentity accepts. The worksets counter gets its row only when
        // claimWorksetId first writes it.
        connection->exec("INSERT INTO {T:central_meta} (name, value) VALUES ('schema', ?), ('guid', ?), ('ids', '0'), "
                         "('generation', '1')",
                         {std::to_string(schemaVersion), guid.asAString().utf8()});
        transaction.commit();
    }
    return std::make_unique<CentralStore>(std::move(connection));
}

// IF EXISTS keeps a listed table that is absent from stopping the removal of the others.
void CentralStore::drop(SqlConnection& connection)
{
    SqlWriteTransaction transaction(connection);
    for (const char* table : tables)
        connection.exec(std::string("DROP TABLE IF EXISTS {T:") + table + "}");
    transaction.commit();
}

// Tells apart a database without a central, a damaged central and one of an unsupported schema,
// each with its own exception or state. Only after these checks is an upgrade tried.
void CentralStore::readIdentity()
{
    Arr<SqlRow> rows;
    try {
        rows = m_connection->query(
            "SELECT name, value FROM {T:central_meta} WHERE name IN ('schema', 'guid', 'generation')");
    } catch (const CentralModelCorruptException&) {
        throw;
    } catch (const CentralModelException& failure) {
        // A database without our tables holds no central model.
        if (failure.getState() == ModelServerStates::ServerFailure)
            throw CentralModelException(FunctionId(), failure.getMessage(), ModelServerStates::ModelNotFound);
        throw;
    }
    std::optional<int> schema;
    // The query sets no order, so each row is told by its name. A guid that does not parse leaves
    // m_guid untouched, for the validity check below to judge.
    for (const SqlRow& row : rows) {
        if (sqlText(row[0]) == "schema")
            schema = static_cast<int>(sqlInt(row[1]));
        else if (sqlText(row[0]) == "generation")
            m_generation = sqlInt(row[1]);
        else if (auto guid = GUIDvalue::parse(sqlText(row[1])))
            m_guid = *guid;
    }
    const AString where(m_connection->describe());
    // The table could be read, so a missing schema, guid or generation means damage, not an absent
    // model.
    if (!schema || !m_guid.isValid() || m_generation < 1)
        throw CentralModelCorruptException(FunctionId(), where);
    // With schemaWithoutCurrentStreams at 1, a schema of 0 is refused here as too old, and the
    // next check refuses one above schemaVersion. Those in between can be read.
    if (*schema < schemaWithoutCurrentStreams)
        throw CentralModelException(FunctionId(), where, ModelServerStates::OlderServer);
    if (*schema > schemaVersion)
        throw CentralModelException(FunctionId(), where, ModelServerStates::IncompatibleModel);
    // While this is false, newestStreamRows does without the table of current streams, so the
    // central stays readable even if the upgrade does not go through.
    m_hasCurrentStreams = *schema == schemaVersion;
    if (!m_hasCurrentStreams)
        upgradeWhereAllowed();
}

// A failed upgrade is let pass unless the central is damaged. The corrupt exception is caught
// first because it is a CentralModelException too, and the last handler would swallow it. The flag
// is set only after the commit, since the queries that it switches on need the new table.
void CentralStore::upgradeWhereAllowed()
{
    try {
        SqlWriteTransaction transaction(*m_connection);
        // Taken before the schema is read again, so that of two sessions opening the same central
        // the second finds the number already raised and does not create the table twice.
        m_connection->exec("{lock T:central_versions}");
        addCurrentStreamsIfMissing();
        transaction.commit();
        m_hasCurrentStreams = true;
    } catch (const CentralModelCorruptException&) {
        throw;
    } catch (const TalvoServerNativeException&) {
        // A reader that may not write reads by going through the versions.
    } catch (const CentralModelException&) {
        // A folder the user may not change, or a central busy with a synchronise: this session reads by going
        // through the versions, and whoever writes next brings the central up to date.
    }
}

// Reads the schema afresh instead of going by m_hasCurrentStreams, since another session may have
// upgraded the central meanwhile. It must run inside the caller's transaction, so that the filled
// table and the raised number come together. A stream with versions 2 and 5 gets one row, with 5.
void CentralStore::addCurrentStreamsIfMissing()
{
    const Arr<SqlRow> rows = m_connection->query("SELECT value FROM {T:central_meta} WHERE name = 'schema'");
    if (!rows.empty() && sqlInt(rows[0][0]) == schemaWithoutCurrentStreams) {
        m_connection->exec(currentStreamsStatements);
        m_connection->exec("UPDATE {T:central_meta} SET value = ? WHERE name = 'schema'",
                           {std::to_string(schemaVersion)});
    }
}

// Tells whether the database still holds the central that was opened, by its guid. A missing row
// or a guid that does not parse gives false; a query that fails throws.
bool CentralStore::isStillTheSame()
{
    const Arr<SqlRow> rows = m_connection->query("SELECT value FROM {T:central_meta} WHERE name = 'guid'");
    return !rows.empty() && GUIDvalue::parse(sqlText(rows[0][0])) == m_guid;
}

// Without versions the answer carries the generation read at opening, because commit compares the
// generation of its base with this one even for the first version.
CentralVersion CentralStore::latest()
{
    const Arr<SqlRow> rows = m_connection->query(std::string(versionColumns) + " ORDER BY count DESC LIMIT 1");
    return rows.empty() ? CentralVersion{.generation = m_generation} : versionOf(rows[0]);
}

std::optional<CentralVersion> CentralStore::version(std::int64_t count)
{
    const Arr<SqlRow> rows = m_connection->query(std::string(versionColumns) + " WHERE count = ?", {count});
    return rows.empty() ? std::nullopt : std::optional(versionOf(rows[0]));
}

// `after` itself is left out: with versions 1 to 5, an `after` of 3 gives 4 and 5, oldest first.
Arr<CentralVersion> CentralStore::versions(std::int64_t after)
{
    Arr<CentralVersion> all;
    for (const SqlRow& row :
         m_connection->query(std::string(versionColumns) + " WHERE count > ? ORDER BY count", {after}))
        all.push_back(versionOf(row));
    return all;
}

// Finds for each stream its newest row later than `after` and no later than `upTo`. A stream
// written at 2, 5 and 9 gives the row of 5 for the range 3 to 7, and no row for 3 to 4. Both
// queries must agree on this, as the schema of the central decides which of them runs.
Arr<SqlRow> CentralStore::newestStreamRows(const Arr<int>& keys, std::int64_t after, std::int64_t upTo)
{
    if (!m_hasCurrentStreams) {
        // Without the table of current streams the newest version is found by grouping the rows of
        // the range. The parameters follow the question marks, so the keys come last here but
        // first in the other query.
        return m_connection->query(
            std::string(streamColumns) +
                "JOIN (SELECT datakey, stream, MAX(version) AS newest FROM {T:central_streams} WHERE version > ? AND "
                "version <= ? AND datakey IN {ids ?} GROUP BY datakey, stream) m "
                "ON s.datakey = m.datakey AND s.stream = m.stream AND s.version = m.newest "
                "ORDER BY s.version, s.datakey, s.stream",
            {after, upTo, idList(keys)});
    }
    // Only streams whose newest version came after `after` can have changed since; of each, the version that stood
    // at `upTo` is one step down the stream's own versions.
    return m_connection->query(
        std::string(streamColumns) +
            "JOIN {T:central_current_streams} c ON s.datakey = c.datakey AND s.stream = c.stream "
            "WHERE c.datakey IN {ids ?} AND c.version > ? AND s.version > ? AND s.version = "
            "(SELECT MAX(v.version) FROM {T:central_streams} v WHERE v.datakey = c.datakey AND v.stream = c.stream "
            "AND v.version <= ?) "
            "ORDER BY s.version, s.datakey, s.stream",
        {idList(keys), after, after, upTo});
}

// Hands out the rows of newestStreamRows as streams, oldest version first. A deleted stream is
// among them with its flag set, so that the caller learns of the deletion. One stream that fails
// its checksum makes the whole call throw, and the caller gets none.
Arr<CentralStream> CentralStore::streamsChanged(const Arr<int>& keys, std::int64_t after, std::int64_t upTo)
{
    const Arr<SqlRow> rows = newestStreamRows(keys, after, upTo);
    Arr<CentralStream> streams;
    for (const SqlRow& row : rows) {
        CentralStream& stream =
            streams.emplace_back(CentralStream{.key = static_cast<int>(sqlInt(row[0])),
                                               .name = sqlText(row[1]),
                                               .version = sqlInt(row[2]),
                                               .data = sqlText(row[3]),
                                               .deleted = sqlInt(row[5]) != 0,
                                               .elementCount = static_cast<std::uint32_t>(sqlInt(row[6]))});
        if (sqlText(row[4]) != checksumText(stream.data)) {
            throw CentralModelCorruptException(
                FunctionId(), AString::format("%s: the stream %d/%s of version %d does not match its checksum",
                                              m_connection->describe(), stream.key, stream.name, stream.version));
        }
    }
    return streams;
}

// The newest row decides: a stream whose last version deleted it counts as absent, though older
// rows of it may still hold data. It asks central_streams directly and so works with either
// schema.
bool CentralStore::hasStream(int key, const std::string& name)
{
    const Arr<SqlRow> rows = m_connection->query("SELECT deleted FROM {T:central_streams} WHERE datakey = ? AND "
                                                 "stream = ? ORDER BY version DESC LIMIT 1",
                                                 {std::int64_t(key), name});
    return !rows.empty() && sqlInt(rows[0][0]) == 0;
}

// Puts `next` on top of `base`, or throws and leaves the central as it was. The caller chooses
// next.count, which must be unused and above base.count, because it is the primary key and reads
// take the highest count for the newest. A stream may be listed only once, since key, name and
// version together are unique.
void CentralStore::commit(const CentralVersion& base, const CentralVersion& next, const Arr<CentralStream>& streams,
                          const ElementStamps& stamps)
{
    SqlWriteTransaction transaction(*m_connection);
    // Locked before the newest version is read. Otherwise two writers could both find their base
    // to be the latest and both go on.
    m_connection->exec("{lock T:central_versions}");
    const CentralVersion current = latest();
    if (current.count != base.count || current.generation != base.generation)
        throw CentralModelHasNewVersionException(FunctionId(), AString(m_connection->describe()));
    // Count and generation are equal here, so a different episode means that the central has
    // another version under the same number than the one the caller built on.
    if (current.episode != base.episode)
        throw CentralModelIncompatibleRollbackException(FunctionId(), AString(m_connection->describe()));
    // Must come before the stream rows, which are also noted in central_current_streams. A central
    // that could not be upgraded at opening gets the table here.
    addCurrentStreamsIfMissing();

    m_connection->exec("INSERT INTO {T:central_versions} (count, generation, episode, username, comment, time) VALUES "
                       "(?, ?, ?, ?, ?, ?)",
                       {next.count, next.generation, next.episode.asAString().utf8(), next.user.utf8(),
                        next.comment.utf8(), next.time ? next.time : now()});
    // Each stream is written twice: its data as a new row of this version, then its number in
    // central_current_streams, where the upsert moves the one row forward. Without the second,
    // streamsChanged would miss the change, because it first looks there for streams newer than
    // `after`.
    for (const CentralStream& stream : streams) {
        m_connection->exec(
            "INSERT INTO {T:central_streams} (datakey, stream, version, data, checksum, deleted, elements) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {std::int64_t(stream.key), stream.name, next.count, SqlBlob{stream.data}, checksumText(stream.data),
             std::int64_t(stream.deleted), std::int64_t(stream.elementCount)});
        m_connection->exec("INSERT INTO {T:central_current_streams} (datakey, stream, version) VALUES (?, ?, ?) "
                           "ON CONFLICT (datakey, stream) DO UPDATE SET version = excluded.version",
                           {std::int64_t(stream.key), stream.name, next.count});
    }
    const std::string user = next.user.utf8();
    // An element that a copy takes for new may be one that the central has had: that is a change of it, which a
    // borrow by a copy that has not seen it must wait for. Its creator stays.
    for (const Arr<ElementId>* stamped : {&stamps.added, &stamps.changed}) {
        // One statement stamps the whole list, each id being a row of {idrows ?}. WHERE true
        // matters to SQLite, which would otherwise read the ON of ON CONFLICT as the condition of
        // a join.
        m_connection->exec("INSERT INTO {T:element_history} (element, creator, last_changer, version) "
                           "SELECT value, ?, ?, ? FROM {idrows ?} WHERE true "
                           "ON CONFLICT (element) DO UPDATE SET last_changer = excluded.last_changer, "
                           "version = excluded.version",
                           {user, user, next.count, idList(*stamped)});
    }
    transaction.commit();
    m_hasCurrentStreams = true;
}

// Names one element of the list, whichever the database finds first, whose last change came after
// `seen`. An element last changed in version 6 is newer for a copy that has seen 5, but not for
// one that has seen 6. Elements without history are not reported.
std::optional<ElementId> CentralStore::changedSince(const Arr<ElementId>& elements, std::int64_t seen)
{
    const Arr<SqlRow> newer =
        m_connection->query("SELECT element FROM {T:element_history} WHERE element IN {ids ?} AND version > ? LIMIT 1",
                            {idList(elements), seen});
    return newer.empty() ? std::nullopt : std::optional(ElementId(sqlInt(newer[0][0])));
}

// Gives the user the whole list or nothing. The checks run in order: a workset held by another, an
// element owned by another, an element changed since `seen`. The first that fails is returned as
// the refusal; the last of them names an element but no owner. An empty optional means success.
std::optional<BorrowRefusal> CentralStore::borrow(const AString& user, const Arr<ElementId>& elements,
                                                  const Set<PartitionId>& worksetsOfElements, std::int64_t seen)
{
    SqlWriteTransaction transaction(*m_connection);
    const std::string name = user.utf8();
    const std::string ids = idList(elements);
    // Elements given to this user at a request stay his within a workset that another holds.
    const Arr<SqlRow> alreadyMine = m_connection->query(
        "SELECT COUNT(*) FROM {T:element_owners} WHERE element IN {ids ?} AND username = ?", {ids, name});
    // If he owns two of three elements, 2 is not 3 and the worksets are checked after all. An
    // empty list gives 0 of 0 and passes as his.
    const bool allMine = !alreadyMine.empty() && sqlInt(alreadyMine[0][0]) == std::int64_t(elements.size());
    const Arr<SqlRow> heldByOthers =
        allMine ? Arr<SqlRow>()
                : m_connection->query("SELECT workset, username FROM {T:workset_owners} WHERE workset IN {ids ?} AND "
                                      "username <> ? LIMIT 1",
                                      {idList(worksetsOfElements), name});
    if (!heldByOthers.empty()) {
        return BorrowRefusal{.workset = static_cast<PartitionId>(sqlInt(heldByOthers[0][0])),
                             .owner = AString(sqlText(heldByOthers[0][1]))};
    }
    const Arr<SqlRow> ownedByOthers = m_connection->query(
        "SELECT element, username FROM {T:element_owners} WHERE element IN {ids ?} AND username <> ? LIMIT 1",
        {ids, name});
    if (!ownedByOthers.empty())
        return BorrowRefusal{.element = ElementId(sqlInt(ownedByOthers[0][0])),
                             .owner = AString(sqlText(ownedByOthers[0][1]))};
    if (const std::optional<ElementId> newer = changedSince(elements, seen))
        return BorrowRefusal{.element = *newer};
    // DO NOTHING leaves the rows that he already has, but also a row that another user gained
    // since the check above, hence the second look afterwards.
    m_connection->exec(
        "INSERT INTO {T:element_owners} (element, username) SELECT value, ? FROM {idrows ?} WHERE true ON "
        "CONFLICT (element) DO NOTHING",
        {name, ids});
    // Another borrow may have come first while this one waited; then nothing of this one stays.
    const Arr<SqlRow> cameFirst = m_connection->query(
        "SELECT element, username FROM {T:element_owners} WHERE element IN {ids ?} AND username <> ? LIMIT 1",
        {ids, name});
    if (!cameFirst.empty())
        return BorrowRefusal{.element = ElementId(sqlInt(cameFirst[0][0])), .owner = AString(sqlText(cameFirst[0][1]))};
    // Whoever now owns an element no longer waits for it. Requests of other users stay.
    m_connection->exec("DELETE FROM {T:editing_requests} WHERE username = ? AND element IN {ids ?}", {name, ids});
    transaction.commit();
    return std::nullopt;
}

// Refuses as soon as one workset has another owner, and then takes none. Owners of single elements
// do not stand in the way here, and neither do newer versions.
std::optional<BorrowRefusal> CentralStore::borrowWorksets(const AString& user, const Set<PartitionId>& worksets)
{
    if (worksets.empty())
        return std::nullopt;
    SqlWriteTransaction transaction(*m_connection);
    const std::string name = user.utf8();
    const std::string ids = idList(worksets);
    const Arr<SqlRow> held = m_connection->query(
        "SELECT workset, username FROM {T:workset_owners} WHERE workset IN {ids ?} AND username <> ? LIMIT 1",
        {ids, name});
    if (!held.empty())
        return BorrowRefusal{.workset = static_cast<PartitionId>(sqlInt(held[0][0])),
                             .owner = AString(sqlText(held[0][1]))};
    m_connection->exec(
        "INSERT INTO {T:workset_owners} (workset, username) SELECT value, ? FROM {idrows ?} WHERE true ON "
        "CONFLICT (workset) DO NOTHING",
        {name, ids});
    transaction.commit();
    return std::nullopt;
}

// Gives back the user's elements except those in `keep`, and his worksets too unless
// `keepWorksets` is set. If he owns 1, 2 and 3 and keeps 2 and 9, he ends with 2, and with 9 if it
// had no owner.
void CentralStore::relinquish(const AString& user, bool keepWorksets, const Arr<ElementId>& keep)
{
    SqlWriteTransaction transaction(*m_connection);
    const std::string kept = idList(keep);
    // Taking a workset makes no rows for its elements, so those to be kept get one here before the
    // workset goes. An element that someone else owns stays with that owner.
    m_connection->exec("INSERT INTO {T:element_owners} (element, username) SELECT value, ? FROM {idrows ?} WHERE true "
                       "ON CONFLICT (element) DO NOTHING",
                       {user.utf8(), kept});
    // What the user gives back is free for whoever asked for it.
    m_connection->exec("DELETE FROM {T:editing_requests} WHERE element IN (SELECT element FROM {T:element_owners} "
                       "WHERE username = ? AND element NOT IN {ids ?})",
                       {user.utf8(), kept});
    // Must follow the removal of the requests, which finds the returned elements through these
    // very rows.
    m_connection->exec("DELETE FROM {T:element_owners} WHERE username = ? AND element NOT IN {ids ?}",
                       {user.utf8(), kept});
    if (!keepWorksets)
        m_connection->exec("DELETE FROM {T:workset_owners} WHERE username = ?", {user.utf8()});
    transaction.commit();
}

Map<PartitionId, AString> CentralStore::worksetOwners()
{
    Map<PartitionId, AString> owners;
    for (const SqlRow& row : m_connection->query("SELECT workset, username FROM {T:workset_owners}"))
        owners[static_cast<PartitionId>(sqlInt(row[0]))] = AString(sqlText(row[1]));
    return owners;
}

Arr<std::pair<ElementId, AString>> CentralStore::elementOwners()
{
    Arr<std::pair<ElementId, AString>> owners;
    for (const SqlRow& row : m_connection->query("SELECT element, username FROM {T:element_owners} ORDER BY element"))
        owners.emplace_back(ElementId(sqlInt(row[0])), AString(sqlText(row[1])));
    return owners;
}

// Empty when the element has no row of its own, even if someone holds its workset.
AString CentralStore::elementOwner(ElementId element)
{
    const Arr<SqlRow> rows =
        m_connection->query("SELECT username FROM {T:element_owners} WHERE element = ?", {element.value()});
    return rows.empty() ? AString() : AString(sqlText(rows[0][0]));
}

Arr<AString> CentralStore::editingRequesters(ElementId element)
{
    Arr<AString> users;
    for (const SqlRow& row : m_connection->query(
             "SELECT username FROM {T:editing_requests} WHERE element = ? ORDER BY username", {element.value()}))
        users.emplace_back(sqlText(row[0]));
    return users;
}

// Counts requests, not elements: two users waiting for one element make 2. The join goes through
// element_owners, so a request for an element without an owner row is in nobody's count.
int CentralStore::pendingEditingRequestCount(const AString& owner)
{
    const Arr<SqlRow> rows =
        m_connection->query("SELECT COUNT(*) FROM {T:editing_requests} AS r JOIN "
                            "{T:element_owners} AS o ON o.element = r.element WHERE o.username = ?",
                            {owner.utf8()});
    return rows.empty() ? 0 : static_cast<int>(sqlInt(rows[0][0]));
}

Arr<EditingRequest> CentralStore::editingRequests()
{
    Arr<EditingRequest> requests;
    for (const SqlRow& row :
         m_connection->query("SELECT element, username FROM {T:editing_requests} ORDER BY element, username"))
        requests.push_back({ElementId(sqlInt(row[0])), AString(sqlText(row[1]))});
    return requests;
}

// Asking again for the same element keeps the one row. Whether the element has an owner is not
// looked at.
void CentralStore::placeEditingRequests(const AString& user, const Arr<ElementId>& elements)
{
    SqlWriteTransaction transaction(*m_connection);
    m_connection->exec("INSERT INTO {T:editing_requests} (element, username) SELECT value, ? FROM {idrows ?} WHERE "
                       "true ON CONFLICT (element, username) DO NOTHING",
                       {user.utf8(), idList(elements)});
    transaction.commit();
}

// Passes the element to the requester and removes his request together, so that he never both owns
// it and waits for it. False means that nothing was changed. Requests of other users for the same
// element stay and now wait for the new owner.
bool CentralStore::grantEditingRequest(const AString& owner, const EditingRequest& request)
{
    SqlWriteTransaction transaction(*m_connection);
    const std::string requester = request.requester.utf8();
    const Arr<SqlRow> waiting =
        m_connection->query("SELECT COUNT(*) FROM {T:editing_requests} WHERE element = ? AND username = ?",
                            {request.element.value(), requester});
    const AString holder = elementOwner(request.element);
    // Only an owner row of someone else refuses. No row at all is let through, as for an element
    // that is held merely through its workset.
    if (waiting.empty() || sqlInt(waiting[0][0]) == 0 || (!holder.empty() && holder != owner))
        return false;
    // Replaces the owner in the existing row, or makes the row if there was none.
    m_connection->exec("INSERT INTO {T:element_owners} (element, username) VALUES (?, ?) "
                       "ON CONFLICT (element) DO UPDATE SET username = excluded.username",
                       {request.element.value(), requester});
    m_connection->exec("DELETE FROM {T:editing_requests} WHERE element = ? AND username = ?",
                       {request.element.value(), requester});
    transaction.commit();
    return true;
}

// Removes the request alone and leaves the ownership as it is. False means that no such request
// was waiting, for instance because it was granted before.
bool CentralStore::denyEditingRequest(const EditingRequest& request)
{
    SqlWriteTransaction transaction(*m_connection);
    const Arr<SqlRow> waiting =
        m_connection->query("SELECT COUNT(*) FROM {T:editing_requests} WHERE element = ? AND username = ?",
                            {request.element.value(), request.requester.utf8()});
    if (waiting.empty() || sqlInt(waiting[0][0]) == 0)
        return false;
    m_connection->exec("DELETE FROM {T:editing_requests} WHERE element = ? AND username = ?",
                       {request.element.value(), request.requester.utf8()});
    transaction.commit();
    return true;
}

// Hands out a number and moves the counter past it. With the counter at 4 and `atLeast` 7 it
// returns 7 and stores 8, and a later claim with `atLeast` 2 then gets 8.
PartitionId CentralStore::claimWorksetId(PartitionId atLeast)
{
    SqlWriteTransaction transaction(*m_connection);
    // Two copies that claim at once must not both read the counter before either writes it.
    m_connection->exec("{lock T:central_meta}");
    // Centrals made before worksets were numbered here have no counter yet: it starts with the caller's number.
    const Arr<SqlRow> rows = m_connection->query("SELECT value FROM {T:central_meta} WHERE name = 'worksets'");
    const std::int64_t next = std::max<std::int64_t>(rows.empty() ? 0 : sqlInt(rows[0][0]), atLeast);
    m_connection->exec("INSERT INTO {T:central_meta} (name, value) VALUES ('worksets', ?) "
                       "ON CONFLICT (name) DO UPDATE SET value = excluded.value",
                       {std::to_string(next + 1)});
    transaction.commit();
    return static_cast<PartitionId>(next);
}

// The users recorded by noteUser, in whatever order the database gives them.
Arr<AString> CentralStore::userNames()
{
    Arr<AString> users;
    for (const SqlRow& row : m_connection->query("SELECT username FROM {T:central_users}"))
        users.emplace_back(sqlText(row[0]));
    return users;
}

// Creator first, then last changer. Both are empty for an element that no commit has stamped.
std::pair<AString, AString> CentralStore::elementHistory(ElementId element)
{
    const Arr<SqlRow> rows = m_connection->query(
        "SELECT creator, last_changer FROM {T:element_history} WHERE element = ?", {element.value()});
    if (rows.empty())
        return {};
    return {AString(sqlText(rows[0][0])), AString(sqlText(rows[0][1]))};
}

// Elements without history are left out of the map, so it can be smaller than the list.
Map<ElementId, std::int64_t> CentralStore::versionsThatLastChanged(const Arr<ElementId>& elements)
{
    Map<ElementId, std::int64_t> versions;
    for (const SqlRow& row : m_connection->query("SELECT element, version FROM {T:element_history} WHERE element IN "
                                                 "{ids ?}",
                                                 {idList(elements)}))
        versions[ElementId(sqlInt(row[0]))] = sqlInt(row[1]);
    return versions;
}

// Returns a range whose end is not part of it. `atLeast` is rounded up to a multiple of 1,048,576:
// with the counter at 0, an `atLeast` of 1,500,000 gives 2,097,152 to 3,145,728, and the end
// becomes the new counter. A value that is already a multiple stays as it is.
std::pair<std::int64_t, std::int64_t> CentralStore::claimIdRange(std::int64_t atLeast)
{
    SqlWriteTransaction transaction(*m_connection);
    // Held from the read to the write of the counter, so that two copies cannot be given the same
    // range.
    m_connection->exec("{lock T:central_meta}");
    const Arr<SqlRow> rows = m_connection->query("SELECT value FROM {T:central_meta} WHERE name = 'ids'");
    const std::int64_t claimed = rows.empty() ? 0 : sqlInt(rows[0][0]);
    const std::int64_t begin = std::max(claimed, (atLeast + idRangeSize - 1) / idRangeSize * idRangeSize);
    // A plain UPDATE is enough, unlike for the worksets, because create has already made the ids
    // row.
    m_connection->exec("UPDATE {T:central_meta} SET value = ? WHERE name = 'ids'",
                       {std::to_string(begin + idRangeSize)});
    transaction.commit();
    return {begin, begin + idRangeSize};
}

// `end` is left out, as in the ranges of claimIdRange. The answer comes from the history, so an id
// counts only once a commit has stamped it.
std::int64_t CentralStore::highestElementIdIn(std::int64_t begin, std::int64_t end)
{
    const Arr<SqlRow> rows = m_connection->query(
        "SELECT MAX(element) FROM {T:element_history} WHERE element >= ? AND element < ?", {begin, end});
    return rows.empty() ? 0 : sqlInt(rows[0][0]);
}

// The first call adds the user and later ones only move last_seen, so userNames lists him once.
void CentralStore::noteUser(const AString& user)
{
    m_connection->exec("INSERT INTO {T:central_users} (username, last_seen) VALUES (?, ?) "
                       "ON CONFLICT (username) DO UPDATE SET last_seen = excluded.last_seen",
                       {user.utf8(), now()});
}

// Looks only at the tables that identify the central and tell its versions and current streams,
// not at the stream data as isSound does. The third is checked only when it is known to exist,
// since a central of the first schema has none.
bool CentralStore::isSoundForExchange()
{
    for (const char* table : {"central_meta", "central_versions"}) {
        if (!m_connection->checkTableIntegrity(table))
            return false;
    }
    return !m_hasCurrentStreams || m_connection->checkTableIntegrity("central_current_streams");
}

// Checks the database itself and then the newest version of each stream against its checksum;
// older rows of a stream are not compared. Only corruption is turned into false: another failure,
// such as a query that cannot run, goes on to the caller.
bool CentralStore::isSound()
{
    if (!m_connection->checkIntegrity())
        return false;
    try {
        const CentralVersion newest = latest();
        // Every kind of data that the central holds, whichever program version wrote it, is read against its checksum.
        Arr<int> keys;
        for (const SqlRow& row : m_connection->query("SELECT DISTINCT datakey FROM {T:central_streams}"))
            keys.push_back(static_cast<int>(sqlInt(row[0])));
        // Called just for its throw, and the streams are dropped. An `after` of 0 takes in the
        // versions from 1 on.
        streamsChanged(keys, 0, newest.count);
        // A central whose newest count is 0 holds nothing to read and does not count as sound.
        return newest.count > 0;
    } catch (const CentralModelCorruptException&) {
        return false;
    }
}

} // namespace tlv
