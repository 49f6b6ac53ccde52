/*
 * Does the user interface work around entering, leaving and activating an edit mode. Two observers
 * turn the start and end events into calls on the helper created for the event's manager. The
 * public methods check their pointers and forward to virtual methods of the same name with a
 * trailing underscore, which the modes override. The default start and end work as a pair through
 * the manager's EditModeCmds: the start saves the last command there, and the end brings that
 * command back to the top of the history.
 */
#include "EditModeMgrUI.h"

#include "Bedrock/Api/PublicEntry.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "ShellMFC/Editing/CommandHistory.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/EditModeEvents.h"
#include "TalvoDB/Selection/SelectionHistory.h"

namespace tlv {
namespace {

// Registers the plain class for the base manager type, as the default of the family for modes that
// register no helper of their own.
const HelperFactory<EditModeMgrUI, EditModeMgr> defaultEditModeMgrUIFactory;

// An event whose manager has no helper, or which carries no document, is dropped here, so
// onStartEditing gets no null document by this path.
const Connection startEditingObserver = observe<const OnStartEditingEvent>([](const OnStartEditingEvent& event) {
    if (const auto helper = EditModeMgrUI::createHelper(&event.manager); helper && event.getDocument())
        helper->onStartEditing(event.getDocument(), event.restartAction);
});

const Connection endEditingObserver =
    observe<const OnEndOrCancelEditingEvent>([](const OnEndOrCancelEditingEvent& event) {
        if (const auto helper = EditModeMgrUI::createHelper(&event.manager); helper && event.getDocument())
            helper->onEndOrCancelEditing(event.getDocument(), event.edited, event.mode);
    });

/// The palette may have the keyboard, and is about to show something else.
void returnFocusToView(const ADocument* document)
{
    // The focus moves only if the active canvas shows this document. Otherwise a mode that starts
    // or ends in one document would take the keyboard from the view of another.
    CanvasInterface* canvas = CanvasInterface::getActiveCanvasInterface();
    if (canvas && canvas->getADocument() == document)
        canvas->setFocus();
}

} // namespace

ADocument* EditModeMgrUI::getADocument() const
{
    return subject() ? subject()->getDocument() : nullptr;
}

void EditModeMgrUI::onStartEditing(ADocument* document, int restartAction)
{
    PublicEntry().notNull(document, "ADoc");
    onStartEditing_(document, restartAction);
}

void EditModeMgrUI::onStartEditing_(ADocument* document, int restartAction)
{
    // Goes on to the bars through the public reconcileDBars, so a mode that overrides
    // reconcileDBars_ has its own bars brought up here without overriding the start as well.
    document->updateAllViews(ViewUpdate::Everything);
    returnFocusToView(document);
    document->updateToolbarAndMenu();
    reconcileDBars(document);
    // The command to give back is the one before the mode, and the restart action may run at once.
    if (EditModeMgr* manager = getEditModeMgr())
        manager->getEditModeCmdsForWrite().saveCommand(getCommandHistory().getLastCommand());
    // The action is handed over as a negative id: a restartAction of 5 becomes CoreId(-5). The
    // value noRestartAction stands for none and is filtered out first.
    if (restartAction != EditModeMgr::noRestartAction)
        ManageEditing::instance().setDocRestartActionPrivileged(document, CoreId(-restartAction));
    if (SelectionHistory* history = document->findService<SelectionHistory>())
        history->clearHistory();
}

void EditModeMgrUI::onEndOrCancelEditing(ADocument* document, ElementId edited, EndOrCancelEditMode mode)
{
    // The null check sits in the public method, so the overrides in the modes can use the document
    // without repeating it.
    PublicEntry().notNull(document, "ADoc");
    onEndOrCancelEditing_(document, edited, mode);
}

void EditModeMgrUI::onEndOrCancelEditing_(ADocument* document, ElementId, EndOrCancelEditMode mode)
{
    // The views are redrawn even if the helper has no manager. The steps after that need one.
    document->updateAllViews(ViewUpdate::Everything);
    EditModeMgr* manager = getEditModeMgr();
    if (!manager)
        return;

    EditModeCmds& commands = manager->getEditModeCmdsForWrite();
    // The saved command may be invalid, and then the history keeps its order. It is used before
    // removeLastCommand changes the list it was read from.
    if (commands.getCommand().isValid())
        getCommandHistory().bringCommandToTop(commands.getCommand());
    if (mode == EndOrCancelEditMode::End)
        commands.removeLastCommand();
    returnFocusToView(document);
    // While the manager still reports editing after this end, the toolbar and menu stay as they
    // are.
    if (!manager->isEditing())
        document->updateToolbarAndMenu();
}

void EditModeMgrUI::onActivateDoc(ADocument* document, const ADocument* previous)
{
    PublicEntry().notNull(document, "ThisDoc");
    onActivateDoc_(document, previous);
}

void EditModeMgrUI::onActivateDoc_(ADocument* document, const ADocument*)
{
    // The default updateToolbarAndMenu_ is empty, so activating a document has an effect only for
    // modes that override it.
    updateToolbarAndMenu(document);
}

void EditModeMgrUI::updateToolbarAndMenu(const ADocument* document)
{
    PublicEntry().notNull(document, "ADoc");
    updateToolbarAndMenu_(document);
}

void EditModeMgrUI::refreshUI(const ADocument* document)
{
    PublicEntry().notNull(document, "ADoc");
    refreshUI_(document);
}

CoreId EditModeMgrUI::getToolbarId(const ADocument* document) const
{
    PublicEntry().notNull(document, "ADoc");
    return getToolbarId_(document);
}

void EditModeMgrUI::reconcileDBars(ADocument* document)
{
    PublicEntry().notNull(document, "ADoc");
    reconcileDBars_(document);
}

void EditModeMgrUI::reconcileAllDBars(ADocument* document)
{
    PublicEntry().notNull(document, "ADoc");
    // A helper is created just for managers that are editing. The bars of idle modes are left
    // alone, and a manager without a helper is skipped.
    for (EditModeMgr* manager : EditModeMgr::collectAll(document)) {
        if (const auto helper = manager->isEditing() ? createHelper(manager) : nullptr)
            helper->reconcileDBars(document);
    }
}

const PickFilter* EditModeMgrUI::getActivePickFilter(const ADocument* document)
{
    // The manager stays null unless inEditMode fills it in. The helper is gone once this returns,
    // so a filter must not be a member of it; the modes hand out function-local statics instead.
    const EditModeMgr* manager = nullptr;
    EditModeMgr::inEditMode(document, &manager);
    const auto helper = createHelper(manager);
    return helper ? helper->getPickFilter() : nullptr;
}

void EditModeMgrUI::initGStyleOverrider(const ADocument* document, GMultiStyleOverrider* overrider) const
{
    PublicEntry().notNull(document, "ADoc").notNull(overrider, "pOverrider");
    initGStyleOverrider_(document, overrider);
}

bool EditModeMgrUI::faintWhileEditing_(const Element* element) const
{
    // Without a subject nothing is drawn faint. Otherwise the manager decides, by whether the
    // element lies outside its mode.
    return subject() && subject()->isOutOfModeElement(element);
}

} // namespace tlv
