#pragma once

#include "Bedrock/Core/Err.h"
#include "Bedrock/Objects/InstalledInstance.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Selection/TempElemUpdateContext.h"
#include "TalvoDB/Transactions/TransactionOptions.h"

namespace tlv {

/// How an action that ran in a transaction group ends.
enum class EoaType { Commit = 0, RollBack = 1, Assimilate = 4 };

/// The selection of a document, as the layers below the user interface reach it. There is no instance in a program
/// without a user interface. For a null document an operation does nothing and gives its empty answer.
class ModScopeProjectionDB : public InstalledInstance<ModScopeProjectionDB> {
public:
    virtual void addSelected(ADocument* document, const Pick& pick) = 0;
    virtual void addSelected(ADocument* document, ElementId element) = 0;
    virtual void addSelectedElements(ADocument* document, const Set<ElementId>& elements) = 0;
    virtual void clearSelected(ADocument* document) = 0;
    virtual bool contains(const ADocument* document, ElementId element) = 0;
    virtual void forceExpensiveUpdate(ADocument* document, ElementId view, const GView* gView) = 0;
    virtual bool isEmpty(const ADocument* document) = 0;
    virtual void getAllPickedElements(const ADocument* document, Set<ElementId>* out) = 0;
    virtual const Pick* getPick(const ADocument* document, int index) = 0;
    virtual const Arr<Pick>& getPicks(const ADocument* document) = 0;
    virtual void getSelectedElements(const ADocument* document, Set<ElementId>& out) = 0;
    virtual void getSelectedElements(const ADocument* document, Arr<ElementId>& out) = 0;
    virtual const Set<ElementId>& getServiceElemIds(const ADocument* document) = 0;
    virtual void popRestrictExpensiveUpdates(ADocument* document) = 0;
    virtual void pushRestrictExpensiveUpdates(ADocument* document, bool high) = 0;
    virtual int removeFromService(ADocument* document, ElementId element) = 0;
    virtual bool removeSelected(ADocument* document, ElementId element) = 0;
    virtual bool removeSelected(ADocument* document, const Pick& pick) = 0;
    virtual void removeSelectedElements(ADocument* document, const Arr<ElementId>& elements) = 0;
    virtual void removeSelectedElements(ADocument* document, const Set<ElementId>& elements) = 0;
    virtual void setSelected(ADocument* document, const Pick& pick) = 0;
    virtual void setSelected(ADocument* document, ElementId element) = 0;
    virtual void setSelectedElements(ADocument* document, const Set<ElementId>& elements) = 0;
    virtual void setSelectedElements(ADocument* document, const Arr<ElementId>& elements) = 0;
    virtual void setSelectedElementsWithCtx(ADocument* document, const Set<ElementId>& elements,
                                            const TempElemUpdateContext& context) = 0;
    virtual void setSelectedPicks(ADocument* document, const Arr<Pick>& picks) = 0;
    virtual void setSelectedPicksWithCtx(ADocument* document, const Arr<Pick>& picks,
                                         const TempElemUpdateContext& context) = 0;
    virtual int size(const ADocument* document) = 0;
    virtual void synchronize(ADocument* document, const Selection& other) = 0;
    virtual Err updateTempElements(ADocument* document, ElementId view, const GView* gView,
                                   RestrictTempElemCreation restriction) = 0;
    virtual Err forceUpdateTempElements(ADocument* document, ElementId view, const GView* gView,
                                        RestrictTempElemCreation restriction) = 0;
    virtual Selection* getSelection(ADocument* document) = 0;
    virtual void pushUpdateDialogBars(ADocument* document, bool offerBars) = 0;
    virtual void popUpdateDialogBars(ADocument* document) = 0;
    virtual bool getUpdateDialogBars(ADocument* document) = 0;
    virtual Err updateTempElementsForClear(ADocument* document) = 0;
    virtual void xorSelected(ADocument* document, const Arr<ElementId>& elements) = 0;
    virtual void updateCTRibbon(ADocument* document) = 0;
    virtual void requestUpdate(ADocument* document) = 0;
    virtual bool consumeUpdate(ADocument* document) = 0;
    virtual bool isElementSelected(const ADocument* document, ElementId element, bool scopeOnly) = 0;
    virtual Err resetSelectionForPaste(ADocument* document, ElementId view, const GView* gView) = 0;
    /// Raises an owed selection event, then brings the bars up to date. Answers whether they needed it.
    virtual bool onIdle(ADocument* document) = 0;
    /// These two answer whether the document has a selection scope; they never make one.
    virtual bool freezeSelectionChangedEvents(ADocument* document) = 0;
    virtual bool unFreezeSelectionChangedEvents(ADocument* document) = 0;
    virtual TransactionStatus deprecatedFinishUndoMgrTransactionGroupMSc(ADocument* document,
                                                                         const TransactionIdentity& identity,
                                                                         EoaType type, bool clearModScope) = 0;
    virtual void setModifyEditorOrModScope(ADocument* document, bool modify) = 0;
    virtual void lockAndSetModifyEditorOrModScope(ADocument* document, bool mayModify) = 0;
    virtual void unLockAndRestoreModifyEditorOrModScope(ADocument* document) = 0;
    virtual void updateDialogBars(ADocument* document) = 0;
};

/// Says, while the rollback of a transaction group is announced, whether it may clear the selection and end the editor.
class [[nodiscard]] ModifyEditorOrModScopeLock : NonCopyable {
public:
    ModifyEditorOrModScopeLock(ADocument& document, bool mayModify);
    ~ModifyEditorOrModScopeLock();

private:
    ADocument& m_document;
};

namespace ModScopeDBUtil {

/// Ends the document's innermost transaction group, whoever started it; `Error` when there is none.
TransactionStatus deprecatedFinishUndoMgrTransactionGroupMSc(ADocument* document, const TransactionIdentity& identity,
                                                             EoaType type, bool clearModScope);

} // namespace ModScopeDBUtil
} // namespace tlv
