#pragma once

#include <memory>

namespace tlv {

class Editor;

/// Proof that a caller has thought about its editor being ended by the call it makes.
class IKillEditorCheck {};

/// For a caller that is no editor, or touches none afterwards.
class KillingEditorIsSafe : public IKillEditorCheck {};

/// Tells whether an editor was destroyed during a call. It warns if nobody asks.
class KillEditorCheck : public IKillEditorCheck {
public:
    /// Watches `editor` or, without one, the active document editor. `newEditor` is where the call may leave a
    /// successor. Pass a temporary: a pointer that the caller keeps would keep the editor alive.
    explicit KillEditorCheck(const std::shared_ptr<Editor>& editor = {},
                             const std::shared_ptr<Editor>* newEditor = nullptr);
    KillEditorCheck(const KillEditorCheck&) = default;
    KillEditorCheck& operator=(const KillEditorCheck&) = default;
    ~KillEditorCheck();

    bool wasKilled() const;

private:
    std::weak_ptr<Editor> m_editor;
    const std::shared_ptr<Editor>* m_newEditor;
    bool m_watching = false;
    mutable bool m_asked = false;
};

} // namespace tlv
