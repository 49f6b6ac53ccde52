#pragma once

namespace tlv {

/// Held while a command's handler makes its editor. When the command came from the user, the tool that the new editor
/// will replace is ended first and the command's transaction begun, so that whatever the editor's constructor opens
/// nests properly. The idle editor and its selection stay until the new editor is there.
class StartEditorScope {
public:
    explicit StartEditorScope(bool documentEditor);
    StartEditorScope(const StartEditorScope&) = delete;
    StartEditorScope& operator=(const StartEditorScope&) = delete;
    ~StartEditorScope();
};

} // namespace tlv
