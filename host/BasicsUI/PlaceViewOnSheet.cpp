// Puts the view that is selected in the project browser on the active sheet.

#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GRep.h"
#include "ShapeKit/Face.h"
#include "ShellMFC/Browser/ProjectBrowser.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/MouseEvent.h"
#include "ShellMFC/Sheets/OnSheetUIHelpers.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoDB/Views/Viewport.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

/// Shows the frame of the viewport at the cursor, and places it with a click.
class PlaceViewEditor final : public Editor {
public:
    // The view is held by id and not by pointer, as the editor outlives the call that made it and
    // the view may be deleted in the meantime.
    explicit PlaceViewEditor(ElementId view) : m_viewId(view) {}

    ResourceId statusPrompt() const override { return ResourceId("IDS_PLACE_VIEW_PROMPT"); }

    EditorResult onLoadEditor() override
    {
        setFocus();
        // The lookup may yield null here, so it is the helper that decides for a missing view too.
        // A refusal returns NoChange before any frame has been drawn.
        const bool allowed = TypeOnSheetUIHelper::canPlaceTypeOnSheet(viewToPlace(), getDBViewId(), ElementId());
        return allowed ? EditorResult::Continue : EditorResult::NoChange;
    }

    EditorResult onMouseMove(MouseEvent* event) override
    {
        const DBView* view = viewToPlace();
        if (!view)
            return EditorResult::NoChange;
        // The outline is in model size, and dividing by the view scale gives the size on paper;
        // the extra 2 makes it half of that. An outline 20 wide at scale 100 gives 20 / 200 = 0.1,
        // so the frame reaches 0.1 to each side of the cursor and is 0.2 wide.
        const XYZ half = (view->getDraftOutline().size() / (2.0 * view->getViewScale())).withZ(0);
        const XYZ center = event->point.withZ(0);
        auto frame = std::make_shared<GRep>(GObjectType::Annotation);
        frame->add<GPolyLine>(Face::rectangle(center - half, center + half).loops.front(), GPolyLine::Closed)
            .setStyle({.line = Color::rgb(0x1565d8), .pattern = LinePattern::Dashed});

        // The frame of the previous mouse move is handed over for undrawing before the new one is
        // lent. In the other order the new frame would be given away with it.
        giveTmpDrawListToUndrawList();
        lendToTmpDrawList(std::move(frame));
        dynamicRedrawRequest();
        return EditorResult::Continue;
    }

    EditorResult onLButtonUp(MouseEvent* event) override
    {
        ADocument& document = *getADocument();
        const DBView* view = viewToPlace();
        const auto* sheet = kindCast<DBViewSheet>(getDBView());
        // All of this is tested again at the click, since the view, the active view and the state
        // of the document may have changed since the editor was loaded.
        if (!view || !sheet || !document.isModifiable())
            return EditorResult::NoChange;
        // The first viewport type found is used. A document without one still gets its viewport,
        // with a default ElementId as the type.
        const auto* type = document.findFirst<ViewportAttributes>();
        document.add<Viewport>(type ? type->getId() : ElementId(), *sheet, *view, event->point);
        return EditorResult::Finished;
    }

private:
    const DBView* viewToPlace() const { return getADocument()->getElement<DBView>(m_viewId); }

    ElementId m_viewId;
};

class PlaceViewOnSheetHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_ReturnEditor; }
    Rs request() const override { return R_UndoTransaction; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return isKind<DBViewSheet>(context.getDBView()) && selectedView(*context.getADocument());
    }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        const DBView* view = selectedView(*context.getADocument());
        return view ? std::make_shared<PlaceViewEditor>(view->getId()) : nullptr;
    }

private:
    // Gives the one view that can be placed, or null. No browser, an empty selection, two or more
    // selected elements, an element that is not a view, and a sheet all give null, which disables
    // the command and makes getEditor return no editor.
    static const DBView* selectedView(const ADocument& document)
    {
        const ProjectBrowser* browser = ProjectBrowser::getInstance();
        const Arr<ElementId> selected = browser ? browser->selectedElements(document) : Arr<ElementId>();
        const DBView* view = selected.size() == 1 ? document.getElement<DBView>(selected.front()) : nullptr;
        return view && view->getViewType() != ViewType::Sheet ? view : nullptr;
    }
};

const RegisteredHandler<PlaceViewOnSheetHandler> placeViewOnSheet{Cmd::PlaceViewOnSheet};

} // namespace
} // namespace tlv
