#include "PickEditorClick.h"

#include "PickJournal.h"
#include "SelectRectEditor.h"
#include "SharedPickState.h"
#include "ShellMFC/Contextual/ContextualUIRefreshScope.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Picking/PickRules.h"
#include "TalvoUI/ModScope/SelectionUIOptions.h"

namespace tlv {

namespace {

/// In pick tolerances.
constexpr double dragThreshold = 3;

/// Annotation that is too weighty to be moved by a slip of the hand.
constexpr ElementId neverDraggedAtPress[] = {CAT_Grids,          CAT_Viewers,          CAT_Elev,
                                             CAT_AdaptivePoints, CAT_VolumeOfInterest, CAT_ReferencePoints_Planes};

bool isOneLightAnnotation(const ADocument& document, const Selection& selection)
{
    const Element* element =
        selection.size() == 1 ? document.getElement(selection.getPick(0)->getElementId()) : nullptr;
    const Category* category = element ? document.getCategoryTable().getCategory(element->getCategoryId()) : nullptr;
    return category && category->getCategoryType() == CategoryType::Annotation &&
           !contains(neverDraggedAtPress, category->getId());
}

} // namespace

bool pressAndDragAllowed(const MouseEvent& event)
{
    const SelectionUIOptions* options = SelectionUIOptions::getSelectionUIOptions();
    return options && options->getDragOnSelection() && !event.hasAny(MouseEvent::Shift | MouseEvent::Control) &&
           !JournalData::filePlayingIsOlderThan(PickVersion::pressAndDrag);
}

void PickEditor::setLastLBtnDownPos(const XYZ& point, const XYZ& direction)
{
    m_lastLBtnDownPos = {point, direction};
    m_buttonDownPending = true;
}

void PickEditor::beginPress(const MouseEvent& event)
{
    setLastLBtnDownPos(event.point, event.direction);
    m_mouseMoved = false;
}

bool PickEditor::startDragIfDue(MouseEvent* event)
{
    const Ray press = m_lastLBtnDownPos;
    const double threshold = dragThreshold * getModelPickEps_NON_PERSPECTIVE() + lengthTolerance;
    if (!m_buttonDownPending || press.origin.distanceTo(event->point) <= threshold)
        return true;
    m_mouseMoved = true;
    if (!event->has(MouseEvent::LeftButton))
        return true;

    m_lastMouse = press;
    event->journal();
    if (!survives([&] { onDrag(event, press.origin, press.direction, &m_pickForDrag); }))
        return false;
    m_pickForDrag.reset();
    m_buttonDownPending = false;
    return true;
}

void PickEditor::onDrag(MouseEvent*, const XYZ& pressPoint, const XYZ&, Owner<Pick>*)
{
    if (!m_selectRectangular)
        return;
    auto window = std::make_shared<SelectRectEditor>(m_selectionPtr, pressPoint, m_pickFilter, PickBoxMode::ByDirection,
                                                     std::static_pointer_cast<PickEditor>(validateShared()));
    window->setTarget(m_target);
    std::shared_ptr<Editor> child = std::move(window);
    linkSubEditor(&child);
}

void PickEditor::updatePickForDrag()
{
    const Candidates& candidates = sharedCandidates();
    if (!m_selectionPtr || m_selectionPtr->isEmpty() || candidates.isEmpty())
        return;

    const Pick* pick = getCurrentCandidate();
    if (const auto* first = kindCast<SinglePickCand>(candidates.all().front().get()); !pick && first)
        pick = &first->getPick();
    const auto* several = candidates.current<MultiPickCand>();
    if (!pick && several && !several->picks().empty() && getADocument()->fact(prefersChainSelection))
        pick = &several->picks().front();
    if (pick && m_selectionPtr->contains(*pick))
        m_pickForDrag = pick->copy();
}

EditorResult PickEditor::updateSelectionForDrag(MouseEvent* event)
{
    if (!event->isMove())
        return EditorResult::Continue;
    const ContextualUIRefreshScope oneRefresh;
    if (const EditorResult result = updateSelection(event); endsEditor(result))
        return result;
    updatePickForDrag();

    const SelectionUIOptions* options = SelectionUIOptions::getSelectionUIOptions();
    const bool onlyAnnotations =
        options && !options->getDragOnSelection() && DebugModes::AlwaysPressAndDragAnnotations.isSet();
    if (onlyAnnotations && m_selectionPtr && getADocument() && !isOneLightAnnotation(*getADocument(), *m_selectionPtr))
        m_selectionPtr->clearSelected();
    return EditorResult::Continue;
}

} // namespace tlv
