#pragma once

#include "Bedrock/Core/Err.h"
#include "Bedrock/Core/ScopedValue.h"
#include "Bedrock/Events/Signal.h"
#include "ShapeKit/Plane.h"
#include "ShellMFC/Editing/Editor.h"
#include "SnagLib/GPicker.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/Editors/Pick/PickComparator.h"
#include "TalvoUI/Editors/Pick/SelectionChange.h"

namespace tlv {

class ADumpContext;
class Cand;
class Candidates;
class GenericCandidate;
class ListenDimHpr;
class PickClassifier;
class PickFilter;
class CutEdgeDimPickEditorHelper;
class ImportInstanceQueryEditor;
class PlaceEditor;

/// A key that only `Class` can make: an operation that takes one is for that class alone.
template <class Class>
class FriendOf {
    friend Class;
    FriendOf() = default;
};

/// Gets the commands that a pick editor's own hooks leave unhandled.
class CommandPickEditorHelper {
public:
    virtual ~CommandPickEditorHelper() = default;
    virtual bool onCommand(CoreId command, EditorResult* result) = 0;
    virtual bool onUpdateCommand(CoreId command, ActionUI* ui) = 0;
};

/// The base of the tools that pick things in a view.
///
/// Every event passes through the picking machinery before it reaches the tool's own `on...` hook: the candidates under
/// the cursor are listed and the current one is pre-highlighted, Tab walks through them, a click changes the selection,
/// a press on a control runs its command, and a drag starts a child editor.
///
/// The candidates and the pre-highlight are one for the whole process, and belong to the pick editor that is active.
class PickEditor : public Editor {
public:
    ~PickEditor() override;

    /// What the running edit mode lets a tool pick; null when anything may be.
    static const PickFilter* getDefaultPickFilterForCurrentADocState(const ADocument* document);
    static SelectionIncrementMode detectSelectionIncrementMode(const MouseEvent* event);

    /// Drops the candidates on these elements. A `mayWait` change is passed over while a click is being applied.
    static void onElementsChanged(const Arr<ElementId>& ids, bool mayWait);
    static void onAllElementsChanged();

    void getStatusPrompt(AString* prompt) override;
    void getTooltipIndependentOfStatusPrompt(TooltipDef* tooltip) override;
    void processCommand(CoreId command, bool* handled, EditorResult* result) override;
    bool processUpdateCommand(CoreId command, ActionUI* ui) override;
    EditorResult processMouseMove(MouseEvent* event) override;
    EditorResult processLButtonDown(MouseEvent* event) override;
    EditorResult processLButtonUp(MouseEvent* event) override;
    EditorResult processLButtonDblClk(MouseEvent* event) override;
    EditorResult processRButtonDown(MouseEvent* event) override;
    EditorResult processRButtonUp(MouseEvent* event) override;
    EditorResult processChildFinished(EditorResult childResult) override;
    EditorResult processChar(unsigned character, MouseEvent* event, bool* handled) override;
    EditorResult processMetaKey(unsigned key, bool down, MouseEvent* event) override;
    EditorResult processMouseLeave() override;
    void processAbortEditor() override;
    Selection* getSelectionToHilite(bool) override { return m_selectionPtr; }
    Selection* getSelectionToPreHilite() override;
    void endPasteModeIfApplicable() const override;

    // Hooks.
    virtual void dump(ADumpContext& context) const;
    virtual bool pickEditorShouldEndPasteOnSelChange() const;
    /// Follows each click that changed the selection, and each selection window.
    virtual void onSelectionChanged(SelectionChange, const Pick* /*firstPick*/) {}
    /// The cursor has left the place of the press with the button down. `pickForDrag` holds the selected pick that was
    /// pressed, if any. By default a selection window starts, when those are allowed.
    virtual void onDrag(MouseEvent* event, const XYZ& pressPoint, const XYZ& pressDirection, Owner<Pick>* pickForDrag);
    /// Tab has made another candidate current.
    virtual EditorResult onTab(MouseEvent* event, const XYZ& viewDirection);
    /// Lets a tool add candidates of its own to those that the picker found.
    virtual EditorResult addGenericCandidates(const XYZ& /*point*/, const XYZ& /*direction*/,
                                              OwnerArr<GenericCandidate>* /*candidates*/)
    {
        return EditorResult::Continue;
    }
    /// Asked once for each candidate that Tab leaves, for those that are to follow it.
    virtual EditorResult addGenericCandidatesAfterCurrent(const XYZ& /*point*/, const XYZ& /*direction*/,
                                                          OwnerArr<GenericCandidate>* /*out*/)
    {
        return EditorResult::Continue;
    }
    /// The command of a control that no handler serves. By default the drag commands yield their editors.
    virtual bool onControlCommand(MouseEvent* event, const Pick* pick, const XYZ& point, CoreId command,
                                  std::shared_ptr<Editor>* newEditor, Err* err);
    virtual void updateDialogBarsAfterPaste() const {}
    /// The event is null when the candidates are rebuilt where the cursor last was.
    virtual void preUpdateCandidates(const MouseEvent*) {}

