/*
 * Puts the commands for duplicating views and sheets, line display, mass display, temporary
 * visibility and the project browser behind handler classes, and registers them while the
 * library's static objects are built. A handler declares through need, will and request what it
 * takes, does and asks for, answers isEnabled, and does its work in execute. The handlers hold at
 * most one option fixed at registration, so a class such as ShowMassHandler serves several
 * commands, and what changes lives in the document, its views or global options. The duplicate
 * handlers ask whether the browser is active both when enabling and when executing, and take the
 * same branch for the same answer.
 */
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Browser/ProjectBrowser.h"
#include "ShellMFC/Browser/ProjectBrowserUtils.h"
#include "ShellMFC/Browser/WebProjectBrowserRouter.h"
#include "TalvoDB/Building/EnergyDataSettings.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/ViewUI/ViewChanges.h"
#include "TalvoUI/Options/ThinLinesOptions.h"
#include "TalvoUI/UIUtil/DBViewCopyUtils.h"

namespace tlv {

// While this is set, usesNewModes() is false whatever the energy settings say, so the single
// toggle is enabled and the separate mode commands are not. It stands outside the unnamed
// namespace and so has external linkage.
DebugModes::DebugMode massDisplayUseOldToggle{"MassDisplayUseOldToggle", DebugModes::Category::Behaviour,
                                              "Use old toggle for massing display."};

namespace {

namespace Browser = ProjectBrowserUtils;
using Mass = MassDisplayTemporaryOverrideType;

// DuplicateSheetHandler and ShowMassHandler use this to refuse their commands in a family
// document.
bool isProjectDocument(const ADocument& document)
{
    return !document.isFamilyOwned();
}

/// The duplicate commands: in the browser its selection, elsewhere the context's view.
class DuplicateHandler : public ACommandHandler {
public:
    // ViewCreateDependentHandler dereferences both the document and the view without a check, so
    // both needs have to stay declared here.
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
};

// Unlike its siblings it turns assembly views down and asks for an undo transaction itself, since
// outside the browser it changes the document directly instead of handing the work to the router.
class ViewCreateDependentHandler final : public DuplicateHandler {
public:
    Rs request() const override { return R_UndoTransaction | R_UpdateAllViews; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return false; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // The same options object serves both branches, so the browser's selection and the
        // context's view are judged by one set of copy rules.
        const DBViewCanCopyOptions options = DBViewCopyUtils::loadDuplicateAsDependentOptions_();
        if (Browser::isBrowserActive())
            return Browser::updateCopyCommon(*context.getADocument(), options, false);
        return DBViewCopyUtils::canCopyDBView(*context.getDBView(), *context.getADocument(), options);
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        if (Browser::isBrowserActive()) {
            Browser::dependentView(document);
            return Err::Success;
        }
        // The copy must be regenerated before it is opened. If regeneration fails, the method
        // returns early, and the copy is neither opened nor selected in the browser.
        const ElementId copy = context.getDBView()->duplicate(ViewDuplicateOption::AsDependent);
        if (!succeeded(document.regenerate(RegenerateOptions("ViewCreateDependentHandler::execute"))))
            return Err::Failure;
        Browser::openViewAndSelectItInBrowser(document, copy, false);
        return Err::Success;
    }
};

class ViewDuplicateHandler final : public DuplicateHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const DBViewCanCopyOptions options = DBViewCopyUtils::loadDuplicateViewOptions_();
        const ADocument& document = *context.getADocument();
        // With the browser inactive only the context's view decides. The browser's own ban on
        // commands is asked first in the other branch, and the copy check is skipped when that ban
        // holds.
        if (!Browser::isBrowserActive())
            return DBViewCopyUtils::canCopyDBView(*context.getDBView(), document, options);
        return !Browser::isCurrentlyDisabledCommand(document) && Browser::updateCopyCommon(document, options, false);
    }

