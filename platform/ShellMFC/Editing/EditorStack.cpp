/*
 * Runs a chain of editors, with the outermost at level 0 and events going to the innermost.
 * `deliverTo` calls an editor, lets `finish` remove it if its answer ends it, and then loads any
 * editor still waiting. `pop` sets `m_ending` while an editor is aborted and destroyed; aborts
 * requested meanwhile are only noted in `m_abortLevel` and carried out afterwards. The transaction
 * belongs to level 0 and is settled when that editor is popped.
 */
#include "EditorStack.h"

#include "Bedrock/Core/ScopedValue.h"
#include "Editor.h"
#include "TalvoDB/Transactions/Transaction.h"

#include <algorithm>
#include <utility>

namespace tlv {

EditorStack::EditorStack(std::function<void()> onEditorEnded) : m_onEditorEnded(std::move(onEditorEnded)) {}

EditorStack::~EditorStack() = default;

void EditorStack::start(std::shared_ptr<Editor> editor, ADocument* document, CoreId command,
                        Owner<Transaction> transaction)
{
    editor->m_document = document;
    m_levels.push_back({std::move(editor)});
    m_command = command;
    m_transaction = std::move(transaction);
    // Comes last: the editor may finish while loading, and `pop` then needs the transaction in
    // place.
    loadPending();
}

void EditorStack::link(const Editor& parent, std::shared_ptr<Editor> child)
{
    child->m_document = parent.m_document;
    child->m_isViewEditor = parent.m_isViewEditor;
    const std::size_t level = *levelOf(parent) + 1;
    abortFrom(level);
    // Fails when the abort was put off or an aborted editor changed the stack; the child is then
    // dropped.
    if (depth() == level)
        m_levels.push_back({std::move(child)});
}

void EditorStack::loadPending()
{
    // The flag is set before the call, so the nested `loadPending` in `deliverTo` cannot load the
    // editor twice.
    if (isEmpty() || m_ending || std::exchange(m_levels.back().loaded, true))
        return;
    deliver(&Editor::onLoadEditor);
}

std::shared_ptr<Editor> EditorStack::suspend()
{
    std::shared_ptr<Editor> editor = std::move(m_levels.front().editor);
    m_levels.clear();
    return editor;
}

void EditorStack::resume(std::shared_ptr<Editor> editor, CoreId command)
{
    // Marked as loaded, so that `onLoadEditor` is not called again.
    m_levels.push_back({std::move(editor), true});
    m_command = command;
}

void EditorStack::deliver(const Event& event)
{
    if (!isEmpty())
        deliverTo(*innermost(), event);
}

bool EditorStack::offerCommand(CoreId command, std::size_t lastLevel)
{
    bool handled = false;
    // An editor may shrink the stack during its call. If three levels drop to one, `min(2, 1)`
    // goes on with level 0.
    for (std::size_t level = depth(); level > lastLevel && !handled; level = std::min(level - 1, depth())) {
        deliverTo(at(level - 1), [&](Editor& editor) {
            EditorResult result = EditorResult::Continue;
            editor.processCommand(command, &handled, &result);
            handled = handled || result == EditorResult::Killed;
            return result;
        });
    }
    return handled;
}

bool EditorStack::offerUpdate(CoreId command, ActionUI* ui) const
{
    return std::any_of(m_levels.rbegin(), m_levels.rend(),
                       [&](const Level& level) { return level.editor->processUpdateCommand(command, ui); });
}

void EditorStack::cancelFrom(std::size_t level)
{
    if (level >= depth())
        return;
    abortFrom(level);
    tellParent(level, EditorResult::NoChange);
}

void EditorStack::abortChildrenOf(const Editor& parent)
{
    if (const std::optional<std::size_t> level = levelOf(parent))
        abortFrom(*level + 1);
}

std::optional<std::size_t> EditorStack::levelOf(const Editor& editor) const
{
    for (std::size_t level = 0; level < depth(); ++level) {
        if (&at(level) == &editor)
            return level;
    }
    return std::nullopt;
}

void EditorStack::deliverTo(Editor& editor, const Event& event)
{
    const std::weak_ptr<Editor> watch = editor.weak_from_this();
    const EditorResult result = event(editor);
    // The weak pointer shows whether the call destroyed the editor, in which case the reference
    // must not be used.
    if (endsEditor(result) && !watch.expired())
        finish(editor, result);
    loadPending();
}

void EditorStack::finish(const Editor& editor, EditorResult result)
{
    const std::optional<std::size_t> level = levelOf(editor);
    if (!level)
        return;
    abortFrom(*level + 1);
    if (depth() != *level + 1)
        return;
    pop(result);
    if (m_abortLevel)
        abortFrom(*m_abortLevel);
    tellParent(*level, result);
}

void EditorStack::abortFrom(std::size_t level)
{
    // The outermost request wins: levels 2 and 1 together become 1.
    m_abortLevel = std::min(level, m_abortLevel.value_or(level));
    if (m_ending)
        return;
    // The level is read afresh each round, as an aborted editor may lower it.
    while (m_abortLevel && depth() > *m_abortLevel)
        pop(std::nullopt);
    m_abortLevel.reset();
}

void EditorStack::pop(std::optional<EditorResult> result)
{
    // The editor goes before the transaction, as it may hold transactions of its own that are nested in that one.
    const Owner<Transaction> transaction = depth() == 1 ? std::move(m_transaction) : nullptr;
    {
        const ScopedValue ending(m_ending, true);
        // Declared after `ending`, so the editor is destroyed while `m_ending` still holds.
        const Level level = std::move(m_levels.back());
        m_levels.pop_back();
        if (!result && level.loaded)
            level.editor->processAbortEditor();
    }
    m_onEditorEnded();
    // `Finished` and `Cancelled` commit. After `NoChange` or an abort the transaction is destroyed
    // uncommitted.
    if (transaction && result && *result != EditorResult::NoChange)
        transaction->commit();
}

void EditorStack::tellParent(std::size_t childLevel, EditorResult result)
{
    // The depth check skips a parent that has gone too, or that already has another child.
    if (childLevel > 0 && depth() == childLevel && !m_ending)
        deliver([result](Editor& parent) { return parent.processChildFinished(result); });
}

} // namespace tlv