    // The candidates. What these answer is valid until the next event or change of the model.
    /// Null for a control, and for a candidate of several picks.
    const Pick* getCurrentCandidate() const;
    Owner<Pick> getCurrentCandidateCopy() const;
    /// Null for a control.
    const GenericCandidate* getCurrentGenericCandidate() const;
    bool currentCandidateIsControl() const;
    void getCandidates(Arr<const Pick*>* out, bool skipControls) const;
    void getAllGenericCandidates(Arr<const GenericCandidate*>* out) const;
    ScopedValue<bool> freezeCandidatesUpdateScope(bool frozen) const;
    void makeSelectionFromCurrentCandidate(Selection* out) const;
    void clearCandidates(FriendOf<ImportInstanceQueryEditor>);
    EditorResult updateCandidates(FriendOf<PlaceEditor>, MouseEvent* event) { return updateCandidates(event); }

    // What is picked.
    GTarget getTarget() const { return m_target; }
    GTarget getTarget(FriendOf<CutEdgeDimPickEditorHelper>, GTarget& a, GTarget& b, GTarget& c, GTarget& d) const
    {
        return getTarget(a, b, c, d);
    }
    void setTarget(FriendOf<CutEdgeDimPickEditorHelper>, GTarget a, GTarget b, GTarget c, GTarget d)
    {
        setTarget(a, b, c, d);
    }
    SelectFaceInteriors::Enum getPickFaceInterior() const { return m_pickFaceInterior; }
    void setPickFaceInterior(SelectFaceInteriors::Enum mode) { m_pickFaceInterior = mode; }
    bool getAllowDisplacedElements() const { return m_allowDisplacedElements; }
    void setAllowDisplacedElements(bool allow) { m_allowDisplacedElements = allow; }
    bool getAllowCompletePickingInTlxLinks() const { return m_allowCompletePickingInTlxLinks; }
    void setAllowCompletePickingInTlxLinks(bool allow) { m_allowCompletePickingInTlxLinks = allow; }
    /// Tells `picker` whether faces are picked inside, as this editor's mode and the user's options say.
    void applyFaceInteriorMode(GPicker& picker) const;

    // In which order.
    PickComparator* getPickComparator() { return &m_comparator; }
    const PickComparator* getPickComparator() const { return &m_comparator; }
    const PickClassifier* getPickClassifier() const { return m_pickClassifier; }
    void setPickClassifier(const PickClassifier* classifier) { m_pickClassifier = classifier; }
    bool getPreferChainSelection() const { return m_preferChainSelection; }
    void setPreferChainSelection(bool prefer) { m_preferChainSelection = prefer; }
    void setPreferEdges(bool prefer) { m_comparator.preferEdges = prefer; }
    void setPreferEndPoints(bool prefer) { m_comparator.preferEndPoints = prefer; }
    void setPreferGPoints(bool prefer) { m_comparator.preferGPoints = prefer; }
    void setPreferVisibleRefs(bool prefer) { m_comparator.preferVisibleRefs = prefer; }
    void setShouldTuckElemPick(bool tuck) { m_comparator.shouldTuckElemPick = tuck; }
    void setIgnoreHighPriority(bool ignore) { m_comparator.ignoreHighPriority = ignore; }

