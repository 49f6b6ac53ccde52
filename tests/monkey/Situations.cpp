// What a user does once they are in a state that chance seldom brings about: the commands that wait for it are then
// only a step away.

#include "Bedrock/Resources/CommandIds.h"
#include "Bedrock/Resources/SunCommandIds.h"
#include "Monkey.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Controls/WalkthroughControl.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoDB/Sun/ViewSunStudy.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/DBViewCopies.h"
#include "TalvoDB/Views/Viewport.h"
#include "TalvoHost/Browser/BrowserPanel.h"
#include "TalvoHost/Replay/Replay.h"
#include "TalvoUI/Editors/MultiPick/MultiPickEditor.h"
#include "TalvoUI/Editors/SunStudy/SolarStudyEditor.h"
#include "TalvoUI/Editors/Walkthrough/WalkthroughEditEditor.h"

#include <algorithm>

namespace tlv {
namespace {

/// The commands that step a solar study through its frames, which only a study of a day or of several days has.
const Arr<CoreId> steppingCommands = {SunCmd::StepBack,    SunCmd::PreviousFrame, SunCmd::NextFrame,
                                      SunCmd::StepForward, SunCmd::Play,          SunCmd::Loop};
constexpr CoreId animatedStudies[] = {SunCmd::SingleDayStudy, SunCmd::MultiDayStudy};
constexpr int mostZoomsOut = 3;
/// How far up a crop's side from its lower corner the monkey picks it, clear of the grip in the side's middle.
constexpr double cropPickAwayFromGrip = 1;
const Arr<CoreId> multiplePickCommands = {Cmd::MultiPickMultiple, Cmd::MultiPickFinish, Cmd::MultiPickCancel};
/// What the editing of a view's saved position offers: the point of the viewport that the position holds, and the end.
const Arr<CoreId> viewPositionCommands = {
    Cmd::ViewAnchorOrigin,      Cmd::ViewAnchorCenter,     Cmd::ViewAnchorTopLeft,         Cmd::ViewAnchorTopRight,
    Cmd::ViewAnchorBottomRight, Cmd::ViewAnchorBottomLeft, Cmd::FinishViewPositionEditMode};

const Element* elementOf(const ADocument& document, const BrowserRow& row)
{
    return row.key.id.isValid() ? document.getElement(row.key.id) : nullptr;
}

bool isScheduleRow(const ADocument& document, const BrowserRow& row)
{
    const auto* view = kindCast<DBView>(elementOf(document, row));
    return view && view->getViewType() == ViewType::Schedule;
}

bool isRowOfALinkedCentral(const ADocument& document, const BrowserRow& row)
{
    const auto* link = kindCast<TlxLinkSymbol>(elementOf(document, row));
    return link && CentralAddress::isCentralPath(link->getLinkPath().utf8());
}

/// The rows of the browser that show what `wanted` asks for, all branches read.
Arr<const BrowserRow*> rowsWhere(const std::function<bool(const ADocument&, const BrowserRow&)>& wanted)
{
    Arr<const BrowserRow*> rows;
    const ADocument* document = ManageEditing::instance().getActiveDocument();
    BrowserPanel& browser = *BrowserPanel::instance();
    if (!document || !browser.isVisible())
        return rows;
    Arr<const BrowserRow*> unread{&browser.tree().root()};
    while (!unread.empty()) {
        const BrowserRow& parent = *unread.back();
        unread.pop_back();
        for (const Owner<BrowserRow>& row : browser.tree().childrenOf(parent)) {
            unread.push_back(row.get());
            if (wanted(*document, *row))
                rows.push_back(row.get());
        }
    }
    return rows;
}

Arr<DBView*> viewsOf(ADocument& document)
{
    Arr<DBView*> views;
    for (const ElementId id : document.getAllDBViews()) {
        if (auto* view = document.getElement<DBView>(id))
            views.push_back(view);
    }
    return views;
}

DBView* firstViewOfType(ADocument& document, ViewType type)
{
    const Arr<DBView*> views = viewsOf(document);
    const auto found = std::ranges::find(views, type, &DBView::getViewType);
    return found == views.end() ? nullptr : *found;
}

} // namespace

bool Monkey::isInARareState() const
{
    const Editor* editor = ManageEditing::instance().getActiveEditor();
    return dynamic_cast<const SolarStudyEditor*>(editor) || dynamic_cast<const WalkthroughEditEditor*>(editor) ||
           dynamic_cast<const MultiPickEditor*>(editor) || isOffered(Cmd::GoToPrimaryView) ||
           isOffered(Cmd::FinishViewPositionEditMode);
}

void Monkey::workTheSituation()
{
    const Editor* editor = ManageEditing::instance().getActiveEditor();
    if (dynamic_cast<const SolarStudyEditor*>(editor))
        return stepTheSolarStudy();
    if (dynamic_cast<const WalkthroughEditEditor*>(editor))
        return dragTheWalkthroughCamera();
    // A pick of several elements ends by its option bar; a dependent view's crop region leads to its primary view.
    if (dynamic_cast<const MultiPickEditor*>(editor))
        return runOneOf(multiplePickCommands);
    if (isOffered(Cmd::GoToPrimaryView))
        return run(Cmd::GoToPrimaryView);
    switch (m_dice.below(6)) {
    case 0:
        return startASolarStudy();
    case 1:
        return editTheWalkthrough();
    case 2:
        return placeAScheduleOnASheet();
    case 3:
        return positionAViewport();
    case 4:
        return selectADependentCrop();
    default:
        return askAboutALinkedCentral();
    }
}

void Monkey::positionAViewport()
{
    // On a sheet, the view of a viewport is given a saved position, which is then edited: while it is, the point of
    // the viewport that the position holds is chosen, and the editing finished.
    if (isOffered(Cmd::FinishViewPositionEditMode))
        return runOneOf(viewPositionCommands);
    ADocument* document = ManageEditing::instance().getActiveDocument();
    DBView* sheet = document ? firstViewOfType(*document, ViewType::Sheet) : nullptr;
    if (!sheet)
        return;
    const DBView* active = ManageEditing::instance().getActiveDBView();
    if (!active || active->getViewType() != ViewType::Sheet)
        ManageViewWindows::instance().openViewForUser(*sheet);
    const std::optional<UV> viewport =
        aimAtAShownElementWhere([](const Element& element) { return kindCast<Viewport>(&element) != nullptr; });
    if (!viewport)
        return;
    run(Cmd::Modify);
    for (const MouseEvent::Kind kind :
         {MouseEvent::Kind::Move, MouseEvent::Kind::LButtonDown, MouseEvent::Kind::LButtonUp})
        mouse(kind, *viewport);
    pauseBetweenActions();
    for (const CoreId command : {Cmd::SaveViewPosition, Cmd::EditViewPosition}) {
        if (command == Cmd::EditViewPosition || !isOffered(Cmd::EditViewPosition))
            run(command);
        pauseBetweenActions();
    }
    if (isOffered(Cmd::FinishViewPositionEditMode))
        runOneOf(viewPositionCommands);
}

void Monkey::selectADependentCrop()
{
    // A dependent view's crop region is picked at its border in that view, away from the grip in the middle of a side;
    // it then offers the view that it is cut from.
    ADocument* document = ManageEditing::instance().getActiveDocument();
    Arr<DBView*> dependents = document ? viewsOf(*document) : Arr<DBView*>();
    std::erase_if(dependents, [](DBView* view) { return !view->fact(primaryViewId).isValid(); });
    if (dependents.empty())
        return;
    DBView& dependent = *m_dice.pick(dependents);
    if (ManageEditing::instance().getActiveDBView() != &dependent)
        ManageViewWindows::instance().openViewForUser(dependent);
    const Camera camera = dependent.getCurrentCamera();
    if (!camera.crop)
        return;
    const UV onLeftSide =
        aimAt(camera.frame().transformPoint({camera.crop->min.x, camera.crop->min.y + cropPickAwayFromGrip, 0}));
    pauseBetweenActions();
    run(Cmd::Modify);
    for (const MouseEvent::Kind kind :
         {MouseEvent::Kind::Move, MouseEvent::Kind::LButtonDown, MouseEvent::Kind::LButtonUp})
        mouse(kind, onLeftSide);
}

void Monkey::startASolarStudy()
{
    // The study runs in a view whose sun is that of a study: one such view, if the active one is not.
    ADocument* document = ManageEditing::instance().getActiveDocument();
    Arr<DBView*> views = document ? viewsOf(*document) : Arr<DBView*>();
    std::erase_if(views, [](DBView* view) { return !ViewSunStudy::currentStudy(*view); });
    if (!isOffered(SunCmd::SolarStudy) && !views.empty())
        ManageViewWindows::instance().openViewForUser(*m_dice.pick(views));
    run(SunCmd::SolarStudy);
    pauseBetweenActions();
    if (dynamic_cast<const SolarStudyEditor*>(ManageEditing::instance().getActiveEditor()))
        stepTheSolarStudy();
}

void Monkey::editTheWalkthrough()
{
    // A walkthrough's camera is selected in a plan from the walkthrough's row in the browser, and its path then edited.
    ADocument* document = ManageEditing::instance().getActiveDocument();
    DBView* plan = document ? firstViewOfType(*document, ViewType::Plan) : nullptr;
    const auto isWalkthrough = [](DBView* view) { return view->fact(viewIsWalkthrough); };
    if (!plan || std::ranges::none_of(viewsOf(*document), isWalkthrough))
        return;
    const DBView* active = ManageEditing::instance().getActiveDBView();
    if (!active || active->getViewType() != ViewType::Plan)
        ManageViewWindows::instance().openViewForUser(*plan);
    const Arr<const BrowserRow*> rows = rowsWhere([](const ADocument& shown, const BrowserRow& row) {
        const auto* view = kindCast<DBView>(elementOf(shown, row));
        return view && view->fact(viewIsWalkthrough);
    });
    if (rows.empty())
        return;
    pauseBetweenActions();
    BrowserPanel::instance()->selectRow(m_dice.pick(rows), false);
    run(Cmd::SelectCamera);
    pauseBetweenActions();
    run(Cmd::WalkthroughEdit);
    pauseBetweenActions();
    if (dynamic_cast<const WalkthroughEditEditor*>(ManageEditing::instance().getActiveEditor()))
        dragTheWalkthroughCamera();
}

void Monkey::stepTheSolarStudy()
{
    // A still study has no frames to step through: the user first makes it one of a day or of several days.
    if (std::ranges::none_of(steppingCommands, [this](CoreId command) { return isOffered(command); })) {
        run(m_dice.pick(animatedStudies));
        pauseBetweenActions();
    }
    runOneOf(steppingCommands);
}

void Monkey::dragTheWalkthroughCamera()
{
    // While the path is edited, the camera at the active frame and its target are controls of their own. The path may
    // leave the part of the plan that is shown: the user zooms out until the control is in sight.
    const WalkthroughControl::Kind kind =
        m_dice.oneIn(2) ? WalkthroughControl::Kind::Camera : WalkthroughControl::Kind::Target;
    const auto find = [&] {
        return pointOfAGripWhere([kind](const Element& element) {
            const auto* control = kindCast<WalkthroughControl>(&element);
            return control && control->getKind() == kind;
        });
    };
    std::optional<XYZ> control = find();
    for (int zoomed = 0; control && !showsOnScreen(*control) && zoomed < mostZoomsOut; ++zoomed) {
        run(Cmd::ZoomOut);
        pauseBetweenActions();
        control = find();
    }
    // The control is hovered first, as a user's pointer comes to rest on it before pressing.
    if (control) {
        const UV pixel = aimAt(control);
        mouse(MouseEvent::Kind::Move, pixel);
        dragFrom(pixel);
    }
}

void Monkey::placeAScheduleOnASheet()
{
    // A schedule is placed, or split over, a sheet that is open, from its row in the browser: in a model that has
    // both, which is open. A linked model is shown only through its host.
    Arr<ADocument*> documents = TalvoApplication::get().documents();
    std::erase_if(documents, [](ADocument* document) {
        return document->isLinked() || !firstViewOfType(*document, ViewType::Sheet) ||
               !firstViewOfType(*document, ViewType::Schedule);
    });
    if (documents.empty())
        return;
    ADocument* document = ManageEditing::instance().getActiveDocument();
    if (!contains(documents, document))
        document = m_dice.pick(documents);
    DBView* sheet = firstViewOfType(*document, ViewType::Sheet);
    const DBView* active = ManageEditing::instance().getActiveDBView();
    if (!active || active->getDocument() != document || active->getViewType() != ViewType::Sheet)
        ManageViewWindows::instance().openViewForUser(*sheet);
    if (const Arr<const BrowserRow*> schedules = rowsWhere(isScheduleRow); !schedules.empty())
        chooseFromTheContextMenuOf(*m_dice.pick(schedules));
}

void Monkey::askAboutALinkedCentral()
{
    // A model that links a central model offers what a link of a workshared model does; the link is made first.
    const Arr<const BrowserRow*> links = rowsWhere(isRowOfALinkedCentral);
    if (links.empty())
        return run(Cmd::LinkModel);
    chooseFromTheContextMenuOf(*m_dice.pick(links));
}

void Monkey::chooseFromTheContextMenuOf(const BrowserRow& row)
{
    BrowserPanel& browser = *BrowserPanel::instance();
    pauseBetweenActions();
    browser.selectRow(&row, false);
    browser.showContextMenu();
}

} // namespace tlv
