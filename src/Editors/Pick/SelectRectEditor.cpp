#include "SelectRectEditor.h"

#include "Bedrock/Resources/CommandIds.h"
#include "BoxSelectHint.h"
#include "DrawKernel/View/GView.h"
#include "ExternalInstances.h"
#include "PickEditor.h"
#include "PickJournal.h"
#include "SelectRect.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "ShellMFC/Editing/JournalDataSelection.h"
#include "SnagLib/DBPicker.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Categories/CategoryStyles.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/APIAppInfo.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/UIHelpers/DMHelper.h"

#include <algorithm>
#include <utility>

namespace tlv {

namespace {

bool isInAddInPick(const ADocument* document)
{
    return APICallDepthManager::isTalvoInAPIMode() && document &&
           document->service<APIAppInfo>().getAPIStatus() == APIStatus::PickOperation;
}

} // namespace

SelectRectEditor::SelectRectEditor(Selection* target, const XYZ& start, PickFilter* filter, PickBoxMode mode,
                                   const std::shared_ptr<PickEditor>& parent, ADocument* addInDocument,
                                   std::optional<AString> prompt)
    : m_targetSelection(target),
      m_filter(filter),
      m_boxMode(mode),
      m_parent(parent),
      m_addInDocument(addInDocument),
      m_prompt(std::move(prompt)),
      m_firstCorner(start),
      m_secondCorner(start)
{
}

bool SelectRectEditor::isSelectInside(const XYZ& point) const
{
    if (m_boxMode != PickBoxMode::ByDirection)
        return m_boxMode == PickBoxMode::Inside;
    return getGView()->localToPage(point).x > getGView()->localToPage(m_firstCorner).x;
}

bool SelectRectEditor::servesAddIn() const
{
    return isInAddInPick(m_addInDocument);
}

bool SelectRectEditor::isInAPIPickOperationAndTargetIsNotElement() const
{
    return isInAddInPick(m_addInDocument ? m_addInDocument : getADocument()) && m_target != GTarget::Element;
}

void SelectRectEditor::getStatusPrompt(AString* prompt)
{
    if (m_prompt)
        *prompt = *m_prompt;
    else
        Editor::getStatusPrompt(prompt);
}

ResourceId SelectRectEditor::getCursorImpl() const
{
    ResourceId cursor = Editor::getCursorImpl();
    if (!selectOnButtonDown())
        getCursorForSelectionIncrementMode(m_incrementMode, &cursor);
    return cursor;
}

bool SelectRectEditor::onUpdateCommand(CoreId command, ActionUI* ui)
{
    if (!servesAddIn() || command == Cmd::Exit || command == Cmd::Cancel)
        return false;
    ui->enable(false);
    return true;
}

EditorResult SelectRectEditor::onLButtonDown(MouseEvent* event)
{
    if (servesAddIn()) {
        m_buttonPressed = true;
        m_firstCorner = m_secondCorner = event->point;
    }
    return EditorResult::Continue;
}

EditorResult SelectRectEditor::onMouseMove(MouseEvent* event)
{
    if (awaitsPress())
        return EditorResult::Continue;
    if (std::exchange(m_firstMove, false))
        setCapture();
    m_incrementMode = PickEditor::detectSelectionIncrementMode(event);
    if (std::exchange(m_secondCorner, event->point) == event->point)
        return EditorResult::Continue;

    const bool inside = isSelectInside(m_secondCorner);
    m_boxed.setSelectedPicks(pickInBox(inside));
    giveTmpDrawListToUndrawList();
    lendToTmpDrawList(drawSelectRect(m_firstCorner, m_secondCorner, inside, getGView(), getADocument()));
    dynamicRedrawRequest();
    return EditorResult::Continue;
}

EditorResult SelectRectEditor::onLButtonUp(MouseEvent* event)
{
    if (awaitsPress())
        return EditorResult::Continue;
    giveTmpDrawListToUndrawList();
    releaseCapture();
    getADocument()->updateAllViews();
    // Last, as the parent may answer by ending itself, and this editor with it.
    updateSelection(*event);
    return EditorResult::Finished;
}

EditorResult SelectRectEditor::onMetaKey(unsigned, bool, MouseEvent* event)
{
    m_incrementMode = PickEditor::detectSelectionIncrementMode(event);
    return EditorResult::Continue;
}

Owner<GRep> SelectRectEditor::generatePostMortemGRep()
{
    if (!getGView())
        return nullptr;
    Owner<GRep> band = drawSelectRect(m_firstCorner, m_secondCorner, true, getGView(), getADocument());
    band->setStyle(CategoryStyles::styleOf(getADocument(), CAT_SysCrashGraphics));
    return band;
}

Arr<Pick> SelectRectEditor::pickInBox(bool inside) const
{
    GPicker picker(*getGView(), m_firstCorner, m_secondCorner, inside ? PickBoxRule::Inside : PickBoxRule::Crossing);
    picker.setTarget(m_target);
    picker.setPickFilter(m_filter);
    if (const std::shared_ptr<PickEditor> parent = m_parent.lock()) {
        picker.setAllowDisplacedElements(parent->getAllowDisplacedElements());
        parent->applyFaceInteriorMode(picker);
    }
    const ADocument* document = getADocument();
    DBPicker(document).traverse(picker);

    Arr<Pick> picks = picker.takePicks();
    if (!isInAPIPickOperationAndTargetIsNotElement()) {
        BoxSelectRules rules(getDBView());
        std::erase_if(picks, [&](const Pick& pick) {
            const Element* element = document->getElement(pick.getElementId());
            return element && rules.dontBoxSelect(*element);
        });
    }
    if (!inside)
        updateExternalDataInstancesPicks(picks);
    return picks;
}

void SelectRectEditor::updateExternalDataInstancesPicks(Arr<Pick>& picks) const
{
    const XYZ a = getGView()->localToPage(m_firstCorner);
    const XYZ b = getGView()->localToPage(m_secondCorner);
    const auto [left, right] = std::minmax({wholePixels(a.x), wholePixels(b.x)});
    const auto [top, bottom] = std::minmax({wholePixels(a.y), wholePixels(b.y)});
    const PixelRect box{left, top, right, bottom};

    // The picker answers in ascending order.
    const std::ptrdiff_t geometricCount = std::ssize(picks);
    forEachPickableExternalInstance(*getDBView(), m_filter, [&](const ExternalInstance& instance) {
        const ElementId id = instance.element.getId();
        if (!std::ranges::binary_search(picks.begin(), picks.begin() + geometricCount, id, {}, &Pick::getElementId) &&
            !instance.server.pickBox(*getADocument(), *getDBView(), instance.data, id, box).empty())
            picks.emplace_back(id);
    });
}

void SelectRectEditor::updateSelection(const MouseEvent& event)
{
    if (!m_targetSelection)
        return;
    const bool oldJournal = selectOnButtonDown();
    m_incrementMode = oldJournal ? SelectionIncrementMode::Toggle : PickEditor::detectSelectionIncrementMode(&event);

    removePicksOfMissingElements(&m_boxed, getADocument());
    JournalDataSelection record;
    record.setSelectionIncrement(m_incrementMode, m_boxed);
    const Selection before = *m_targetSelection;
    if (servesAddIn())
        m_incrementMode = SelectionIncrementMode::Add;
    ModScope::mergeSelectionsAndUpdateTempElements(m_targetSelection, &m_boxed, m_incrementMode,
                                                   TempElemUpdateContext(getDBViewId(), getGView()));
    if (oldJournal) {
        BoxSelectHint hint(*getADocument(), before, m_boxed, *m_targetSelection);
        recordOrCheck(hint);
    } else {
        record.setResultingSelection(*m_targetSelection);
        record.recordOrCheck();
    }

    if (PickEditor* parent = m_parent.lock().get())
        parent->onSelectionChanged(SelectionChange::Unchanged, nullptr);
}

} // namespace tlv
