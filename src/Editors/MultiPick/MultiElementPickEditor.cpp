/*
 * Turns changes of a private selection into separate reports of added and removed elements. The
 * base class does the picking into m_ownSelection, and onSelectionChanged compares the result with
 * m_currentSelElems, the pick as last reported. Preselecting and clearing update both together, so
 * neither shows up later as a change.
 */
#include "MultiElementPickEditor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {
namespace {

// Keeps the order of `ids`, which is a copy: {3, 7, 9} without {7} gives {3, 9}.
Arr<ElementId> idsNotAmong(Arr<ElementId> ids, const Arr<ElementId>& others)
{
    const HashSet<ElementId> unwanted(others.begin(), others.end());
    std::erase_if(ids, [&](ElementId id) { return unwanted.contains(id); });
    return ids;
}

} // namespace

// The base class is initialized first and gets the raw pointer while `filter` still owns the
// object. Moving the ownership into m_pickFilter afterwards does not change the address.
MultiElementPickEditor::MultiElementPickEditor(ADocument* document, Owner<PickFilter> filter, CoreId command, int mode,
                                               ResourceId prompt, ResourceId cursor, bool multSel,
                                               bool allowChangeMulti)
    : MultiPickEditor(filter.get(), command, multSel, allowChangeMulti, true),
      m_prompt(prompt.isValid() ? prompt : getNoStatusPrompt()),
      m_cursor(cursor),
      m_mode(mode),
      m_pickFilter(std::move(filter)),
      m_document(document)
{
    fatalAssert(mode != 0);
}

MultiElementPickEditor::~MultiElementPickEditor() = default;

void MultiElementPickEditor::setPreselectedElements(const Arr<ElementId>* elements)
{
    m_currentSelElems = elements ? *elements : Arr<ElementId>();
    m_ownSelection.setSelectedElements(m_currentSelElems);
}

void MultiElementPickEditor::setPreselectedElements(const Set<ElementId>* elements)
{
    // A Set has no order of picking, so its iteration order stands in for one.
    const Arr<ElementId> ascending = elements ? Arr<ElementId>(elements->begin(), elements->end()) : Arr<ElementId>();
    setPreselectedElements(&ascending);
}

EditorResult MultiElementPickEditor::onLoadEditor()
{
    // Directs picks into the private selection before the base class loads.
    setSelectionPtr(&m_ownSelection, SelectionMode::ByModifierKeys);
    if (m_document)
        m_document->updateAllViews();
    return MultiPickEditor::onLoadEditor();
}

void MultiElementPickEditor::onAbortEditor()
{
    // The pick is dropped only if concludePick agrees.
    if (concludePick())
        clearPicks();
}

void MultiElementPickEditor::clearPicks()
{
    m_ownSelection.clearSelected();
    m_currentSelElems.clear();
}

void MultiElementPickEditor::onSelectionChanged(SelectionChange change, const Pick* firstPick)
{
    MultiPickEditor::onSelectionChanged(change, firstPick);

    // Going from {4, 5} to {5, 8} gives added {8} and removed {4}.
    Arr<ElementId> picked = m_ownSelection.getSelectedElements();
    const Arr<ElementId> added = idsNotAmong(picked, m_currentSelElems);
    const Arr<ElementId> removed = idsNotAmong(m_currentSelElems, picked);
    // Either callback may destroy this editor, so the weak pointer is tested before each further
    // use of a member.
    const std::weak_ptr<Editor> self = weak_from_this();
    if (!removed.empty())
        onRemoveElemSel(removed);
    if (!added.empty() && !self.expired())
        onAddElemSel(added);
    // Stored last, so getCurrentSelElems still returns the previous pick while the callbacks run.
    if (!self.expired())
        m_currentSelElems = std::move(picked);
}

} // namespace tlv