    // The selection.
    Selection* getSelectionPtr() const { return m_selectionPtr; }
    /// The selection that clicks change, which must outlive the editor's run; null for a tool that selects nothing.
    void setSelectionPtr(Selection* selection, SelectionMode mode);
    SelectionIncrementMode getSelectionIncrementMode() const { return m_selectionIncrementMode; }
    bool getSelectRectangular() const { return m_selectRectangular; }
    void setSelectRectangular(bool allow) { m_selectRectangular = allow; }
    void setStoreSelectionHistory(bool store) { m_storeSelectionHistory = store; }

    // The gesture.
    const XYZ& getCurrentPoint() const { return m_cursor.origin; }
    const XYZ& getViewDirection() const { return m_cursor.direction; }
    /// Whether the cursor has gone past the drag threshold since the press.
    bool isMouseMoved() const { return m_mouseMoved; }
    /// Milliseconds of a steady clock, at the last left press.
    std::uint32_t getStartSelectionTime() const { return m_startSelectionTime; }
    /// Acts as if the button had been pressed there.
    void setLastLBtnDownPos(const XYZ& point, const XYZ& direction);

    // Helpers.
    ListenDimHpr* getListenDimHpr() const { return m_listenDimHpr.get(); }
    void setListenDimHpr(Owner<ListenDimHpr> helper);
    CommandPickEditorHelper* getCommandPickEditorHelper() const { return m_commandHelper; }
    void setCommandPickEditorHelper(CommandPickEditorHelper* helper) { m_commandHelper = helper; }

    /// Whether a control's command runs in a transaction. `command` becomes the id that names it.
    bool commandIsTransaction(CoreId* command) const;

protected:
    /// The filter, if any, must outlive the editor's run.
    explicit PickEditor(PickFilter* filter = nullptr);

    /// What is looked for, the most wanted first.
    void setTarget(GTarget a, GTarget b = GTarget::None, GTarget c = GTarget::None, GTarget d = GTarget::None);
    GTarget getTarget(GTarget& a, GTarget& b, GTarget& c, GTarget& d) const;

    /// Controls are pre-highlighted either way.
    void setPreHiliteEnabled(bool enabled) { m_preHiliteEnabled = enabled; }
    /// For a tool whose targets depend on something that a replay does not see.
    void disableCandidateJournaling() { m_journalsCandidates = false; }
    void setSelectOnRightClick(bool select) { m_selectOnRightClick = select; }
    void setKeepCandidatesWhilePressed(bool keep) { m_keepCandidatesWhilePressed = keep; }

    /// What a command applies to: the candidate under the cursor, or the only selected pick. When the candidate belongs
    /// to the selected pick without being on its element, as a grip does, `selectedPick` receives that pick.
    const Pick* getCommandPick(const Pick** selectedPick = nullptr) const;
    const Pick* getContextMenuPick() const;

    enum class Routed { NotHandled, Done, ToChild, Killed };
    /// Runs a command on the element of `pick`. An editor that it yields becomes this one's child.
    Routed routeElementCommand(const Pick& pick, CoreId command);

    /// For an `onDrag` that moves elements: selects what was pressed, if the press itself has not.
    EditorResult updateSelectionForDrag(MouseEvent* event);
    /// Runs `child` in a transaction named by `command`, which is rolled back if the child is cancelled.
    void linkSubEditorInTransaction(std::shared_ptr<Editor> child, CoreId command);

    void hilitingRedrawRequest();
    void invalidateMousePosition();

private:
    enum class ClickType { Press, DoubleClick };
    enum class OnOff { Off, On };
    struct Click;
    struct PasteEnd;

    /// Runs `call` and answers whether this editor still exists. If not, nothing of it may be touched.
    bool survives(const std::function<void()>& call);

    // PickEditorCandidates.cpp
    EditorResult updateCandidates(MouseEvent* event);
    EditorResult rebuildCandidates(MouseEvent* event);
    void rebuildAlternateCandidates(GTarget target);
    EditorResult getPicksAtMousePosition(GTarget target);
    EditorResult createCandidatesFromGPicker(GPicker& picker);
    void addCandidatesOf(const GPicker& picker, Candidates& list) const;
    Owner<Cand> createCandidateFromPickAndGPick(const GPick& gpick, const Pick& pick) const;
    void preHiliteCandidate(const GenericCandidate* candidate, OnOff onOff);
    void rememberMouse(const MouseEvent& event);

