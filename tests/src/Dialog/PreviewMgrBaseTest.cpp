/*
 * Drives a preview pane in two ways: directly, placed in a plate of a bare host widget, and
 * through the type properties dialog, which shows one. The direct tests give the manager its host
 * and plate, have it create a view, then call it and read the outcome from the canvas's highlight
 * or the temporary visibility of the document's view. The dialog test finds the preview's own view
 * by its preview flag and checks that both the view and its effects are gone once the dialog is
 * cancelled.
 */
#include "TalvoUI/Dialog/PreviewMgrBase.h"
#include "DrawKernel/Picks/Pick.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Views/MFCDlgView.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/WarningLog.h"

#include <QFrame>
#include <QWidget>

namespace tlv {
namespace {

using testing::ElementsAre;

/// A preview of the house's 3D view in the plate of a host window.
class PreviewManager : public AppTest {
protected:
    static constexpr int plateId = 7;

    PreviewManager()
    {
        // The frame belongs to host, its Qt parent. The 7 in its object name and plateId go
        // together, so change both or neither.
        auto* plate = new QFrame(&host);
        plate->setObjectName("view_7");
        plate->resize(320, 240);
        preview.setDlgParent(&host);
        preview.setPlateId(plateId);
    }

    DBView& view3d() { return *document().getElement<DBView>(house.view3d); }
    Arr<ElementId> highlighted()
    {
        const Selection* shown = preview.getActiveMFCDlgView()->canvas()->getAlarmHiliting();
        // The id -1 stands for a canvas without a highlight selection, so a test that expects an
        // empty highlight can't pass merely because there is none.
        return shown ? shown->getSelectedElements() : Arr<ElementId>{ElementId(-1)};
    }

    const SampleHouse house = openSampleHouse();
    // Declared before preview, so it is destroyed after it: the manager goes while its host and
    // plate still exist.
    QWidget host;
    PreviewMgrBase preview{&document()};
};

TEST_F(PreviewManager, HighlightsHidesAndIsolatesInTheViewShown)
{
    // Host and plate are set by now but no view has been created, so these three calls have
    // nothing to act on.
    preview.zoomFit();
    preview.resizeView();
    preview.doHilight({house.roof});
    EXPECT_FALSE(preview.getActiveMFCDlgView()) << "Nothing happens before there is a view.";

    preview.createMFCDlgViewForView(house.view3d);
    ASSERT_EQ(preview.getActiveMFCDlgView()->getDBViewId(), house.view3d);
    // 320 is the width that the fixture gives the plate, not a size of the view.
    EXPECT_EQ(preview.getActiveMFCDlgView()->canvas()->getGView().width(), 320) << "The canvas fills its plate.";
    preview.createMFCDlgViewForView(ElementId());
    EXPECT_EQ(preview.getActiveMFCDlgView()->getDBViewId(), house.view3d) << "An invalid id keeps the view.";

    preview.doHilight({house.southWall, house.roof});
    EXPECT_THAT(highlighted(), ElementsAre(house.southWall, house.roof));
    preview.doHilight({});
    EXPECT_TRUE(highlighted().empty()) << "No elements clear the highlight.";

    preview.doIsolate({});
    EXPECT_EQ(view3d().getTemporaryVisibility(), nullptr) << "Isolating nothing does nothing.";
    // The roof is passed twice to show that a duplicate neither fails nor cancels itself out.
    preview.doIsolate({house.roof, house.roof});
    EXPECT_TRUE(view3d().isElementTemporarilyHidden(house.southWall));
    EXPECT_FALSE(view3d().isElementTemporarilyHidden(house.roof));

    // Without this reset the south wall would still be hidden by the isolation, and the check
    // after doHide would fail.
    view3d().resetTemporaryHideIsolate();
    Arr<ElementId> hidden{house.roof};
    preview.doHide(hidden);
    EXPECT_TRUE(view3d().isElementTemporarilyHidden(house.roof));
    EXPECT_FALSE(view3d().isElementTemporarilyHidden(house.southWall));
    EXPECT_EQ(document().getUndoMgr().undoCount(), 0) << "Temporary hiding is no undo step.";

    // The dialog view outlives this call but has lost its canvas. The highlight and zoom that
    // follow only have to return without one.
    preview.destroyPreview();
    EXPECT_FALSE(preview.getActiveMFCDlgView()->canvas());
    preview.doHilight({house.roof});
    preview.zoomInX2();
}

TEST_F(PreviewManager, WithoutAHostOrPlateNothingIsShown)
{
    WarningLog log;
    PreviewMgrBase homeless(&document());
    homeless.createMFCDlgViewForView(house.view3d);
    EXPECT_FALSE(homeless.getActiveMFCDlgView());
    EXPECT_THAT(log.take(), ElementsAre("The host dialog or palete is NULL, can't create dialog view"));

    PreviewMgrBase::setIsPreview(&document(), house.southWall, true);
    // The call before this one passes a wall, which is no view, and only has to return. This one
    // has to set the flag.
    PreviewMgrBase::setIsPreview(&document(), house.view3d, true);
    EXPECT_TRUE(view3d().isPreview());
}

/// What the type dialog's preview shows, for the type of the south wall.
class TypeDialogPreview : public AppTest {
protected:
    // Returns the first view flagged as a preview, or null. The test relies on the null to see
    // that the view is gone after the dialog.
    DBView* previewView()
    {
        for (const ElementId id : document().getAllDBViews()) {
            if (auto* view = document().getElement<DBView>(id); view->isPreview())
                return view;
        }
        return nullptr;
    }

