#pragma once

#include "Bedrock/Events/Signal.h"
#include "Bedrock/Files/FilePath.h"
#include "CentralAddress.h"
#include "StoreDB/Central/CentralExceptions.h"
#include "StoreDB/Central/CentralStore.h"
#include "StoreDB/Central/ModelAccessProvider.h"
#include "TalvoDB/Document/ProjectRef.h"
#include "TalvoDB/Worksharing/CommitGuard.h"
#include "TalvoDB/Worksharing/ModelServerStates.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tlv {

class ADocument;
struct ElementIdClash;
struct LocalCopyState;

/// Moves a file aside under a name in its folder with its extension; never replaces a file. Answers the new path.
std::optional<FilePath> renameExistingInSession(const FilePath& path, const AString& name);

/// Tells the user that the central brings an element under an id that the copy has for another: nothing was taken in.
void reportIdClash(const ElementIdClash& clash, const AString& central);

/// What to do after sending.
struct SynchronizeOptions {
    AString comment;
    bool keepWorksets = false; ///< keep the worksets the user holds; elements are always given back
};

/// The link of a local copy to its central model, while the document is open: `document.service<...>()` is
/// reached through `WorksharingSession::of`. It borrows what each commit touches, sends what changed, takes in
/// what others sent, and tells the user in the terms of the server's states what went wrong. A failure changes
/// nothing in the copy, and the central stays at one whole version.
class WorksharingSession {
public:
    explicit WorksharingSession(ADocument& document);
    ~WorksharingSession();

    /// Null for a document that is no local copy.
    static WorksharingSession* of(const ADocument& document);

    /// Makes the document workshared with a new central at the address and makes it the user's local copy, saved
    /// in the local folder. State 18 asks first whether to replace a central that exists.
    static bool makeWorkshared(ADocument& document, const CentralAddress& address);

    /// The user's local copy of a central model, made the first time, taken up to date otherwise.
    static ProjectRef openCentral(const CentralAddress& address);

    /// The latest version of a central model as a document of its own, which is neither a local copy nor saved: what
    /// a link to the central shows. `prepare` is given it before it is announced. Throws what reading the central
    /// throws.
    static ADocument& readLatestVersion(const CentralAddress& address, const std::function<void(ADocument&)>& prepare);

    /// Connects a document that was opened from a local copy's file; a central that does not answer is reported
    /// and the copy stays usable without it.
    static void attach(ADocument& document);
    /// Another open copy of the same central by the same user, which the central does not tell apart from this one:
    /// what either gives back, the other no longer holds. Null when there is none.
    static const ADocument* otherCopyOfTheSameUser(const ADocument& document);

    bool synchronize(const SynchronizeOptions& options);
    bool reloadLatest();
    /// Gives back what the user holds, but for the elements that the copy changed and has not sent.
    bool relinquishAll();
    /// Gives back what the user holds and stops sharing; asks nothing.
    bool stopSharing();
    bool makeWorksetsEditable(const Set<PartitionId>& worksets);

    // Editing requests: a user who is refused an element may ask whoever holds it, who grants or denies.

    /// Asks for the elements; whoever holds them sees the request.
    bool placeEditingRequests(const Arr<ElementId>& elements);
    /// The requests that this user is to answer: for elements he holds, or in worksets he holds. Throws
    /// `ModelServerException`.
    Arr<EditingRequest> requestsToAnswer();
    /// This user's own requests that still wait. Throws `ModelServerException`.
    Arr<EditingRequest> ownRequests();
    /// Gives the element to the requester. Refused, with a word to the user, for an element changed here and not yet
    /// sent, which the requester could not see.
    bool grantEditingRequest(const EditingRequest& request);
    bool denyEditingRequest(const EditingRequest& request);

    /// How the copy stands with its central, looked at quietly and at most once in `interval`: for the status bar.
    struct Standing {
        bool behind = false; ///< others have synchronised since this copy last took in
        int requestsToAnswer = 0;
        Arr<AString> news; ///< this user's requests that were answered since the last look, one sentence each
    };
    Standing standing(std::chrono::milliseconds interval);

