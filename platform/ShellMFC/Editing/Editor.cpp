/*
 * Supplies the base behaviour of an editor: neutral answers to keys, lookups of the place it works
 * in, links to child editors and temporary graphics. The lookups go from the document to its
 * canvas window and from there to the view, and give null or an empty id when there is no window.
 * Child links, aborts and posted commands go through `change` of the `ManageEditing`
 * implementation. Graphics pass through two lists: lent ones wait in the pending list until a
 * redraw request moves them to the list that is drawn.
 */
#include "Editor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/FYI.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/View/GView.h"
#include "ManageEditingImpl.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "ShellMFC/Views/CanvasInterface.h"

#include <algorithm>
#include <iterator>

namespace tlv {

ResourceId getNoStatusPrompt()
{
    return {};
}

Editor::Editor() = default;

Editor::~Editor() = default;

void Editor::getStatusPrompt(AString* prompt)
{
    const ResourceId text = statusPrompt();
    *prompt = text.isValid() ? AString::loadString(text) : AString();
}

void Editor::processCommand(CoreId command, bool* handled, EditorResult* result)
{
    // A command that is already handled leaves `*result` untouched, so an override may deal with a
    // command first and then call this form.
    if (!*handled)
        *handled = onCommand(command, result);
}

EditorResult Editor::processChar(unsigned character, MouseEvent* event, bool* handled)
{
    return onChar(character, event, handled);
}

EditorResult Editor::processMetaKey(unsigned key, bool down, MouseEvent* event)
{
    return onMetaKey(key, down, event);
}

EditorResult Editor::onChar(unsigned, MouseEvent*, bool*)
{
    return EditorResult::Continue;
}

EditorResult Editor::onMetaKey(unsigned, bool, MouseEvent*)
{
    return EditorResult::Continue;
}

Owner<GRep> Editor::generatePostMortemGRep()
{
    return nullptr;
}

ADocument* Editor::getADocument() const
{
    // `EditorStack` sets `m_document` when it starts or links the editor; until then the active
    // document stands in.
    return m_document ? m_document : ManageEditing::instance().getActiveDocument();
}

DBView* Editor::getDBView() const
{
    const CanvasInterface* window = getCanvasInterface();
    return window ? window->getWorkingDBView() : nullptr;
}

ElementId Editor::getDBViewId() const
{
    const CanvasInterface* window = getCanvasInterface();
    return window ? window->getWorkingDBViewId() : ElementId();
}

GView* Editor::getGView() const
{
    const CanvasInterface* window = getCanvasInterface();
    return window ? window->getWorkingGView() : nullptr;
}

Canvas* Editor::getCanvas() const
{
    const CanvasInterface* window = getCanvasInterface();
    return window ? &window->canvas() : nullptr;
}

CanvasInterface* Editor::getCanvasInterface() const
{
    return ManageEditing::instance().getCanvasOf(getADocument());
}

std::shared_ptr<TalvoKestrixImpl> Editor::getKestrix() const
{
    return getCanvas() ? getCanvas()->getKestrix() : nullptr;
}

double Editor::getModelPickEps_NON_PERSPECTIVE() const
{
    const GView* view = getGView();
    return view ? view->getGlobalPickEps_NON_PERSPECTIVE() : lengthTolerance;
}

std::shared_ptr<Editor> Editor::validateShared()
{
    // Gives null rather than throwing when no shared pointer owns the editor, as during its
    // constructor or destructor.
    return weak_from_this().lock();
}

void Editor::linkSubEditor(std::shared_ptr<Editor>* child)
{
    ManageEditing::Impl& editing = *ManageEditing::instance().m_impl;
    // `docEditors` is only the fallback here, so it does not prove that the editor runs; the check
    // below still has to ask the stack. When that refuses, `*child` stays with the caller.
    EditorStack& stack = editing.viewEditors.contains(*this) ? editing.viewEditors : editing.docEditors;
    if (!*child || !stack.contains(*this)) {
        dbgWarn("A child editor can be linked only to a running editor.");
        return;
    }
    editing.change([&] { stack.link(*this, std::move(*child)); });
}

void Editor::killSubEditors()
{
    ManageEditing::Impl& editing = *ManageEditing::instance().m_impl;
    EditorStack& stack = editing.viewEditors.contains(*this) ? editing.viewEditors : editing.docEditors;
    // An editor that is in neither stack has no level there, and the call then does nothing.
    editing.change([&] { stack.abortChildrenOf(*this); });
}

void Editor::postCommand(CoreId command, CoreId followUp)
{
    ManageEditing& editing = ManageEditing::instance();
    editing.m_impl->change([&] {
        editing.postCommand(command);
        if (followUp.isValid())
            editing.postCommand(followUp);
    });
}

bool Editor::shiftPressed()
{
    return ManageWorkstationInput::instance().isHeld(MouseEvent::Shift);
}

bool Editor::controlPressed()
{
    return ManageWorkstationInput::instance().isHeld(MouseEvent::Control);
}

void Editor::initTransactionOwnerSerialNumber(long long transactionId, bool transactionUsed)
{
    FYI::fyiComment(AString::format("Editor started %s transaction %d", transactionUsed ? "in" : "beside",
                                    static_cast<std::int64_t>(transactionId)));
}

void Editor::setFocus()
{
    if (CanvasInterface* window = getCanvasInterface())
        window->setFocus();
}

void Editor::setCapture()
{
    if (CanvasInterface* window = getCanvasInterface())
        window->setCapture();
}

void Editor::releaseCapture()
{
    if (CanvasInterface* window = getCanvasInterface())
        window->releaseCapture();
}

void Editor::lendToTmpDrawList(std::shared_ptr<const GRep> graphics)
{
    // Null graphics are dropped here, so neither list holds a null pointer for drawing code to
    // trip over.
    if (graphics)
        m_pendingTmpDrawList.push_back(std::move(graphics));
}

void Editor::giveTmpDrawListToUndrawList()
{
    // Also drops graphics that were lent but not yet shown. No redraw is requested here.
    m_pendingTmpDrawList.clear();
    m_tmpDrawList.clear();
}

void Editor::movePendingTmpDrawListToTmpDrawList()
{
    // Moving leaves null pointers behind in the pending list, so it must be cleared, or the next
    // call would append them.
    std::move(m_pendingTmpDrawList.begin(), m_pendingTmpDrawList.end(), std::back_inserter(m_tmpDrawList));
    m_pendingTmpDrawList.clear();
}

void Editor::appendGRepsToDraw(Arr<std::shared_ptr<const GRep>>& graphics) const
{
    // Pending graphics are left out: they count only after a redraw request has moved them.
    graphics.insert(graphics.end(), m_tmpDrawList.begin(), m_tmpDrawList.end());
}

void Editor::dynamicRedrawRequest()
{
    // The move comes before the refresh, so that the refresh finds the new graphics in the drawn
    // list. It takes place even without a window.
    movePendingTmpDrawListToTmpDrawList();
    if (CanvasInterface* window = getCanvasInterface())
        window->refreshOverlays();
}

} // namespace tlv
