// The rules for putting a view on a sheet, and for taking its viewport to another.

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "HelpedViewport.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Sheets/OnSheetUIHelpers.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoDB/Views/Viewport.h"

namespace tlv {
namespace {

// Decides whether a view may be placed on a sheet. Wrong arguments from the calling code end in a
// diagnostic warning, while rules the user has run into end in a message box with the name of the
// view. The base class has the last word when neither applies.
class DBViewTypeOnSheetUIHelper final : public TypeOnSheetUIHelper {
public:
    using TypeOnSheetUIHelper::TypeOnSheetUIHelper;

    bool canPlaceTypeOnSheet(ElementId targetSheet, ElementId currentSheet) const override
    {
        const auto* view = kindCast<DBView>(getElement());
        // This must run before refusal, because the view and the linked sheet are dereferenced
        // there without a check of their own.
        if (const char* mistake = callersMistake(view, targetSheet)) {
            dbgWarn(mistake);
            return false;
        }
        if (const ResourceId reason = refusal(*view, *view->linked<DBViewSheet>(targetSheet), currentSheet);
            reason.isValid()) {
            stdMessageBox(reason, view->getName(), MessageStyle::Ok);
            return false;
        }
        return TypeOnSheetUIHelper::canPlaceTypeOnSheet(targetSheet, currentSheet);
    }

private:
    // Returns null when the arguments are in order. The target is looked up as a DBViewDrafting
    // first and tested for DBViewSheet last, so the text tells a missing target from one of the
    // wrong kind.
    static const char* callersMistake(const DBView* view, ElementId targetSheet)
    {
        if (!view)
            return "Where is the DBView?";
        // A sheet cannot itself be placed on a sheet.
        if (view->getViewType() == ViewType::Sheet)
            return "Trying to place a drafting view?";
        const auto* target = view->linked<DBViewDrafting>(targetSheet);
        if (!target)
            return "Where is the DBViewDrafting?";
        if (target->getViewType() != ViewType::Sheet)
            return "Not placing on a drafting sheet?";
        return isKind<DBViewSheet>(target) ? nullptr : "Where is the DBDrawing?";
    }

    static ResourceId refusal(const DBView& view, const DBViewSheet& target, ElementId currentSheet)
    {
        // A view that may stand on several sheets is refused only if the target already shows it
        // and is not its current sheet. If it stands on sheets 10 and 11, moving it from 10 to 11
        // is refused, but placing it on 10 with 10 as the current sheet passes this test.
        if (mayStandOnSeveralSheets(view.getViewType())) {
            // For other views an invalid current sheet means a first placement, which is refused
            // if the view already has a viewport on a sheet. With a valid current sheet the
            // existing viewport is being moved, so that viewport is no obstacle.
            if (target.getId() != currentSheet && target.hasDBViewInViewports(view.getId()))
                return ResourceId("String_Talvo_ViewOnASheetMustBeUnique");
        } else if (!currentSheet.isValid() && Viewport::getSheetViewportId(view).isValid()) {
            return ResourceId("String_Talvo_ViewInAModelMustBeUnique");
        }
        // Emptiness is tested last, so a view that breaks both rules is reported for its
        // placement. An invalid id means there is no objection.
        return view.getDraftOutline().isEmpty() ? ResourceId("String_Talvo_ViewportCantContainEmptyView")
                                                : ResourceId();
    }
};

// Applies the rules for views to a viewport that is taken to another sheet.
class ViewportElemOnSheetUIHelper final : public ElemOnSheetUIHelper {
public:
    using ElemOnSheetUIHelper::ElemOnSheetUIHelper;

    bool canPlaceElemOnSheet(ElementId targetSheet) const override
    {
        const Viewport* viewport = getViewport();
        // The viewport's owner view is passed as the current sheet, so the view is judged as
        // moving and not as placed for the first time. The order matters: the viewport is checked
        // before it is used, and the base class is asked only once the view may go.
        return viewport &&
               TypeOnSheetUIHelper::canPlaceTypeOnSheet(viewport->getDBView_(), targetSheet,
                                                        viewport->getOwnerDBViewId()) &&
               ElemOnSheetUIHelper::canPlaceElemOnSheet(targetSheet);
    }

    void moveToSheetUI(ElementId targetSheet) override
    {
        // Does nothing if the element is no viewport; getViewport has then already given the
        // warning.
        if (getViewport())
            ElemOnSheetUIHelper::moveToSheetUI(targetSheet);
    }

private:
    const Viewport* getViewport() const { return helpedViewport(getElement()); }
};

// The two helpers are registered for different classes, the first for the view itself and the
// second for the viewport that shows it.
const HelperFactory<DBViewTypeOnSheetUIHelper, DBView> dbViewTypeOnSheetUIHelperFactory;
const HelperFactory<ViewportElemOnSheetUIHelper, Viewport> viewportElemOnSheetUIHelperFactory;

} // namespace
} // namespace tlv
