#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/Err.h"
#include "Bedrock/Resources/CoreId.h"

#include <memory>
#include <optional>

namespace tlv {

class ActionUI;
class ADocument;
class ApplicationException;
class Canvas;

class AString;
class CanvasInterface;
class CuttingEnvironment;
class DBView;
class EditModeMgr;
class Editor;
class GView;
class IPaletteObserver;
class Pick;
enum class DynViewMode : int;
enum class SelectAllOption : int;

class PropertiesPaletteView;
class TableView;
class Transaction;
struct PasteEditorCreationOptions;
struct PreservationFlags;
enum class ClipboardType : int;
enum class PasteAlignedMode : int;
template <class>
class WeakPointer;
enum class EditorResult : int;

namespace SectionType {
enum Enum : int;
}

/// Whether a command is to be run, or only its menu item brought up to date.
enum class CommandMode { Update = -1, Execute = 0 };

struct ProviderToggleState {
    bool available = false; ///< The provider is exposed.
    bool enabled = false;
    bool on = false;
};

/// The way from the layers below into the user-interface library, which they cannot link to.
class DLLAccess_TalvoUI {
public:
    /// Null while the library is not loaded.
    static DLLAccess_TalvoUI* getInstance();

    DLLAccess_TalvoUI(const DLLAccess_TalvoUI&) = delete;
    DLLAccess_TalvoUI& operator=(const DLLAccess_TalvoUI&) = delete;

    // Commands. Each answers whether the command was handled, as a disabled or failed one is; false means that the
    // caller may try another route. An editor that a handler yields is left in `editorOut` for the caller to run.
    virtual bool onElementCommand(CanvasInterface* canvas, const Pick* pick, CoreId command,
                                  std::shared_ptr<Editor>* editorOut) = 0;
    virtual bool onUpdateElementCommand(CanvasInterface* canvas, const Pick* pick, CoreId command, ActionUI* ui) = 0;
    virtual bool onDocumentCommand(ADocument* document, DBView* view, const GView* gView, CoreId command,
                                   CommandMode mode, ActionUI* ui, std::shared_ptr<Editor>* editorOut,
                                   bool isActiveCommand, bool allowEditor) = 0;
    /// Runs the command on each element, all or nothing, as one undo step.
    virtual bool onMultiElementCommand(ADocument* document, DBView* view, const GView* gView, CoreId command,
                                       const Arr<ElementId>& ids) = 0;

    // Walkthroughs.
    /// Whether the camera or a key point of a walkthrough is being dragged.
    virtual bool isWalkthroughEditing() = 0;
    /// Gives the path editor the tool that `WalkthroughPath::getRepresentationFlag` names, ending the one it had.
    virtual void switchWalkthroughTool(const std::shared_ptr<Editor>& pathEditor) = 0;

    // Selection.
    virtual void clearModScopeOnException(ADocument* document, const ApplicationException& exception) = 0;
    virtual bool canSelectAll(ADocument* document, SelectAllOption option, ElementId view) = 0;
    /// Selects all that is of the same kind as one of the seeds, and answers whether the selection changed.
    virtual bool selectAll(ADocument* document, const Arr<ElementId>& seeds, SelectAllOption option,
                           ElementId view) = 0;
    virtual int getSelectableElementsWithGivenType(ADocument* document, ElementId type, DBView* view, bool viewSpecific,
                                                   Arr<ElementId>* out) = 0;
    /// The family of which all selected elements are instances or symbols; else the invalid id.
    virtual ElementId getSelectionFamIdForEditing(const ADocument* document) = 0;

    // Picking.
    /// Drops the pick candidates on these elements. A change that `mayWait` is passed over during a click.
    virtual void onPickedElementsChanged(const Arr<ElementId>& ids, bool mayWait) = 0;
    virtual void onAllPickedElementsChanged() = 0;
    /// What is under the cursor of a pick editor; null for any other editor.
    virtual const Pick* getCurrentCandidate(const Editor* editor) = 0;
    /// These end a paste that has been placed, and one that is being edited.
    virtual Err endPasteModeIfApplicable(ADocument* document, ElementId view, GView* gView, bool* ended) = 0;
    virtual Err endPasteEditModeIfApplicable(ADocument* document, ElementId view, GView* gView, bool* ended) = 0;

