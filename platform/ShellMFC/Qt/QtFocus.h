#pragma once

#include <QAbstractItemView>
#include <QApplication>

namespace tlv {

/// Enters what is being typed into a cell of the palette or the browser. Menus, buttons and shortcuts leave the focus
/// where it is, so that a command such as Save would otherwise miss the value.
inline void finishTypingInCell()
{
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (auto* cells = qobject_cast<QAbstractItemView*>(widget))
            return cells->setFocus();
    }
}

} // namespace tlv
