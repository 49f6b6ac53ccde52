/*
 * Opens, closes and checks out views, finds their generator, and hides elements or changes the
 * worksharing display in a view. Some handlers act on the context's element as a view, which they
 * get through `subject`; others act on the view the command is given in, or on the document alone.
 * Those that change the model request an undo transaction, and the hide and display handlers
 * regenerate the document after their change. The registrations at the end bind handlers to
 * commands, in places with a constructor argument that selects the variant.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Browser/ProjectBrowserUtils.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

/// The commands on views are the same in an assembly's views as in any other.
class DBViewHandler : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

protected:
    // Dereferences the cast without a test. It is only for handlers that need an element and are
    // registered for `DBView`, as the four that call it are.
    static DBView& subject(const ACommandContext& context) { return *kindCast<DBView>(context.getElement()); }
};

/// Opens what the project browser's selection leads to.
template <bool (*canOpen)(const ADocument&), void (*open)(ADocument&)>
class BrowserOpenHandler final : public DBViewHandler {
public:
    // The two functions given as template arguments take just the document, so no element is
    // needed and the registrations name no element kind.
    Ns need() const override { return N_Document; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return context.getADocument() && canOpen(*context.getADocument());
    }

    Err execute(const ACommandContext& context) const override
    {
        // Tested again although `isEnabled` did so, because `open` takes a reference and needs a
        // real document.
        if (!context.getADocument())
            return Err::Failure;
        open(*context.getADocument());
        return Err::Success;
    }
};

using DBViewOpenHandler =
    BrowserOpenHandler<ProjectBrowserUtils::isUpdateDBViewOpenEnable, ProjectBrowserUtils::dbViewOpen>;
using DBViewOpenSheetHandler =
    BrowserOpenHandler<ProjectBrowserUtils::isUpdateDBViewOpenSheetEnable, ProjectBrowserUtils::dbViewOpenSheet>;

class DBViewCloseHandler final : public DBViewHandler {
public:
    Ns need() const override { return N_Element; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // A view counts as closable only while a window is found for its document and id.
        return ManageViewWindows::instance().find(subject(context).getDocument(), subject(context).getId()) != nullptr;
    }

    Err execute(const ACommandContext& context) const override
    {
        ManageViewWindows::instance().closeView(subject(context).getDocument(), subject(context).getId());
        return Err::Success;
    }
};

class DBViewMakeEditableHandler final : public DBViewHandler {
public:
    Ns need() const override { return N_Element; }
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // Enabled only while the view is locked by its partition; otherwise there is nothing to
        // check out.
        return isLockedByPartition(subject(context));
    }
    bool isVisible(const ACommandContext& context) const override
    {
        // Without worksharing there are no worksets to check out, so the command is not offered at
        // all.
        return subject(context).getDocument()->isWorksharingEnabled();
    }

    Err execute(const ACommandContext& context) const override
    {
        const DBView& view = subject(context);
        // A view has two worksets, its own and the one for its details. Both are requested in one
        // call.
        view.getDocument()->service<Worksets>().doCheckoutWorksets(
            {view.fact(worksetId), view.fact(viewDetailWorksetId)});
        return Err::Success;
    }
};

class DBViewFindViewGeneratorHandler final : public DBViewHandler {
public:
    Ns need() const override { return N_Document | N_Element; }
    Rs request() const override { return R_UndoTransaction; }

    bool isVisible(const ACommandContext& context) const override
    {
        // With the browser active the command is offered for a view of any type. Otherwise the
        // view's type must be one of these four.
        constexpr ViewType generatedTypes[] = {ViewType::Plan, ViewType::Elevation, ViewType::Section,
                                               ViewType::Drafting};
        return ProjectBrowserUtils::isBrowserActive() || contains(generatedTypes, subject(context).getViewType());
    }

    Err execute(const ACommandContext& context) const override
    {
        // `findViewGenerator` is given the document but not the view, so it depends on the
        // browser, and the command fails while that is not active.
        if (!ProjectBrowserUtils::isBrowserActive() || !context.getADocument())
            return Err::Failure;
        ProjectBrowserUtils::findViewGenerator(*context.getADocument());
        return Err::Success;
    }
};

/// Only decides whether the context menu offers the view-template commands, which another library serves.
class DBViewTemplateHandler final : public DBViewHandler {
public:
    Ns need() const override { return N_Element; }
    Ws will() const override { return W_DoNothing; }
    Rs request() const override { return R_UndoTransaction; }
    bool isVisible(const ACommandContext& context) const override { return subject(context).canGetViewTemplates(); }
};

class HideElemHandler final : public DBViewHandler {
public:
    // One class serves both commands; the registration fixes the action for the handler's
    // lifetime.
    enum Action { Hide, Unhide };

    explicit HideElemHandler(Action action) : m_action(action) {}

    Ns need() const override { return N_Document | N_DBView | N_Element; }
    Rs request() const override { return R_UndoTransaction; }

    /// The model cannot remember that a grip is hidden.
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return !context.getElement()->isTransient();
    }

    Err execute(const ACommandContext& context) const override
    {
        // The last argument is true for `Hide` and false for `Unhide`. The change applies to the
        // context's view only.
        context.getDBView()->setElementInvisible(context.getElement()->getId(), m_action == Hide);
        context.getElement()->markTouched();
        // The element is marked as touched before this call so that regeneration can take it into
        // account. The result is held back, not returned at once, so that the selection is also
        // cleared after a failed regeneration.
        const Err result = context.getADocument()->regenerate(RegenerateOptions("HideElemHandler::execute"));
        // A hidden element should not stay selected. `Unhide` leaves the selection alone.
        if (m_action == Hide)
            ModScopeUtil::getModScope(context.getADocument())->clearSelected();
        return result;
    }

private:
    Action m_action;
};

class WorksharingViewModeChangedHandler final : public DBViewHandler {
public:
    explicit WorksharingViewModeChangedHandler(WorksharingDisplayMode mode) : m_mode(mode) {}

    Ns need() const override { return N_Document | N_DBView; }
    Rs request() const override { return R_UndoTransaction; }

    Err execute(const ACommandContext& context) const override
    {
        // The mode is stored on the context's view, and the regeneration that follows decides
        // whether the command succeeds.
        context.getDBView()->setFact(worksharingDisplayMode, m_mode);
        return context.getADocument()->regenerate(RegenerateOptions("WorksharingViewModeChangedHandler::execute"));
    }

private:
    WorksharingDisplayMode m_mode;
};

const RegisteredHandler<DBViewOpenHandler> dbViewOpen{Cmd::OpenView};
const RegisteredHandler<DBViewOpenSheetHandler> dbViewOpenSheet{Cmd::OpenSheet};
const RegisteredHandler<DBViewCloseHandler, DBView> dbViewClose{Cmd::CloseViewElement};
// Two commands share this handler, and both check out the view's two worksets.
const RegisteredHandler<DBViewMakeEditableHandler, DBView> dbViewMakeEditable{
    {Cmd::MakeViewEditable, Cmd::MakeViewWorksetEditable}};
const RegisteredHandler<DBViewFindViewGeneratorHandler, DBView> dbViewFindViewGenerator{Cmd::FindViewGenerator};
const RegisteredHandler<DBViewTemplateHandler, DBView> dbViewTemplates{
    {Cmd::ApplyTemplatePropertiesToCurrentView, Cmd::CreateTemplateFromCurrentView, Cmd::AssignViewTemplate}};
const RegisteredHandler<HideElemHandler, Element> unhideElem{Cmd::UnhideElement, HideElemHandler::Unhide};
const RegisteredHandler<HideElemHandler, Element> hideElem{Cmd::HideElement, HideElemHandler::Hide};

using WorksharingMode = RegisteredHandler<WorksharingViewModeChangedHandler>;
// The handlers differ only in the mode they were built with, so a new display mode needs just
// another row that pairs its command with its mode.
const WorksharingMode worksharingModes[] = {
    WorksharingMode{Cmd::WorksharingDisplayOff, WorksharingDisplayMode::Off},
    WorksharingMode{Cmd::WorksharingDisplayUpdates, WorksharingDisplayMode::ModelUpdates},
    WorksharingMode{Cmd::WorksharingDisplayOwners, WorksharingDisplayMode::Owners},
    WorksharingMode{Cmd::WorksharingDisplayCheckout, WorksharingDisplayMode::CheckoutStatus},
    WorksharingMode{Cmd::WorksharingDisplayWorksets, WorksharingDisplayMode::Worksets},
};

} // namespace
} // namespace tlv