    // PickEditorExternalData.cpp
    void updateExternalCandidates(const MouseEvent& event);
    void preHiliteExternalCandidate(const Pick& pick, OnOff onOff);

    // PickEditorSelection.cpp
    EditorResult updateSelection(MouseEvent* event);
    Click describeClick(const MouseEvent& event) const;
    SelectionIncrementMode chooseIncrementMode(const MouseEvent& event) const;
    SelectionChange decideChange(const Click& click) const;
    SelectionChange changeByIncrementMode() const;
    PasteEnd endPasteOnClick();
    void mergeIncrement(SelectionIncrementMode mode);
    void mergeIncrementAndJournal();
    EditorResult announceChange(SelectionChange change, const std::optional<Pick>& firstPick);
    void pushCurrentSelectionToHistory() const;
    EditorResult finishClick(MouseEvent* event, EditorResult (Editor::*hook)(MouseEvent*));

    // PickEditorOldJournal.cpp
    EditorResult updateSelectionInOldJournal(MouseEvent* event);

    // PickEditorDrag.cpp
    void beginPress(const MouseEvent& event);
    /// False when the editor did not survive.
    bool startDragIfDue(MouseEvent* event);
    void updatePickForDrag();

    // PickEditorControls.cpp
    bool doControlHandling(ClickType type, MouseEvent* event, EditorResult* result);
    Routed offerControlCommand(MouseEvent* event, const Cand& control, CoreId command);
    void adoptChild(std::shared_ptr<Editor> child, CoreId undoName);
    bool startTransaction(CoreId command);
    EditorResult endChildTransaction(bool commit);

    // PickEditorKeys.cpp
    using ListenerCall = std::function<bool(std::shared_ptr<Editor>* child, EditorResult* result)>;
    /// Empty when there is no listener, or it passes.
    std::optional<EditorResult> offerToListenDimHpr(const ListenerCall& call);
    EditorResult cycleCandidates(MouseEvent* event);
    void processSnapForJournaling() const;
    void forgetGesture();

    // PickEditorPrompt.cpp
    AString evaluateStatusPrompt(bool forTooltip) const;

    PickFilter* m_pickFilter;
    PickComparator m_comparator;
    const PickClassifier* m_pickClassifier = nullptr;
    GTarget m_target = GTarget::None;
    SelectFaceInteriors::Enum m_pickFaceInterior = SelectFaceInteriors::AsOptionsSay;
    bool m_preHiliteEnabled = true;
    bool m_journalsCandidates = true;
    bool m_keepCandidatesWhilePressed = false;
    bool m_preferChainSelection = false;
    bool m_allowDisplacedElements = false;
    bool m_allowCompletePickingInTlxLinks = false;

    Selection* m_selectionPtr = nullptr;
    SelectionMode m_selectionMode = SelectionMode::ByModifierKeys;
    Selection m_selectionIncrement;
    SelectionIncrementMode m_selectionIncrementMode = SelectionIncrementMode::Replace;
    bool m_selectOnRightClick = false;
    bool m_selectRectangular = false;
    bool m_storeSelectionHistory = false;

    Ray m_lastMouse{{}, {}};       ///< Of the last move or press.
    Ray m_cursor{{}, {}};          ///< Where the candidates were looked for.
    Ray m_lastLBtnDownPos{{}, {}}; ///< Of the pending press.
    Trf m_lastViewTransform;
    int m_lastMouseX = 0;
    int m_lastMouseY = 0;
    std::uint32_t m_startSelectionTime = 0;
    bool m_mousePositionValid = false;
    bool m_currentPointValid = false;
    bool m_buttonDownPending = false;
    bool m_mouseMoved = false;
    bool m_controlTookPress = false;
    Owner<Pick> m_pickForDrag;
    std::optional<Pick> m_lastSelectedPick; ///< For old journals, in which the press selected.

    Owner<ListenDimHpr> m_listenDimHpr;
    CommandPickEditorHelper* m_commandHelper = nullptr;
    Connection m_viewRefreshObserver;

    Transaction m_transaction;
    CoreId m_transactionCommandId; ///< Valid while a child editor runs in the transaction.
};

} // namespace tlv
