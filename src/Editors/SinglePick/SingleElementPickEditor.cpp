/*
 * Asks for one element and writes its id to a variable of the caller, which holds either a host
 * element alone or one in a link as well. The base class works on a private selection in single
 * mode; the press handler reads the picks from it and `elementOf` turns them into ids. The press
 * then ends the editor with the result chosen in the options.
 */
#include "SingleElementPickEditor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "TalvoDB/Document/APIAppInfo.h"

namespace tlv {
namespace {

// Needs a pick of at least two levels, since it reads the last two: with three levels, those are 1
// for the link and 2 for the element.
std::optional<HostOrLinkElementId> linkedElementOf(const Pick& pick)
{
    const PickLevel link = pick.level(pick.levelCount() - 2);
    const PickLevel inner = pick.level(pick.levelCount() - 1);
    const HostOrLinkElementId id{link.elementId, {inner.elementId}};
    // Tags on the inner level mean that only a part of the element was picked, which does not
    // count.
    const bool isWhole = link.kind == PickLevelKind::LinkInstance && inner.tags.empty();
    return isWhole && id.isValid() && id.isInLink() ? std::optional(id) : std::nullopt;
}

} // namespace

SingleElementPickEditor::SingleElementPickEditor(Owner<PickFilter> filter, const SingleElementPickOptions& options)
    : RequestedPickEditor(filter.get()),
      m_pointOut(options.pointOut),
      m_filter(std::move(filter)),
      m_mode(options.mode),
      m_prompt(options.prompt),
      m_promptText(options.promptText),
      m_cursorId(options.cursor)
{
    // A press returns this value, so `Continue` would leave the editor running after it has
    // answered.
    fatalAssert(endsEditor(m_mode));
    // The address of `m_ownSelection` is handed over in the body because members are constructed
    // after the base class.
    setSelectionPtr(&m_ownSelection, SelectionMode::Single);
    if (options.preselection)
        m_preselection.emplace().setSelectedPicks(options.preselection->getPicks());
}

SingleElementPickEditor::SingleElementPickEditor(Owner<PickFilter> filter, ElementId* out,
                                                 const SingleElementPickOptions& options)
    : SingleElementPickEditor(std::move(filter), options)
{
    m_elementOut = out;
    if (out)
        *out = {};
}

SingleElementPickEditor::SingleElementPickEditor(Owner<PickFilter> filter, HostOrLinkElementId* out,
                                                 const SingleElementPickOptions& options)
    : SingleElementPickEditor(std::move(filter), options)
{
    m_hostOrLinkOut = out;
    if (out)
        *out = {};
}

// Defined where `PickFilter.h` is included, as destroying the owned filter needs the complete
// type.
SingleElementPickEditor::~SingleElementPickEditor() = default;

void SingleElementPickEditor::getStatusPrompt(AString* prompt)
{
    if (m_promptText)
        *prompt = *m_promptText;
    else
        PickEditor::getStatusPrompt(prompt);
}

Selection* SingleElementPickEditor::getSelectionToHilite(bool forDrawing)
{
    if (m_preselection && APICallDepthManager::isTalvoInAPIMode())
        return &*m_preselection;
    return PickEditor::getSelectionToHilite(forDrawing);
}

std::optional<HostOrLinkElementId> SingleElementPickEditor::elementOf(const Pick& pick) const
{
    if (pick.isWholeElement())
        return HostOrLinkElementId{pick.getElementId()};
    // A linked element is accepted only if the caller's variable can name it. The count check
    // keeps `linkedElementOf` from asking for a negative level.
    return m_hostOrLinkOut && pick.levelCount() > 1 ? linkedElementOf(pick) : std::nullopt;
}

EditorResult SingleElementPickEditor::onLButtonDown(MouseEvent* event)
{
    Arr<HostOrLinkElementId> picked;
    for (const Pick& pick : m_ownSelection.getPicks()) {
        if (const auto element = elementOf(pick))
            picked.push_back(*element);
    }
    if (picked.size() > 1)
        dbgWarn("SingleElementPickEditor should only have one selection!", DbgWarnSeverity::Fatal);

    if (!picked.empty() && m_hostOrLinkOut)
        *m_hostOrLinkOut = picked.front();
    if (!picked.empty() && m_elementOut)
        *m_elementOut = picked.front().hostElementId;
    // The point is written even if the press found no element, so the caller must tell a hit by
    // the id.
    if (m_pointOut)
        *m_pointOut = event->point;
    return m_mode;
}

} // namespace tlv