    const SampleHouse house = openSampleHouse();
    DialogScript dialogs;
};

TEST_F(TypeDialogPreview, ShowsTheTypesInstancesHighlightedAndAsChosen)
{
    const std::string before = modelSnapshot(document());
    // Every element of the wall's type, so that the checks below cover each instance and not just
    // the south wall.
    const Arr<ElementId> walls = document().elements().ofType(document().getElement(house.southWall)->getTypeId());
    // Registered before the command that opens the dialog. It captures locals by reference, which
    // therefore have to live until the command returns.
    dialogs.answer([&](ADialog& dialog) {
        DBView* shown = previewView();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->isTransient());
        // The dialog opens with nothing hidden, which gives the choices below a known start.
        EXPECT_FALSE(shown->isElementTemporarilyHidden(house.roof));

        dialog.operate("show", "This Type Only");
        EXPECT_TRUE(shown->isElementTemporarilyHidden(house.roof));
        EXPECT_FALSE(shown->isElementTemporarilyHidden(house.southWall));
        dialog.operate("show", "All But This Type");
        EXPECT_FALSE(shown->isElementTemporarilyHidden(house.roof));
        for (const ElementId wall : walls)
            EXPECT_TRUE(shown->isElementTemporarilyHidden(wall));
        dialog.operate("show", "Everything");
        EXPECT_FALSE(shown->isElementTemporarilyHidden(house.southWall));

        dialog.operate("zoomIn");
        dialog.operate("fit");
        dialog.operate(ButtonId::Cancel);
    });
    select({house.southWall});
    const Pick pick(house.southWall);
    std::shared_ptr<Editor> noEditor;
    DLLAccess_TalvoUI::getInstance()->onElementCommand(&window(), &pick, Cmd::EditType, &noEditor);
    idle();
    EXPECT_EQ(dialogs.names(), Arr<std::string>{"Dialog_Talvo_TypeProperties"});
    EXPECT_FALSE(previewView()) << "The preview's view goes with the dialog.";
    // Compared inside EXPECT_TRUE, so a failure doesn't print two whole snapshots.
    EXPECT_TRUE(modelSnapshot(document()) == before);
}

} // namespace
} // namespace tlv
