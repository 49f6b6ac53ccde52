#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Resources/CoreId.h"
#include "ShellMFC/Editing/EditorResult.h"

#include <functional>
#include <memory>
#include <optional>

namespace tlv {

class ActionUI;
class ADocument;
class Editor;
class Transaction;

/// An editor with its chain of children, and the transaction they run in.
///
/// The stack is the editors' only owner and takes no second reference while it calls one, so any call into an editor
/// may change the stack, and even destroy the editor called.
class EditorStack {
public:
    using Event = std::function<EditorResult(Editor&)>;

    /// `onEditorEnded` is called after each editor has gone.
    explicit EditorStack(std::function<void()> onEditorEnded);
    ~EditorStack();

    bool isEmpty() const { return m_levels.empty(); }
    std::size_t depth() const { return m_levels.size(); }
    Editor& at(std::size_t level) const { return *m_levels[level].editor; }
    Editor* innermost() const { return isEmpty() ? nullptr : &at(depth() - 1); }
    bool contains(const Editor& editor) const { return levelOf(editor).has_value(); }
    /// The command that started the outermost editor.
    CoreId command() const { return isEmpty() ? CoreId() : m_command; }
    /// Whether an editor is just being aborted or destroyed.
    bool isEnding() const { return m_ending; }

    /// Begins an empty stack and loads `editor`. `transaction` may be null.
    void start(std::shared_ptr<Editor> editor, ADocument* document, CoreId command, Owner<Transaction> transaction);
    /// Puts `child` below `parent`, in place of any other; `loadPending` loads it.
    void link(const Editor& parent, std::shared_ptr<Editor> child);
    void loadPending();

    /// Takes the only editor out without ending it, for `resume` to put back.
    std::shared_ptr<Editor> suspend();
    void resume(std::shared_ptr<Editor> editor, CoreId command);

    /// Gives the event to the innermost editor, and ends that if it answers so.
    void deliver(const Event& event);
    /// Offers the command to each editor from the innermost out to `lastLevel`. True when one took it.
    bool offerCommand(CoreId command, std::size_t lastLevel = 0);
    bool offerUpdate(CoreId command, ActionUI* ui) const;

    /// Aborts the editors from the innermost up to and including the one at `level`; its parent hears `NoChange`.
    void cancelFrom(std::size_t level);
    /// Aborts the children of `parent`, which hears nothing of it.
    void abortChildrenOf(const Editor& parent);
    void abortAll() { abortFrom(0); }

private:
    struct Level {
        std::shared_ptr<Editor> editor;
        bool loaded = false;
    };

    std::optional<std::size_t> levelOf(const Editor& editor) const;
    void deliverTo(Editor& editor, const Event& event);
    void finish(const Editor& editor, EditorResult result);
    void abortFrom(std::size_t level);
    /// Removes the innermost editor, which has answered `result` or, without one, is aborted.
    void pop(std::optional<EditorResult> result);
    void tellParent(std::size_t childLevel, EditorResult result);

    Arr<Level> m_levels;
    CoreId m_command;
    Owner<Transaction> m_transaction;
    std::function<void()> m_onEditorEnded;
    bool m_ending = false;
    /// An abort that was asked for while an editor was ending, and is carried out right after.
    std::optional<std::size_t> m_abortLevel;
};

} // namespace tlv
