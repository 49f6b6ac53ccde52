#pragma once

#include "Bedrock/Objects/ProxyLink.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/TransactionOptions.h"

namespace tlv {

class ADocument;
class UndoMgr;
struct OpenPhase;

/// What transactions, sub-transactions and groups share: a phase is started, and then kept or rolled back. One that
/// is destroyed while it is open rolls back. It may be started again, and may outlive its document.
///
/// Phases nest. Ending one first rolls back those that are still open inside it, unless it has no changes of its own
/// and they do not need it. Ending one that is not open answers `Error`.
class TransactionPhase : public ReferenceableClass {
public:
    TransactionPhase(const TransactionPhase&) = delete;
    TransactionPhase& operator=(const TransactionPhase&) = delete;

    bool hasStarted() const { return m_status == TransactionStatus::Started; }
    ADocument* getDocument() const;

    /// Unique in the process, and new at each start; -1 before the first.
    int getId() const { return m_id; }

protected:
    explicit TransactionPhase(ADocument* document);
    ~TransactionPhase();

    /// A null document stands for the one given before. Answers `Error` when there is none, it is read-only or the
    /// phase is open already.
    TransactionStatus open(ADocument* document, std::unique_ptr<OpenPhase> phase);

    /// Null unless the phase is open.
    UndoMgr* undoMgr() const;

private:
    friend class UndoMgr;

    ProxyLink<ADocument> m_document;
    TransactionStatus m_status = TransactionStatus::Uninitialized;
    int m_id = -1;
};

/// A change of a document that happens as a whole or not at all, and is one named step of the undo history.
///
/// A transaction that changed nothing leaves no step and keeps the redo history. One may start inside another: while
/// the outer one has no changes of its own the inner one is its own step, and otherwise it becomes part of the outer.
class Transaction : public TransactionPhase {
public:
    /// Not started.
    explicit Transaction(TransactionIdentity identity = TransactionIdentity());

    /// Started at once.
    Transaction(TransactionIdentity identity, ADocument* document, TransactionName name = {});

    ~Transaction();

    /// A null document and an empty name stand for those of the last start.
    TransactionStatus start(TransactionIdentity identity, ADocument* document = nullptr, TransactionName name = {});

    /// Regenerates and shows the posted failures. Answers `RolledBack` when regeneration failed, an error was posted
    /// or the user cancelled.
    TransactionStatus commit();

    /// Restores the model and shows the posted failures.
    TransactionStatus rollBack();

    /// Commits, and sets `status` to the `CommitFlags` of what happened on the way, for callers that tell a clean
    /// change from one that only nearly worked.
    TransactionStatus commitDeprecated(int* status);

    void setName(TransactionName name) { m_name = std::move(name); }
    const TransactionName& getName() const { return m_name; }
    const TransactionIdentity& getIdentity() const { return m_identity; }

    const EndUndoTransactionOptions& getEndOptions() const { return m_endOptions; }
    void setEndOptions(EndUndoTransactionOptions options) { m_endOptions = std::move(options); }

private:
    friend class UndoMgr;

    TransactionStatus end(bool keep);

    TransactionIdentity m_identity;
    TransactionName m_name;
    EndUndoTransactionOptions m_endOptions;
    ADocument::DeletionTally m_tallyAtStart;
    bool m_acceptedWarnings = false; ///< by the last commit
};

/// What `commitDeprecated` tells of a commit.
namespace CommitFlags {
inline constexpr int TurnedIntoRollback = 0x1;
inline constexpr int FailuresResolved = 0x2; ///< warnings were posted, and the change went on all the same
inline constexpr int DeletedElements = 0x4;  ///< elements were deleted, and are kept dying for undo
inline constexpr int DeletedSelected = 0x10; ///< an element that was selected was deleted
} // namespace CommitFlags

/// A part of an open transaction that can be rolled back by itself. Outside a transaction it does not start.
class SubTransaction : public TransactionPhase {
public:
    explicit SubTransaction(ADocument* document, bool startNow = true);
    ~SubTransaction();

    TransactionStatus start();
    TransactionStatus commit();
    TransactionStatus rollBack();
};

/// Gathers the transactions that are committed while it is open, to make one undo step of them or to take them back.
class TransactionGroup : public TransactionPhase {
public:
    /// Starts at once when there is a document. `clearModScope` says whether a rollback may clear the selection and
    /// end the active editor.
    explicit TransactionGroup(TransactionIdentity identity = TransactionIdentity(), ADocument* document = nullptr,
                              bool clearModScope = false);
    ~TransactionGroup();

    TransactionStatus start(TransactionIdentity identity, ADocument* document = nullptr, bool clearModScope = false);

    /// Makes one step of the group's transactions. Without a name it is called as the first of them was.
    TransactionStatus assimilate(const TransactionName& name = {});

    /// Leaves them as the steps that they are.
    TransactionStatus commit();

    /// Takes them back, without a trace in the undo and redo history.
    TransactionStatus rollBack();

    const TransactionIdentity& getIdentity() const { return m_identity; }

private:
    TransactionIdentity m_identity;
    bool m_clearModScope = false;
};

} // namespace tlv
