/*
 * Moves one pick with the mouse in steps, each the difference between the new place and the last
 * one. Loading decides whether the drag is held to a line, mouse moves apply the steps, and the
 * release regenerates, updates the temporary elements and ends the editor.
 */
#include "SimpleDragEditor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "DragGeometry.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Move/MoveHelper.h"
#include "TalvoUI/ModScope/ModScopeTempElemUpdate.h"

#include <utility>

namespace tlv {

SimpleDragEditor::SimpleDragEditor(const Pick& pick, bool regenerateWhileDragging, const XYZ* startPoint)
    : m_pick(pick), m_regenerateWhileDragging(regenerateWhileDragging)
{
    if (startPoint)
        m_startPoint = *startPoint;
    m_selection.setSelected(pick.getElementId());
}

ResourceId SimpleDragEditor::statusPrompt() const
{
    return {"IDS_DRAG_OBJECT", 10816};
}

ResourceId SimpleDragEditor::getCursorImpl() const
{
    if (m_forbidden)
        return {"IDC_CURSOR_FORBIDDEN_ACTION", 9123};
    return m_moveDirection ? ResourceId("IDC_CURSOR_STD2WAYARROWNS", 9078)
                           : ResourceId("IDC_CURSOR_STD4WAYARROW", 9077);
}

EditorResult SimpleDragEditor::onLoadEditor()
{
    // No direction is sought without a start point, so a set `m_moveDirection` implies a set
    // `m_startPoint`; `onMouseMove` relies on that when it builds the line.
    if (!m_startPoint)
        return EditorResult::Continue;
    const Element* element = getDraggedElement();
    if (!element) {
        dbgWarn("The element to drag is missing.");
        return EditorResult::Continue;
    }
    if (MoveHelper::createHelper(element)->canBeDragged())
        m_moveDirection = MoveHelper::getActualMoveDirWrapper(*element, m_pick, getDBView());
    // A free drag leaves `m_lastPoint` empty, and the first mouse move then fills it without
    // moving anything.
    if (m_moveDirection)
        m_lastPoint = m_startPoint;
    return EditorResult::Continue;
}

EditorResult SimpleDragEditor::onMouseMove(MouseEvent* event)
{
    if (!m_lastPoint) {
        m_lastPoint = event->point;
        return EditorResult::Continue;
    }
    if (!getDraggedElement())
        return EditorResult::Finished;

    // The line runs through the start point rather than the last place, so small errors do not add
    // up during the drag.
    const std::optional<XYZ> place =
        m_moveDirection ? placeOnLineNearCursor({*m_startPoint, *m_moveDirection}, event->point, *getGView())
                        : event->point;
    m_forbidden = !place;
    // `m_lastPoint` is kept, so the next allowed place makes up the whole distance.
    if (m_forbidden)
        return EditorResult::Continue;

    // The exchange stores the new place and yields the old one: going from x = 2 to x = 5 moves
    // the pick by 3, and the next step counts from 5.
    MoveHelper::movePicks(*getADocument(), {m_pick}, *place - *std::exchange(m_lastPoint, place));
    if (m_regenerateWhileDragging)
        regenerate("SimpleDragEditor::onMouseMove");
    else if (const Owner<MoveHelper> helper = MoveHelper::createHelper(getDraggedElement()))
        helper->changeAppearance();
    dynamicRedrawRequest();
    return EditorResult::Continue;
}

EditorResult SimpleDragEditor::onLButtonUp(MouseEvent*)
{
    regenerate("SimpleDragEditor::onLButtonUp");
    ModScopeTempElemUpdate::updateTempElementsForEditor(getADocument(), this);
    return EditorResult::Finished;
}

Element* SimpleDragEditor::getDraggedElement() const
{
    return getADocument() ? getADocument()->getElement(m_pick.getElementId()) : nullptr;
}

void SimpleDragEditor::regenerate(const char* caller)
{
    if (failed(getADocument()->regenerate(RegenerateOptions(caller))))
        dbgWarn(AString::format("Unhandled regen failure in %s()", caller));
}

} // namespace tlv