    /// Writes a new central model from this copy where the central is, and makes this copy its first local copy.
    /// Copies of the old central are refused by the new one.
    bool saveAsNewCentral();

    /// Whether the central answers and would take a write now; a refusal is reported unless `quiet`.
    ModelServerStates probe(bool quiet);

    /// Looks at the central again: integrity, checksums and that the latest version decodes. Nothing when it could
    /// not look, as the central could not be reached or was locked: the user is told so, and a central out of reach
    /// is not damaged, so the mark that the last look left stays as it was.
    std::optional<bool> checkCentral();
    /// What `checkCentral` finds, or the mark that it left when it could not look.
    bool isCentralModelCorrupt() { return checkCentral().value_or(m_corrupt); }
    /// What the last check or read found, without looking again: for menus.
    bool isKnownCorrupt() const { return m_corrupt; }
    /// Forgets a corrupt mark once a repair has made a sound central.
    void setCentralCorrupt(bool corrupt) { m_corrupt = corrupt; }

    ModelServerStates lastState() const { return m_lastState; }
    ADocument& document() const { return m_document; }
    bool isConnected() const { return m_store != nullptr; }
    CentralAddress address() const;
    LocalCopyState& localCopy() const;
    std::shared_ptr<CentralStore> store() const { return m_store; }
    std::shared_ptr<ModelAccessProvider> provider() const;

    /// The folder of local copies, from the profile.
    static FilePath localFolder();

private:
    /// Links the document to its central as a service of its own.
    static WorksharingSession& install(ADocument& document);
    static void writeFirstVersion(ADocument& document, CentralStore& store, const AString& user);
    bool connect();
    bool report(const ModelServerException& failure);
    bool borrowFor(const ChangedIds& changes, const CommitGuard::ElementBefore& before);
    bool giveBack(const Arr<ElementId>& keep);
    /// Tells the user who holds what `wanted` needs, and offers to ask them for it.
    void postRefusal(const BorrowRefusal& refusal, const Arr<ElementId>& wanted);
    /// The copy's borrowings that the central no longer gives its user.
    void forgetWhatItNoLongerHolds();
    /// Unsent changes of elements that the user holds neither by themselves nor by their workset.
    Arr<ElementId> changedWithoutHolding() const;
    /// The latest version of the central that the copy has taken in.
    FileVersionNumbers versionTakenIn() const;
    void takeNoIdTheCentralHasHad();
    bool mayExchange(const Arr<ElementId>& touched);
    /// An element that an undo or redo deleted where its workset let it is held by itself, as a deletion is.
    void holdWhatTheExchangeDeleted(const Arr<ElementId>& deleted);
    void noteChanges(const ChangedIds& changes, bool undoOrRedo);
    void takeLatest(const CentralVersion& latest);
    /// The central's records of the elements as they stood at version `upTo`, as one element stream.
    std::string latestInCentral(const Set<ElementId>& ids, std::int64_t upTo);
    void refreshOwners();
    bool saveLocalCopy();
    bool noteWhatWasSent();
    bool withRetries(const std::function<void()>& work);

    ADocument& m_document;
    std::shared_ptr<CentralStore> m_store;
    ModelServerStates m_lastState = ModelServerStates::Valid;
    bool m_corrupt = false;
    /// What an undo or redo of this copy was let change since ownership last changed: a redo may bring back an element
    /// that the undo before it took away, which it cannot ask the element about.
    HashSet<ElementId> m_exchangedSinceOwnersChanged;
    /// What the undo or redo that was let go ahead touched through the worksets that hold it, with their worksets.
    Map<ElementId, PartitionId> m_heldByWorksetBeforeExchange;
    Arr<Connection> m_connections;
    /// Elements of worksets that this user holds which others were given at their request.
    Set<ElementId> m_othersInMyWorksets;
    Standing m_standing;
    std::optional<std::chrono::steady_clock::time_point> m_lookedAt;
    Arr<EditingRequest> m_ownRequestsSeen;
};

} // namespace tlv
