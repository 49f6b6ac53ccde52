#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Text/AString.h"

#include <cstdint>
#include <string>

namespace tlv {

class ADocument;
class FieldVisitor;

/// A version of the central model: its generation and its count, which each synchronise raises by one.
struct FileVersionNumbers {
    std::uint32_t first = 0;
    std::uint32_t second = 0;

    /// Asks for whatever the central model has now.
    static constexpr std::uint32_t latestGeneration = 0xFFFFFFFFu;

    auto operator<=>(const FileVersionNumbers&) const = default;
};

using EpisodeGUID = GUIDvalue;
using EpisodeId = std::int64_t;

/// One stretch of work that became a version: who did it, under which identity.
struct Episode {
    EpisodeId id = 0;
    EpisodeGUID guid;
    AString user;

    void visitFields(FieldVisitor& visit);
};

/// A version of the central model that the copy has: its numbers, its last episode, and the element streams that it
/// wrote with the number of elements in each.
struct DocumentIncrement {
    FileVersionNumbers versions;
    EpisodeId greatestEpisode = 0;
    Map<std::string, std::uint32_t> streamTotals; ///< zero for a stream that the version deleted

    EpisodeId greatestEpisodeId() const { return greatestEpisode; }
    void visitFields(FieldVisitor& visit);
};

/// The versions of the central model that a local copy has taken in, oldest first. The file selector of each
/// question names the copy's own table; the copy keeps only one, selector 1.
class DocumentIncrementTable {
public:
    /// The selector of the copy's own table, the only one it keeps.
    static constexpr int ownTable = 1;

    FileVersionNumbers latestVersion(int whichFile) const;
    EpisodeId lastGreatestEpisodeId(int whichFile) const;
    std::uint32_t nIncrements(int whichFile) const;
    const Arr<DocumentIncrement>& increments(int /*whichFile*/) const { return m_increments; }
    /// The number of elements in an element stream as the latest version that wrote it left it; 0 when none did.
    std::uint32_t latestUnobsoletedIncrementVersionTotalElements(std::int64_t stream, int whichFile) const;

    void add(DocumentIncrement increment) { m_increments.push_back(std::move(increment)); }
    void clear() { m_increments.clear(); }
    /// Drops what lies before the latest version, which stays.
    void dropAllButLatest();

private:
    friend class DocumentHistory;
    Arr<DocumentIncrement> m_increments;
};

/// The history of a workshared document: its episodes and the versions it has taken in. It is saved with the local
/// copy: `DocumentHistoryAccess(document).ptr()`.
class DocumentHistory {
public:
    const DocumentIncrementTable& getIncrementTable() const { return m_table; }
    DocumentIncrementTable& getIncrementTable() { return m_table; }

    /// Null when there is none.
    const Episode* getEpisode(EpisodeId id) const;
    /// Ascending; `withInvalid` includes episodes of versions that a later one obsoleted.
    Arr<EpisodeId> getAllEpisodeIds(const void* filter, bool withInvalid) const;
    EpisodeId addEpisode(const EpisodeGUID& guid, const AString& user);
    bool isValid(EpisodeId id) const;

    /// Keeps only the episodes from the copy's latest version on.
    void shrinkToLatest();
    void clear();

    void visitFields(FieldVisitor& visit);

private:
    DocumentIncrementTable m_table;
    Arr<Episode> m_episodes;
};

class DocumentHistoryAccess {
public:
    explicit DocumentHistoryAccess(const ADocument& document);
    DocumentHistory* ptr() const { return m_history; }

private:
    DocumentHistory* m_history;
};

} // namespace tlv
