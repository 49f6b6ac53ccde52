#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"

#include <cstdint>
#include <functional>

namespace tlv {

class ADocument;
class DocumentChangedEventArgs;
class Element;
class FieldVisitor;

/// What an episode did to an element; the bits combine, as an element can be made and deleted in one episode.
namespace EpisodeUsage {
using Bits = std::uint8_t;
inline constexpr Bits Created = 1, Changed = 2, Deleted = 4;
} // namespace EpisodeUsage

/// One episode in the history of an element.
struct ElementEpisode {
    EpisodeId episode = 0;
    EpisodeUsage::Bits usage = 0;

    void visitFields(FieldVisitor& visit);
};

/// What is left of a deleted element: enough to tell what it was, where it stood and when it went.
struct GraveyardRec {
    std::int64_t id = 0;
    AString className;
    AString name;
    std::int64_t category = 0;
    std::int64_t partition = -1; ///< its workset; -1 when the document was not shared
    EpisodeId deletedIn = 0;     ///< the episode not yet ended while 0

    void visitFields(FieldVisitor& visit);
};

/// The elements that a version added, changed and deleted on the way to the document as it is now, ascending.
struct DocumentDifference {
    Arr<ElementId> created;
    Arr<ElementId> modified;
    Arr<ElementId> deleted;

    const Arr<ElementId>& getCreatedElementIds() const { return created; }
    const Arr<ElementId>& getModifiedElementIds() const { return modified; }
    const Arr<ElementId>& getDeletedElementIds() const { return deleted; }
};

/// Which episodes created, changed and deleted each element, and a graveyard record of each deleted one.
///
/// Committed transactions, undo and redo mark what they touch as part of the episode under way; ending an episode
/// (a save, or a synchronise of a shared document) stamps those marks with its id. So the cost of recording follows
/// the size of each change and of each episode, never that of the model. An element that a change touches and a
/// later undo restores stays marked: the history says that an episode touched an element, not that it differs.
class ElementHistory {
public:
    explicit ElementHistory(ADocument& document) : m_document(document) {}

    /// Takes in what a transaction, an undo or a redo did.
    void noteChange(const DocumentChangedEventArgs& event);
    /// Remembers what an element was before a deletion takes it out of the document.
    void noteLeaving(const Element& element);
    /// What another user's version did, which reached this copy without undo.
    void noteVersion(EpisodeId episode, const Arr<std::pair<ElementId, EpisodeUsage::Bits>>& changes);

    /// Stamps the marks of the episode under way with its id, and makes the records of what it deleted.
    void endEpisode(EpisodeId episode);
    bool hasOpenChanges() const { return !m_open.empty(); }
    /// A history that starts again, as a central model's does, keeps only the episode under way.
    void forgetEndedEpisodes();

    /// The episodes of an element, oldest first, the one under way last with id 0; empty when none touched it.
    Arr<ElementEpisode> episodesOf(ElementId id) const;
    /// The elements, live or deleted, with the episode in their history, ascending.
    Arr<ElementId> elementsOfEpisode(EpisodeId episode) const;
    /// Null for an element that was never deleted, or that an undo brought back.
    const GraveyardRec* graveyardRec(ElementId id) const;
    /// The records of the deleted elements whose history holds the episode, ascending by id.
    void visitGraveyardRecsWithEpisode(EpisodeId episode, const std::function<void(const GraveyardRec&)>& visit) const;
    /// The records of the deleted elements that stood on the workset, ascending by id.
    void visitGraveyardRecsWithPartition(std::int64_t partition,
                                         const std::function<void(const GraveyardRec&)>& visit) const;

    /// What changed after the episode: an element that was made and deleted since is in none of the lists.
    DocumentDifference changedSince(EpisodeId episode) const;

    void visitFields(FieldVisitor& visit);
    bool isEmpty() const { return m_episodes.empty() && m_open.empty() && m_graveyard.empty(); }

private:
    /// A mark of the episode under way.
    struct OpenMark {
        bool existedBefore = true; ///< whether the element was there when the episode began
        void visitFields(FieldVisitor& visit);
    };

    void mark(ElementId id, bool existedBefore);
    /// What the episode under way has done to the element so far; 0 when nothing that lasts.
    EpisodeUsage::Bits openUsage(ElementId id, const OpenMark& mark) const;
    /// Adds the episode to the element's history; a deletion stamps its record, made bare when none was.
    void append(ElementId id, EpisodeId episode, EpisodeUsage::Bits usage);

    ADocument& m_document;
    HashMap<ElementId, Arr<ElementEpisode>> m_episodes;
    Map<EpisodeId, Arr<ElementId>> m_byEpisode;
    HashMap<ElementId, OpenMark> m_open;
    /// A record stays when an undo brings its element back, and serves again when a redo deletes it once more; it is
    /// not shown while the element is there.
    Map<ElementId, GraveyardRec> m_graveyard;
    /// The records that the episode under way made, some of them for deletions that were rolled back.
    Arr<ElementId> m_pendingRecs;
};

/// The element history of a document, made with it.
ElementHistory& elementHistoryOf(const ADocument& document);

/// Whether the GUID names an episode of the document's history.
bool isValidVersionGUID(const ADocument& document, const GUIDvalue& guid);
/// What changed after the episode that the GUID names; empty lists for a GUID of no episode.
DocumentDifference getChangedElements(const ADocument& document, const GUIDvalue& guid);

/// Ends the episode under way of a document that is not shared, as a save does: the episode gets a new GUID, the
/// user's name and the history's next id, which it answers. A shared document ends its episodes when it synchronises.
EpisodeId endLocalEpisode(ADocument& document);

} // namespace tlv
