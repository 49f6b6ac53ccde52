#pragma once

#include "Bedrock/Core/Err.h"
#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Objects/AObject.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Selection/TempElemUpdateContext.h"

namespace tlv {

class DocumentChangedEventArgs;
class ModScopeTransients;
class SelectionUIController;

/// The selection of one document, and what follows from it: the selection-changed event, the temporary elements such as
/// grips, and, through its controller, the option bars. `ModScopeUtil::getModScope` finds it.
///
/// However many changes come in a burst, one event is raised for them, when the event loop next turns.
class ModScope final : public Selection, public ReferenceableClass, NonCopyable {
public:
    static const ARuntimeClass* s_GetARunTimeClass();
    const ARuntimeClass* getRuntimeClass() const { return s_GetARunTimeClass(); }

    ~ModScope() override;

    ADocument* getADocument() const { return m_document; }
    SelectionUIController* getController() const { return m_controller.get(); }

    // For add-ins. The setters throw while the selection-changed event is being raised.
    Set<ElementId> getElementIds() const;
    OwnerArr<Pick> getReferences() const;
    void setElementIds(const Set<ElementId>& elements);
    void setReferences(const OwnerArr<Pick>& picks);

    // These rebuild the temporary elements for `context` instead of for the active view.
    void setSelectedWithCtx(ElementId element, const TempElemUpdateContext& context);
    void setSelectedElementsWithCtx(const Arr<ElementId>& elements, const TempElemUpdateContext& context);
    void setSelectedElementsWithCtx(const Set<ElementId>& elements, const TempElemUpdateContext& context);
    void setSelectedPicksWithCtx(const Arr<Pick>& picks, const TempElemUpdateContext& context);
    /// Answers whether `target`, which need not be a scope, changed.
    static bool mergeSelectionsAndUpdateTempElements(Selection* target, const Selection* other,
                                                     SelectionIncrementMode mode, const TempElemUpdateContext& context);
    /// Selects the group of the elements just pasted.
    static Err resetSelectionForPaste(ADocument* document, ElementId view, const GView* gView);

    /// Elements that keep their option bars whatever the picks are.
    const Set<ElementId>& getAlwaysSelected() const { return m_alwaysSelected; }
    void addToAlwaysSelected(ElementId element) { m_alwaysSelected.insert(element); }
    void removeFromAlwaysSelected(ElementId element) { m_alwaysSelected.erase(element); }
    void clearAlwaysSelected() { m_alwaysSelected.clear(); }

    /// Elements that exist for the sake of the selection, such as its grips.
    const Set<ElementId>& getServiceElemIds() const { return m_serviceElemIds; }
    void appendAdditionalServiceIds(const Arr<ElementId>& ids) { m_serviceElemIds.insert(ids.begin(), ids.end()); }
    bool removeFromService(ElementId element) { return m_serviceElemIds.erase(element) != 0; }
    void clearService() { m_serviceElemIds.clear(); }

    /// The selection as it was when the event was last raised.
    const Selection& getPrevSelection() const { return m_prevSelection; }
    Set<ElementId> getPrevSelectedElemIds() const;
    /// Raises the event if it is owed.
    void onIdle() { raiseSelectionChangedIfNeeded(); }

    /// The scope itself, unless more than its picks is to be highlighted.
    Selection* getSelectionToHilite();
    void setSelfDimWholeSel(bool whole);
    void clearAdditionalTransients();
    /// Rebuilds only under the switch `OldUpdateTempElements`; otherwise each change of the selection already has.
    Err updateTempElements(ElementId view, const GView* gView, RestrictTempElemCreation restriction);
    /// Removes the temporary elements.
    Err updateTempElementsForClear();
    /// Rebuilds the temporary elements however long it takes.
    void forceExpensiveUpdate(ElementId view, const GView* gView);
    void pushRestrictExpensiveUpdates(bool high) { m_restrictExpensiveUpdates.push_back(high); }
    void popRestrictExpensiveUpdates();
    ExpensiveUpdatesRestriction getExpensiveUpdatesRestrictionLevel() const;

    void showElementDialogBars();
    void hideElementDialogBars();

    void onDocumentChanged(ADocument* document, const DocumentChangedEventArgs& change);
    void clearModScopeOnException(const ApplicationException& exception);

    /// Says whether the rollback of a transaction group may clear the selection and end the editor. It does not nest.
    void lockAndSetModifyEditorOrModScope(bool mayModify);
    void unLockAndRestoreModifyEditorOrModScope();
    void setModifyEditorOrModScope(bool modify);

private:
    friend class ModScopeObservers;
    friend class ModScopeProjectionUI;
    friend class ModScopeTempElemUpdate;
    friend class ModScopeUtil;
    friend class SuppressUpdateTempElements;

    explicit ModScope(ADocument* document);

    Set<ElementId> getElementIds_() const;
    OwnerArr<Pick> getReferences_() const;
    void setElementIds_(const Set<ElementId>& elements);
    void setReferences_(const OwnerArr<Pick>& picks);
    bool isSelectionChangePermitted_() const;
    void changeWithCtx(const std::function<void()>& change, const TempElemUpdateContext& context);

    void selectionChanged() override;
    void expandSelection();
    void chooseArcDimensioning();
    void refreshAfterClear();

    void oweSelectionChanged();
    bool raiseSelectionChangedIfNeeded();
    void freezeSelectionChangedEvents();
    void unFreezeSelectionChangedEvents();

    Err forceUpdateTempElements(ElementId view, const GView* gView, RestrictTempElemCreation restriction);
    /// Takes what the context leaves out from the document's active view.
    void updateTempElementsImpl(TempElemUpdateContext context);
    void rebuildTempElements(TempElemUpdateContext context);
    void removeUnselectablePicks();
    bool updateExternalDataInstancesGraphics(bool forClear);

    void clearAfterUndo();
    void clearRegenSteps();
    void onElementsDeletion(const Arr<ElementId>& deleted);

    ADocument* const m_document;
    Owner<ModScopeTransients> m_transients;
    Owner<SelectionUIController> m_controller;
    Arr<bool> m_restrictExpensiveUpdates;
    Set<ElementId> m_serviceElemIds;
    Set<ElementId> m_alwaysSelected;
    RestrictTempElemCreation m_tempElemCreation = RestrictTempElemCreation::Default;
    bool m_captureAddedElements = false; ///< Elements added now are service elements.
    unsigned m_freezeCount = 0;
    bool m_savedMayModify = false;
    bool m_modifyEditorOrModScope = true;
    bool m_mayModifyEditorOrModScopeMSc = true;
    bool m_mayModifyLocked = false;
    bool m_selectionWasChanged = false; ///< The event is owed.
    bool m_raisingEvent = false;
    bool m_expandingSelection = false;
    bool m_suppressUpdate = false; ///< A change of the selection rebuilds no temporary elements.
    bool m_inElementsDeletion = false;
    Selection m_prevSelection;
};

} // namespace tlv