    Err execute(const ACommandContext& context) const override
    {
        // The view is required even when the browser is active and its selection is what gets
        // copied, so without one the command fails before either branch.
        if (!context.getDBView())
            return Err::Failure;
        ADocument& document = *context.getADocument();
        if (Browser::isBrowserActive()) {
            Browser::copyCommon(document, false);
            return Err::Success;
        }
        WebProjectBrowserRouter::duplicateDBView(document, *context.getDBView(), true);
        return Err::Success;
    }
};

// Both branches of execute go to the same router method under two overloads: with the browser
// active no view is named, otherwise the id of the context's view is passed.
class ViewDuplicateWithDetailingHandler final : public DuplicateHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        if (Browser::isBrowserActive())
            return Browser::isDuplicateViewWithDetailingEnabled(*context.getADocument());
        return DBViewCopyUtils::canCopyDBView(*context.getDBView(), *context.getADocument(),
                                              DBViewCopyUtils::loadDuplicateWithDetailingOptions_());
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        if (Browser::isBrowserActive())
            WebProjectBrowserRouter::duplicateDBViewWithDetailing(document);
        else
            WebProjectBrowserRouter::duplicateDBViewWithDetailing(document, context.getDBView()->getId());
        return Err::Success;
    }
};

// One class serves three commands, told apart by m_option: an empty sheet, a sheet with its
// detailing, and a sheet with its views.
class DuplicateSheetHandler final : public DuplicateHandler {
public:
    explicit DuplicateSheetHandler(SheetDuplicateOption option) : m_option(option) {}

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        if (Browser::isBrowserActive()) {
            // The cheap test comes first: an option for which the browser has no command is
            // refused before the document is looked at.
            return Browser::sheetDuplicateCommand(m_option) != Cmd::None &&
                   !Browser::isCurrentlyDisabledCommand(document) &&
                   Browser::isDuplicateSheetEnabled(document, m_option);
        }
        // Outside the browser the view has to pass the cast to DBViewDrafting and then agree to
        // this very option, so a view of another kind leaves the command disabled.
        const auto* sheet = kindCast<DBViewDrafting>(context.getDBView());
        return isProjectDocument(document) && sheet && sheet->canBeDuplicated(m_option);
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        // True for WithViews alone. Empty and WithDetailing both pass false here and differ only
        // through m_option, which is passed along as well.
        const bool withViews = m_option == SheetDuplicateOption::WithViews;
        if (Browser::isBrowserActive() && document) {
            Browser::duplicateSheet(*document, m_option, withViews);
            return Err::Success;
        }
        if (!Browser::isBrowserActive() && context.getDBView()) {
            WebProjectBrowserRouter::duplicateSheet(*document, context.getDBView()->getId(), m_option, withViews);
            return Err::Success;
        }
        // Reached when the browser is active without a document, or inactive without a view.
        return Err::Failure;
    }

private:
    SheetDuplicateOption m_option;
};

class ThinLineHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute | W_ReturnChecked; }
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    // The check mark is read from the option each time, not kept in the handler. Execute inverts
    // this same answer, so the mark and the next state cannot drift apart.
    bool isChecked(const ACommandContext&) const override { return ThinLinesOptions::getAreThinLinesEnabled(); }

    Err execute(const ACommandContext& context) const override
    {
        ThinLinesOptions::setAreThinLinesEnabled(!isChecked(context));
        return Err::Success;
    }
};

class SaveViewChangesHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    // Only 3D views are let through, because the rule lists what is allowed and leaves every other
    // view type rejected.
    RejectedViewRules getRejectedViewRules(const ACommandContext&) const override
    {
        return RejectedViewRules::allowOnly({ViewType::ThreeD});
    }

    Err execute(const ACommandContext& context) const override
    {
        saveTempViewChanges(context.getADocument(), context.getDBView(), false);
        return Err::Success;
    }
};