    // Pasting, as by `CuttingEnvironmentUI`. For contents that have no helper, each warns and refuses.
    virtual bool cuttingEnvironmentCanPasteAligned(const CuttingEnvironment* environment, PasteAlignedMode mode) = 0;
    virtual bool cuttingEnvironmentCanPasteAlignedToView(const CuttingEnvironment* environment,
                                                         const ADocument* document, const DBView* view,
                                                         PasteAlignedMode mode) = 0;
    virtual std::shared_ptr<Editor> cuttingEnvironmentCreatePasteEditor(CuttingEnvironment* environment,
                                                                        ADocument* document,
                                                                        PasteEditorCreationOptions options) = 0;
    virtual Err cuttingEnvironmentPasteAligned(CuttingEnvironment* environment, ADocument* document,
                                               Transaction* transaction, PasteAlignedMode mode, ElementId level,
                                               WeakPointer<DBView> view, const GView* gView, ClipboardType clipboard,
                                               bool finish, const PreservationFlags& preserve) = 0;

    // Edit modes.
    virtual void onEditModeActivateDoc(EditModeMgr* manager, ADocument* document, const ADocument* previous) = 0;
    virtual void onEditModeDeactivateDoc(EditModeMgr* manager, ADocument* document, const ADocument* next) = 0;
    /// Zero for a mode without a toolbar; invalid for no mode.
    virtual CoreId getEditModeToolbarId(EditModeMgr* manager, const ADocument* document) = 0;
    virtual void updateEditModeToolbarAndMenu(EditModeMgr* manager, const ADocument* document) = 0;

    // Schedules.
    virtual bool testCellAndPromptToEditTypeParameter(const TableView* tableView, SectionType::Enum section, int row,
                                                      int column) = 0;

    // The properties palette, and the buttons that stand for an on/off parameter of an exposed provider.
    virtual Owner<IPaletteObserver> createPropertiesPaletteObserver(PropertiesPaletteView* view) = 0;
    virtual void destroyPropertiesPaletteObserver(Owner<IPaletteObserver> observer) = 0;
    virtual ProviderToggleState getParametersProviderToggleState(const AString& providerId, ElementId parameter) = 0;
    virtual void parametersProviderOnToggle(const AString& providerId, ElementId parameter) = 0;

    /// Deletes the selection as the user's Delete does. True only when a deletion was committed.
    virtual bool deleteElementsAndOrPostWarnings(ADocument* document, bool guardLastOpenView) = 0;

    /// An editor that commits or rolls back `transaction` when it is loaded, and ends with the result for what
    /// happened.
    virtual std::shared_ptr<Editor> makeFinishTransactionEditor(Transaction& transaction, bool commit,
                                                                EditorResult resultOnCommit,
                                                                EditorResult resultOnRollBack) = 0;

    // Sketch galleries.
    virtual bool commandsHaveIdenticalSketchRegistryGroups(CoreId first, CoreId second) = 0;
    virtual Err getSketchRegistryGroup(CoreId command, CoreId* group) = 0;
    virtual bool isNonTopLevelSketchOption(CoreId command) = 0;
    /// False only for the old journals that expect a gallery's own button to show as pressed.
    virtual bool depressesGalleryCommandsProperly() = 0;

    // View navigation.
    virtual std::shared_ptr<Editor> newViewManipEditor() = 0;
    virtual std::shared_ptr<Editor> newMouseDrivenViewManipEditor() = 0;
    /// Empty for any editor but the dynamic view tool.
    virtual std::optional<DynViewMode> getDynViewMode(const Editor* editor) = 0;
    virtual std::shared_ptr<Editor> newFirstPersonEditor() = 0;
    virtual void resetTempDBViewChanges(Canvas* canvas) = 0;
    virtual void saveTempViewChanges(ADocument* document, DBView* view, bool ownTransaction) = 0;
    virtual void recenterBoundary(DBView* view) = 0;

    // Exploded views.
    /// Whether the selection can become a new displacement set of the view.
    virtual bool canExecuteDisplacementCommand(ADocument* document, ElementId view) = 0;
    /// Makes the selection a new displacement set of the view, and selects the set.
    virtual void executeDisplacementCommand(ADocument* document, ElementId view) = 0;

    /// The dialog of the document's view/sheet sets, starting with `setId` current; the caller holds a transaction
    /// open for what it changes.
    virtual void launchViewSheetSetDialog(ADocument* document, ElementId& setId, void* parentHwnd) = 0;

protected:
    /// The object being built becomes the instance.
    DLLAccess_TalvoUI();
    virtual ~DLLAccess_TalvoUI();
};

} // namespace tlv
