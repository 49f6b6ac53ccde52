#pragma once

#include "ShellMFC/Dialogs/ADialog.h"

namespace tlv {

class StdMessage;

/// Vets the name chosen in a file dialog.
class FileNameOKCallback {
public:
    virtual ~FileNameOKCallback() = default;
    /// True to refuse the name; `message` then tells the user why, and the dialog asks again.
    virtual bool refuses(const AString& path, StdMessage& message) const = 0;
};

/// Asks for a file or a folder. Whichever way the user browses, a journal holds only the outcome:
///
///     Dialog FileDialog path "/models/house.tlx"
///     Dialog FileDialog ok
class AFileDialog {
public:
    enum class Mode {
        Open,
        Save,            ///< Asks before an existing file is chosen.
        SaveUnconfirmed, ///< For a caller that asks about existing files itself.
        Folder,
    };

    /// `filter` reads "Models (*.tlx)|*.tlx|All files|*||". `defaultExtension`, without its dot, goes to a name that
    /// has none. `initialPath` is a file name, a folder or both.
    explicit AFileDialog(Mode mode, AString filter = {}, AString defaultExtension = {}, AString initialPath = {});

    void setTitle(AString title) { m_title = std::move(title); }
    /// Offers a check box under the files, journaled with the choice.
    void addCheckBox(AString label, bool checked = false)
    {
        m_checkLabel = std::move(label);
        m_checked = checked;
    }
    bool isChecked() const { return m_checked; }
    void setFileNameOKCallback(Owner<FileNameOKCallback> callback) { m_callback = std::move(callback); }

    /// `ButtonId::Ok` or `Cancel`.
    int doModal();
    const AString& getPathName() const { return m_path; }
    /// Without the dot.
    AString getFileExt() const;

private:
    friend class FileDialogWindow;

    Mode m_mode;
    AString m_filter;
    AString m_defaultExtension;
    AString m_path;
    AString m_title;
    AString m_checkLabel;
    bool m_checked = false;
    Owner<FileNameOKCallback> m_callback;
};

/// Asks for a folder.
class ADirSelectDlg : public AFileDialog {
public:
    ADirSelectDlg() : AFileDialog(Mode::Folder) {}
    const AString& getPath() const { return getPathName(); }
};

} // namespace tlv