/// Sets how masses are shown, or with `toggle` switches between the view's settings and forms with floors.
class ShowMassHandler final : public ACommandHandler {
public:
    // Shares m_mode with the Mass values cast to int, so it has to differ from all of them. Code
    // that casts m_mode back to Mass tests for the toggle first.
    static constexpr int toggle = -1;

    explicit ShowMassHandler(int mode) : m_mode(mode) {}

    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute | W_ReturnChecked; }
    Rs request() const override { return R_UndoTransaction; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        // Exactly one of the two command sets is enabled at a time. With the new modes in use the
        // toggle is refused; with the old toggle in use every handler whose mode is not toggle is
        // refused.
        if (usesNewModes() ? m_mode == toggle : m_mode != toggle)
            return false;
        // These two modes also need a document that uses the energy analytical model. Form and
        // floors, the view's settings and the toggle skip this test.
        if ((m_mode == int(Mass::SurfaceTypes) || m_mode == int(Mass::ZonesAndShades)) &&
            !EnergyDataSettings::isDocumentUsingEnergyDataAnalyticalModel(document))
            return false;
        return isProjectDocument(document);
    }

    // Hides the toggle while the new modes are in use. The mode commands stay visible in both
    // cases, and under the old toggle it is isEnabled alone that holds them back.
    bool isVisible(const ACommandContext&) const override { return !usesNewModes() || m_mode != toggle; }

    bool isChecked(const ACommandContext& context) const override
    {
        const Mass current = getMassDisplayTemporaryOverrideType(*context.getADocument());
        // The toggle counts as checked only for forms with floors. If the document shows surface
        // types, say, the toggle is unchecked although an override is in force.
        return m_mode == toggle ? current == Mass::FormAndFloors : current == Mass(m_mode);
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        const Mass current = getMassDisplayTemporaryOverrideType(document);
        // A mode command sets its own mode even if it is already current. The toggle goes back to
        // the view's settings from any override: surface types become ByViewSettings, and the next
        // run gives FormAndFloors, the one after that ByViewSettings again.
        const Mass next = m_mode != toggle                  ? Mass(m_mode)
                          : current != Mass::ByViewSettings ? Mass::ByViewSettings
                                                            : Mass::FormAndFloors;
        setMassDisplayTemporaryOverrideType(document, next);
        // The check marks of the mass commands depend on the value just set, so the menus are
        // refreshed after it and not before.
        document.updateToolbarAndMenu();
        return Err::Success;
    }

private:
    static bool usesNewModes()
    {
        // Both conditions are read anew on each call, so a change of the debug mode or the energy
        // setting takes effect the next time a command is queried.
        return !massDisplayUseOldToggle.isSet() && EnergyDataSettings::enableConceptualEnergyAnalyticalModel_();
    }

    // Either toggle or a Mass value cast to int.
    int m_mode;
};

class ToggleRevealConstraintsHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }
    // Regeneration is requested here because execute only flips the flag on the view and does not
    // regenerate by itself.
    Rs request() const override { return R_UndoTransaction | R_Regenerate; }

    Err execute(const ACommandContext& context) const override
    {
        DBView& view = *context.getDBView();
        view.setRevealConstraintsMode(!view.getRevealConstraintsMode());
        return Err::Success;
    }
};

class TogglePreviewFamilyVisibilityHandler final : public ACommandHandler {
public:
    explicit TogglePreviewFamilyVisibilityHandler(PreviewFamilyVisibilityMode mode) : m_mode(mode) {}

    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        const DBView* view = context.getDBView();
        // Refused for a read-only document and also while isModifiable() already holds. The view
        // is tested for null before it is asked about temporary modes.
        return !document.isReadOnly() && !document.isModifiable() && view && view->canUseTemporaryVisibilityModes();
    }

    Err execute(const ACommandContext& context) const override
    {
        DBView* view = context.getDBView();
        // A missing view gives BadInput, while a view without temporary modes gives Failure below,
        // so a caller can tell the two apart. Both leave a warning.
        if (!view) {
            dbgWarn("ACommandContext without a valid DBView!");
            return Err::BadInput;
        }
        std::optional<TemporaryViewModes> modes = view->getTemporaryViewModes();
        if (!modes) {
            dbgWarn("Executing a command that should not not be enabled!");
            return Err::Failure;
        }
        modes->setPreviewFamilyVisibility(m_mode);
        return Err::Success;
    }

