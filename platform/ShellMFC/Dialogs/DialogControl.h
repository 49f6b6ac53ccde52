#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Text/AString.h"

class QWidget;

namespace tlv {

/// The number of a control within its dialog. In a layout file a control is named `<name>_<id>`, as in `offset_2475`:
/// code knows it by the id, journals by the name.
using ControlId = int;

/// A short-lived handle on one control of a dialog or bar. What is set through it is not input: it is neither journaled
/// nor reported to the dialog. The handle of a missing control answers empty values and sets nothing.
class DialogControl {
public:
    explicit DialogControl(QWidget* widget = nullptr) : m_widget(widget) {}
    explicit operator bool() const { return m_widget != nullptr; }
    QWidget* widget() const { return m_widget; }

    /// The text of a label, button or edit box, or the current item of a list. Never taken as markup.
    AString text() const;
    void setText(const AString& text);
    void selectAllText();

    bool isChecked() const;
    void setChecked(bool checked);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isVisible() const;
    void setVisible(bool visible);
    void setFocus();
    /// Makes a button the one that Return presses, and gives it the focus.
    void setDefault();
    AString toolTip() const;
    void setToolTip(const AString& text);
    /// Shows resources/icons/<name>.svg in a label.
    void setImage(const AString& name);
    /// The picture drawn this many pixels wide and high.
    void setImage(const AString& name, int size);
    /// Shows an image file in a label, fitted into a square of `size` pixels. False, and the label emptied, when the
    /// file cannot be read as an image.
    bool setPicture(const AString& path, int size);

    /// Drop-down lists (QComboBox) and lists with columns (QTreeWidget). An item is known by its first column.
    void clearItems();
    void addItem(const AString& text);
    void addRow(const Arr<AString>& columns);
    /// Lets the user type into a cell after the first column; that is reported like any other change of the control.
    void setCellEditable(int row, int column);
    /// Widens the columns to what they hold now.
    void fitColumns();
    bool isCellEditable(int row, int column) const;
    int itemCount() const;
    AString itemText(int index, int column = 0) const;
    void setItemText(int index, int column, const AString& text);
    /// Both answer -1 for none.
    int findItem(const AString& text) const;
    int currentIndex() const;
    void setCurrentIndex(int index);

private:
    QWidget* m_widget;
};

} // namespace tlv
