/*
 * Holds the commands for the status bar trays, two button states and two display toggles. The tray
 * handler is one class set up twice, with the tray and its display option as arguments. The update
 * buttons share a base without an editor and differ in when they are enabled. The toggles read
 * their present setting through their own check mark test and store the opposite.
 */
#include "Bedrock/Product/ManageProduct.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Application/DisplayOptions.h"
#include "ShellMFC/Application/WorksetAndDesignOptionOnStatusBar.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ModScope/SelectionUIOptions.h"

namespace tlv {
namespace {

namespace Trays = WorksetAndDesignOptionOnStatusBar;

/// Shows or hides a tray of the status bar, as long as the status bar itself is shown.
class StatusBarTrayHandler final : public ACommandHandler {
public:
    // The tray and its option functions come in as arguments, so another tray needs another
    // registration and not another class.
    StatusBarTrayHandler(Trays::Tray tray, bool (*isShown)(), void (*setShown)(bool))
        : m_tray(tray), m_isShown(isShown), m_setShown(setShown)
    {
    }

    Ws will() const override { return W_Execute | W_ReturnChecked; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Expected<bool> isEnabled(const ACommandContext&) const override
    {
        // Hiding the controls wins over a visible status bar: both conditions must allow the
        // command.
        return !Trays::needHideControls() && Trays::isStatusBarShown();
    }

    bool isChecked(const ACommandContext&) const override
    {
        // The tray's own visibility is not enough; with the status bar hidden the mark is off even
        // if the tray counts as visible.
        return Trays::isTrayVisible(m_tray) && Trays::isStatusBarShown();
    }

    Err execute(const ACommandContext&) const override
    {
        // A tray that does not exist leaves nothing to switch, which counts as success, and the
        // stored option stays as it was.
        if (!Trays::hasTray(m_tray))
            return Err::Success;
        // The new setting is the opposite of what is on screen: a visible tray stores false, a
        // hidden one true. The refresh has to follow, since it comes after the option has changed.
        m_setShown(!Trays::isTrayVisible(m_tray));
        Trays::refreshTrays();
        return Err::Success;
    }

private:
    Trays::Tray m_tray;
    bool (*m_isShown)();
    void (*m_setShown)(bool);
};

/// Tells the user interface whether a tool that this program lacks could run; it starts nothing.
class UpdateButtonHandler : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_ReturnEditor; }
    Rs request() const override { return R_UndoTransaction; }
    // The handler announces an editor but returns none; what matters is the enabled state that the
    // derived classes supply.
    std::shared_ptr<Editor> getEditor(const ACommandContext&) const override { return nullptr; }
};

class UpdateButtonRebarHandler final : public UpdateButtonHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // The discipline is tested first, so the document is not asked when structural tools are
        // off.
        return ManageProductDisciplines::structuralEnabled() &&
               context.getADocument()->enableCreateModelElemByEditModeCheck(true);
    }

    RejectedViewRules getRejectedViewRules(const ACommandContext&) const override
    {
        // The button is limited to these four view types; other types are rejected.
        return RejectedViewRules::allowOnly({ViewType::Plan, ViewType::Elevation, ViewType::Section, ViewType::ThreeD});
    }
};

class UpdateButtonFootingDDHandler final : public UpdateButtonHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        // Both must hold: the edit mode permits creating model elements, and the document does not
        // belong to a family.
        return document.enableCreateModelElemByEditModeCheck(true) && !document.isFamilyOwned();
    }
};

class ToggleActivateControlsHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView | N_GView; }
    Ws will() const override { return W_Execute | W_ReturnChecked; }
    Rs request() const override { return R_UpdateTempElements; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    bool isChecked(const ACommandContext&) const override
    {
        // The options may be null, in which case the mark is simply off.
        const SelectionUIOptions* options = SelectionUIOptions::getSelectionUIOptions();
        return options && options->getActivateControlsAndDimensionsOnMultiSelect();
    }

    Err execute(const ACommandContext& context) const override
    {
        SelectionUIOptions* options = SelectionUIOptions::getSelectionUIOptions();
        CanvasInterface* canvas = CanvasInterface::getActiveCanvasInterface();
        // Checked before the setting is changed, so a missing canvas does not leave a new setting
        // without its redraw.
        if (!options || !canvas)
            return Err::Failure;
        options->setActivateControlsAndDimensionsOnMultiSelect(!isChecked(context));
        // The redraw follows the change so that the canvas can draw the controls with the new
        // setting.
        canvas->refresh();
        return Err::Success;
    }
};

class ToggleShowMakeElementEditableControlsHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute | W_ReturnChecked; }
    bool isChecked(const ACommandContext&) const override
    {
        return DisplayOptions::getShowMakeElementEditableControls();
    }

    Err execute(const ACommandContext& context) const override
    {
        DisplayOptions::setShowMakeElementEditableControls(!isChecked(context));
        return Err::Success;
    }
};

// Ties each tray id to the getter and setter of the same option; the three must be kept matching,
// or one command would switch the other tray's option.
struct StatusBarTrays {
    RegisteredHandler<StatusBarTrayHandler> worksets{Cmd::StatusBarWorksets, Trays::Tray::Workset,
                                                     &DisplayOptions::getShowWorksetOnStatusBar,
                                                     &DisplayOptions::setShowWorksetOnStatusBar};
    RegisteredHandler<StatusBarTrayHandler> designOptions{Cmd::StatusBarDesignOptions, Trays::Tray::DesignOptions,
                                                          &DisplayOptions::getShowDesignOptionOnStatusBar,
                                                          &DisplayOptions::setShowDesignOptionOnStatusBar};
};

struct UpdateButtons {
    RegisteredHandler<UpdateButtonRebarHandler> rebar{Cmd::UpdateButtonRebar};
    RegisteredHandler<UpdateButtonFootingDDHandler> footing{Cmd::UpdateButtonFooting};
};

// These constants have static storage, so the registrations are made when the program or module
// loads and last until it is unloaded.
const StatusBarTrays statusBarTrays;
const UpdateButtons updateButtons;
const RegisteredHandler<ToggleActivateControlsHandler> toggleActivateControls{Cmd::ActivateControlsAndDimensions};
const RegisteredHandler<ToggleShowMakeElementEditableControlsHandler> toggleEditableControls{
    Cmd::ShowWorksharingMakeEditableControls};

} // namespace
} // namespace tlv