private:
    PreviewFamilyVisibilityMode m_mode;
};

class ProjectBrowserContextMenuHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    Expected<bool> isEnabled(const ACommandContext&) const override
    {
        const ProjectBrowser* browser = ProjectBrowser::getInstance();
        // The menu belongs to the browser window, so the command needs a browser that exists and
        // is visible.
        return browser && browser->isVisible();
    }

    Err execute(const ACommandContext& context) const override
    {
        WebProjectBrowserRouter::createProjectBrowserContextMenu(*context.getADocument(), false);
        return Err::Success;
    }
};

class ProjectBrowserUpdateModScopeHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Err execute(const ACommandContext& context) const override
    {
        WebProjectBrowserRouter::updateModScope(*context.getADocument());
        return Err::Success;
    }
};

using MassMode = RegisteredHandler<ShowMassHandler>;
using PreviewMode = RegisteredHandler<TogglePreviewFamilyVisibilityHandler>;
using SheetCopy = RegisteredHandler<DuplicateSheetHandler>;

/// The view commands, in the order in which they are registered.
struct ViewHandlersRegistrar {
    RegisteredHandler<ViewCreateDependentHandler> dependent{Cmd::DuplicateAsDependent};
    RegisteredHandler<ViewDuplicateHandler> duplicate{Cmd::DuplicateViewPlain};
    RegisteredHandler<ViewDuplicateWithDetailingHandler> withDetailing{Cmd::DuplicateWithDetailing};
    RegisteredHandler<ThinLineHandler> thinLines{Cmd::ThinLines};
    RegisteredHandler<SaveViewChangesHandler> saveViewChanges{Cmd::SaveViewChanges};
    MassMode massToggle{Cmd::ShowMassToggle, ShowMassHandler::toggle};
    MassMode formAndFloors{Cmd::ShowMassFormAndFloors, int(Mass::FormAndFloors)};
    MassMode byViewSettings{Cmd::ShowMassByViewSettings, int(Mass::ByViewSettings)};
    MassMode surfaceTypes{Cmd::ShowMassSurfaceTypes, int(Mass::SurfaceTypes)};
    MassMode zonesAndShades{Cmd::ShowMassZonesAndShades, int(Mass::ZonesAndShades)};
    RegisteredHandler<ToggleRevealConstraintsHandler> revealConstraints{Cmd::ToggleRevealConstraints};
    PreviewMode previewOn{Cmd::PreviewVisibilityOn, PreviewFamilyVisibilityMode::On};
    PreviewMode previewHalftone{Cmd::PreviewVisibilityHalftone, PreviewFamilyVisibilityMode::Halftone};
    PreviewMode previewOff{Cmd::PreviewVisibilityOff, PreviewFamilyVisibilityMode::Off};
    SheetCopy emptySheet{Cmd::DuplicateEmptySheet, SheetDuplicateOption::Empty};
    SheetCopy sheetWithDetailing{Cmd::DuplicateSheetWithDetailing, SheetDuplicateOption::WithDetailing};
    SheetCopy sheetWithViews{Cmd::DuplicateSheetWithViews, SheetDuplicateOption::WithViews};
    RegisteredHandler<ProjectBrowserContextMenuHandler> browserMenu{Cmd::BrowserContextMenu};
    RegisteredHandler<ProjectBrowserUpdateModScopeHandler> browserSelection{Cmd::BrowserUpdateModScope};
};

// Building this one object registers all the commands above. Members are constructed in the order
// of their declaration, so moving a member changes the order of registration.
const ViewHandlersRegistrar viewHandlersRegistrar;

} // namespace
} // namespace tlv
