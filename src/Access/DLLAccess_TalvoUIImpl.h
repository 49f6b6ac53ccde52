/*
 * Declares the object through which callers of the DLLAccess_TalvoUI interface reach selection,
 * paste, edit mode, view, displacement and palette operations. One instance is created at
 * namespace scope in the matching source file. The class has no data members, so nothing is
 * remembered in it from one call to the next; lasting state belongs to the documents, editors and
 * managers that the calls are given or look up. Most of the definitions are thin: they find a
 * helper, editor or scope, and forward to it or return a neutral value.
 */
#pragma once

#include "ShellMFC/Access/DLLAccess_TalvoUI.h"

namespace tlv {

/// The library's one access object. Each group of operations is defined in a source file of this folder that is named
/// for the area it leads into.
class DLLAccess_TalvoUIImpl final : public DLLAccess_TalvoUI {
public:
    // SelectionAccess.cpp
    bool isWalkthroughEditing() override;
    // Has no effect when the pointer is null or holds an editor other than a
    // WalkthroughEditEditor.
    void switchWalkthroughTool(const std::shared_ptr<Editor>& pathEditor) override;
    void clearModScopeOnException(ADocument* document, const ApplicationException& exception) override;
    bool canSelectAll(ADocument* document, SelectAllOption option, ElementId view) override;
    bool selectAll(ADocument* document, const Arr<ElementId>& seeds, SelectAllOption option, ElementId view) override;
    int getSelectableElementsWithGivenType(ADocument* document, ElementId type, DBView* view, bool viewSpecific,
                                           Arr<ElementId>* out) override;
    ElementId getSelectionFamIdForEditing(const ADocument* document) override;

    // ScheduleAccess.cpp
    bool testCellAndPromptToEditTypeParameter(const TableView* tableView, SectionType::Enum section, int row,
                                              int column) override;

    // PickAccess.cpp
    void onPickedElementsChanged(const Arr<ElementId>& ids, bool mayWait) override;
    void onAllPickedElementsChanged() override;
    // Null has two meanings for the caller: the editor is not a PickEditor, or whatever the pick
    // editor itself returned was null.
    const Pick* getCurrentCandidate(const Editor* editor) override;
    Err endPasteModeIfApplicable(ADocument* document, ElementId view, GView* gView, bool* ended) override;
    Err endPasteEditModeIfApplicable(ADocument* document, ElementId view, GView* gView, bool* ended) override;

    // DeletionAccess.cpp
    bool deleteElementsAndOrPostWarnings(ADocument* document, bool guardLastOpenView) override;

    // CuttingEnvironmentAccess.cpp
    bool cuttingEnvironmentCanPasteAligned(const CuttingEnvironment* environment, PasteAlignedMode mode) override;
    // Unlike the query above, this one also depends on a document and a view, which go to the
    // helper without being tested for null.
    bool cuttingEnvironmentCanPasteAlignedToView(const CuttingEnvironment* environment, const ADocument* document,
                                                 const DBView* view, PasteAlignedMode mode) override;
    // The result can be null, so test it before starting the editor. The options are taken by
    // value, and a caller that is done with them can move them in.
    std::shared_ptr<Editor> cuttingEnvironmentCreatePasteEditor(CuttingEnvironment* environment, ADocument* document,
                                                                PasteEditorCreationOptions options) override;
    // Err::Failure is also the result when no helper could be created, so it does not prove that a
    // paste was tried.
    Err cuttingEnvironmentPasteAligned(CuttingEnvironment* environment, ADocument* document, Transaction* transaction,
                                       PasteAlignedMode mode, ElementId level, WeakPointer<DBView> view,
                                       const GView* gView, ClipboardType clipboard, bool finish,
                                       const PreservationFlags& preserve) override;

    // EditModeAccess.cpp
    void onEditModeActivateDoc(EditModeMgr* manager, ADocument* document, const ADocument* previous) override;
    void onEditModeDeactivateDoc(EditModeMgr* manager, ADocument* document, const ADocument* next) override;
    // A default CoreId means that there was no helper or no document to ask.
    CoreId getEditModeToolbarId(EditModeMgr* manager, const ADocument* document) override;
    void updateEditModeToolbarAndMenu(EditModeMgr* manager, const ADocument* document) override;

    // CommandAccess.cpp
    bool onElementCommand(CanvasInterface* canvas, const Pick* pick, CoreId command,
                          std::shared_ptr<Editor>* editorOut) override;
    bool onUpdateElementCommand(CanvasInterface* canvas, const Pick* pick, CoreId command, ActionUI* ui) override;
    bool onDocumentCommand(ADocument* document, DBView* view, const GView* gView, CoreId command, CommandMode mode,
                           ActionUI* ui, std::shared_ptr<Editor>* editorOut, bool isActiveCommand,
                           bool allowEditor) override;
    bool onMultiElementCommand(ADocument* document, DBView* view, const GView* gView, CoreId command,
                               const Arr<ElementId>& ids) override;
    bool commandsHaveIdenticalSketchRegistryGroups(CoreId first, CoreId second) override;
    Err getSketchRegistryGroup(CoreId command, CoreId* group) override;
    bool isNonTopLevelSketchOption(CoreId command) override;
    bool depressesGalleryCommandsProperly() override;

    // TransactionAccess.cpp
    std::shared_ptr<Editor> makeFinishTransactionEditor(Transaction& transaction, bool commit,
                                                        EditorResult resultOnCommit,
                                                        EditorResult resultOnRollBack) override;

    // ViewAccess.cpp
    std::shared_ptr<Editor> newViewManipEditor() override;
    std::shared_ptr<Editor> newMouseDrivenViewManipEditor() override;
    // An empty result means that the editor is not a view manipulation editor, which is different
    // from any mode such an editor may report.
    std::optional<DynViewMode> getDynViewMode(const Editor* editor) override;
    std::shared_ptr<Editor> newFirstPersonEditor() override;
    void resetTempDBViewChanges(Canvas* canvas) override;
    void saveTempViewChanges(ADocument* document, DBView* view, bool ownTransaction) override;
    void recenterBoundary(DBView* view) override;
    void launchViewSheetSetDialog(ADocument* document, ElementId& setId, void* parentHwnd) override;

    // DisplacementAccess.cpp
    bool canExecuteDisplacementCommand(ADocument* document, ElementId view) override;
    // Does not repeat the tests for a model view and for whole-element picks, so ask
    // canExecuteDisplacementCommand first. There is no result; a caller can see success from the
    // new selection.
    void executeDisplacementCommand(ADocument* document, ElementId view) override;

    // PropertiesAccess.cpp
    Owner<IPaletteObserver> createPropertiesPaletteObserver(PropertiesPaletteView* view) override;
    // Takes over ownership: the caller has to move the observer in and is left without it.
    void destroyPropertiesPaletteObserver(Owner<IPaletteObserver> observer) override;
    // Read the available member first. The other two say something about the parameter just when a
    // provider was found.
    ProviderToggleState getParametersProviderToggleState(const AString& providerId, ElementId parameter) override;
    // Expects an available provider, an enabled parameter and an integer value. If one of them is
    // missing, it logs a warning and writes nothing.
    void parametersProviderOnToggle(const AString& providerId, ElementId parameter) override;
};

} // namespace tlv
