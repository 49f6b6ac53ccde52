#pragma once

#include <optional>

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "TalvoDB/Transactions/Transaction.h"

namespace tlv {

class ChangeSet;
class DocumentChangedEventArgs;
class FailureMessage;
struct ChangedIds;
struct UndoStep;
enum class UndoOperation;

/// The open transactions of a document and its undo and redo history.
class UndoMgr {
public:
    explicit UndoMgr(ADocument& document);
    ~UndoMgr();

    /// With true: there are no uncommitted changes. With false: no transaction is open at all.
    bool isTransactionStateClean(bool allowEmptyTransaction) const;

    bool isaTransactionPending() const;
    bool isaNonEmptyTransactionPending() const;

    /// The innermost open group, or null.
    TransactionGroup* innermostGroup() const;

    int undoCount() const { return static_cast<int>(m_undoSteps.size()); }
    int redoCount() const { return static_cast<int>(m_redoSteps.size()); }

    /// The name of the step that is undone (redone) after `index` others; empty when there is none.
    AString undoName(int index = 0) const;
    AString redoName(int index = 0) const;

    /// False, with nothing done, when there are uncommitted changes or fewer steps. Undo does not reach back beyond
    /// the start of an open group.
    bool undo(int count = 1);
    bool redo(int count = 1);

    /// Whether a step that is undone now could be redone afterwards; if not, `message` asks whether to go on.
    bool canRedoTransactionsAfterUndo(AString* message) const;

    /// Which of the given elements would be gone after undoing (redoing) one step.
    Arr<ElementId> removedByUndo(const Arr<ElementId>& ids) const;
    Arr<ElementId> removedByRedo(const Arr<ElementId>& ids) const;

    /// Whether the newest step added, changed or deleted the element.
    bool lastStepChanged(ElementId element) const;

    /// Makes one step of the one that added the element, whose name it keeps, and of all later ones; if they cancel
    /// out, none is left. This gathers the steps of a mode without a group that would have to stay open between
    /// commands. Does nothing while there are uncommitted changes or steps to redo.
    void mergeStepsSinceAdding(ElementId element);
    /// Takes back the step that added the element and all later ones, leaving nothing to redo: a mode that is cancelled
    /// leaves no trace. False, with nothing done, while there are uncommitted changes or no step added the element.
    bool rollBackStepsSinceAdding(ElementId element);

    /// Forgets all steps. The document stays as modified as it was.
    void clearHistory();

    bool isModified() const;
    void markSaved();

private:
    friend class ADocument;
    friend class SubTransaction;
    friend class Transaction;
    friend class TransactionGroup;
    friend class TransactionPhase;

    ChangeSet& currentChanges();
    void post(const FailureMessage& failure);

    OpenPhase* find(const TransactionPhase& owner) const;
    OpenPhase* innermostTransaction() const;
    bool mustNest() const;
    bool isOutlived(const Transaction& transaction) const;

    void open(TransactionPhase& owner, Owner<OpenPhase> phase);
    TransactionStatus commit(Transaction& transaction);
    TransactionStatus rollBack(Transaction& transaction);
    TransactionStatus finish(SubTransaction& part, bool keep);
    TransactionStatus keep(TransactionGroup& group, const TransactionName* mergedName);
    TransactionStatus rollBack(TransactionGroup& group, bool clearModScope);
    bool endPhasesInside(TransactionPhase& owner, bool keep);
    bool nestsInAnotherTransaction(const Transaction& transaction) const;
    bool settle(Transaction& transaction);
    Owner<OpenPhase> close(TransactionPhase& owner, TransactionStatus status);
    ChangedIds revert(ChangeSet& changes);

    void pushStep(AString name, ChangeSet changes);
    void mergeStepsAbove(std::size_t depth, const AString& name);
    bool mayExchange(const OwnerArr<UndoStep>& steps, int count) const;
    void moveStep(OwnerArr<UndoStep>& from, OwnerArr<UndoStep>& to, UndoOperation operation);
    void publish(DocumentChangedEventArgs& event);
    int reachableUndoCount() const;
    /// The index of the newest reachable step that added the element.
    std::optional<std::size_t> depthOfStepAdding(ElementId element) const;
    int currentRevision() const;

    ADocument& m_document;
    OwnerArr<OpenPhase> m_phases;
    OwnerArr<UndoStep> m_undoSteps;
    OwnerArr<UndoStep> m_redoSteps;
    int m_lastRevision = 0;
    int m_baseRevision = 0;
    int m_savedRevision = 0;
};

/// The undo history as the undo command sees it.
class UndoableTransactions {
public:
    explicit UndoableTransactions(ADocument* document);

    /// Uncommitted changes count: undo then offers to abort them.
    bool canUndo() const { return m_undoMgr.undoCount() > 0 || m_undoMgr.isaNonEmptyTransactionPending(); }
    AString getName(int index) const { return m_undoMgr.undoName(index); }

    /// Stops, and tells the user, before a step that would take the last open view away.
    bool undo(int count);

private:
    ADocument& m_document;
    UndoMgr& m_undoMgr;
};

/// The redo history as the redo command sees it.
class RedoableTransactions {
public:
    explicit RedoableTransactions(ADocument* document);

    bool canRedo() const { return m_undoMgr.redoCount() > 0; }
    AString getName(int index) const { return m_undoMgr.redoName(index); }

    /// Stops, and tells the user, before a step that would take the last open view away.
    bool redo(int count);

private:
    ADocument& m_document;
    UndoMgr& m_undoMgr;
};

} // namespace tlv
