/*
 * Links the widgets of a dialog with its journal, in both directions. watch collects the widgets
 * whose names end in a number and connects their signals; a signal leads to report, which records
 * the input and then calls the dialog. operate takes journaled values, changes the widget and
 * arrives at the same report. Handlers hold the watcher weakly and test m_dialog, which release
 * clears, so input that arrives late does nothing.
 */
#include "ControlWatcher.h"

#include "ADialogCore.h"
#include "Bedrock/Core/ScopedValue.h"
#include "ShellMFC/Qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

namespace tlv {
namespace {

/// A list's rows are editable as a whole; this narrows that to the cells that the dialog named.
class EditableCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The mark in Qt::UserRole is set by DialogControl::setCellEditable. With a null editor the
    // view leaves the cell closed.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& cell) const override
    {
        return cell.data(Qt::UserRole).toBool() ? QStyledItemDelegate::createEditor(parent, option, cell) : nullptr;
    }
};

// Radio buttons and auto-exclusive buttons count as plain presses, since a click can turn them on
// but not off.
bool isToggle(const QAbstractButton& button)
{
    return button.isCheckable() && !button.autoExclusive() && !qobject_cast<const QRadioButton*>(&button);
}

AString toggleState(const QAbstractButton& button)
{
    return button.isChecked() ? "true" : "false";
}

// Text that is no number gives -1, so callers reject it with the same test as a negative id, row
// or column.
int numberIn(const AString& text)
{
    return text.toInt().value_or(-1);
}

/// An item is journaled by its text, and by its row too where the text alone would find another.
Arr<AString> describeItem(const DialogControl& list, int row)
{
    const AString text = list.itemText(row);
    // findItem answers the first match. With "Oak" in rows 0 and 3, row 0 is described as {"Oak"}
    // and row 3 as {"Oak", "3"}.
    return list.findItem(text) == row ? Arr<AString>{text} : Arr<AString>{text, AString::number(row)};
}

} // namespace

std::shared_ptr<ControlWatcher> ControlWatcher::watch(ADialogCore& dialog, QWidget* root)
{
    auto watcher = std::make_shared<ControlWatcher>();
    watcher->m_dialog = &dialog;
    watcher->m_root = root;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // The id is what follows the last underscore: `edge_left_12` gives the name `edge_left`
        // and the id 12. A widget whose name has no such number is passed over.
        const QString name = widget->objectName();
        const ControlId id = numberIn(toAString(name.section('_', -1)));
        if (id >= 0)
            watcher->m_controls.push_back({toAString(name.section('_', 0, -2)), id, widget});
    }
    // Connecting waits until the list is complete, because the handlers keep references to its
    // elements, which growth could move. Nothing may be added to m_controls afterwards.
    for (const Control& control : watcher->m_controls)
        watcher->connect(control);
    return watcher;
}

void ControlWatcher::release()
{
    // Cleared first, so that signals sent while the widgets are hidden or destroyed no longer
    // reach the dialog.
    m_dialog = nullptr;
    if (!m_root)
        return;
    m_root->hide();
    // A widget whose signal is still being delivered has its code on the call stack, so deleting
    // it here would pull it away from under that code.
    if (m_signalsInFlight > 0)
        m_root->deleteLater();
    else
        delete m_root;
    m_root = nullptr;
}

const ControlWatcher::Control* ControlWatcher::find(ControlId id) const
{
    const auto found = std::ranges::find(m_controls, id, &Control::id);
    // Once the root is gone the widget pointers in m_controls dangle, so no control is found any
    // more.
    return m_root && found != m_controls.end() ? &*found : nullptr;
}

const ControlWatcher::Control* ControlWatcher::find(const AString& name) const
{
    const auto found = std::ranges::find(m_controls, name, &Control::name);
    return m_root && found != m_controls.end() ? &*found : nullptr;
}

template <class Sender, class Signal, class Handler>
void ControlWatcher::listen(Sender* sender, Signal signal, Handler handler)
{
    // m_root as the context ends the connection together with the widgets. The locked pointer
    // keeps the watcher alive until the handler returns, even if the handler destroys the dialog,
    // and the raised count tells release to postpone the deletion.
    QObject::connect(sender, signal, m_root, [weak = weak_from_this(), handler] {
        const auto self = weak.lock();
        if (!self || !self->m_dialog)
            return;
        const ScopedValue inFlight(self->m_signalsInFlight, self->m_signalsInFlight + 1);
        handler();
    });
}

void ControlWatcher::connect(const Control& control)
{
    const DialogControl handle(control.widget);
    const auto reportText = [this, &control, handle] { report(control, {handle.text()}); };
    const auto reportItem = [this, &control, handle] {
        if (handle.currentIndex() >= 0)
            report(control, describeItem(handle, handle.currentIndex()));
    };
    const auto listenToTyping = [&](QLineEdit* edit) {
        listen(edit, &QLineEdit::textEdited, reportText);
        listen(edit, &QLineEdit::returnPressed, [this] { m_dialog->onReturnKey(); });
    };

    if (auto* button = qobject_cast<QAbstractButton*>(control.widget)) {
        listen(button, &QAbstractButton::clicked, [this, &control, button] {
            report(control, isToggle(*button) ? Arr<AString>{toggleState(*button)} : Arr<AString>{});
        });
    } else if (auto* line = qobject_cast<QLineEdit*>(control.widget)) {
        listenToTyping(line);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(control.widget)) {
        // textChanged also follows changes made by code, unlike textEdited; DialogControl::setText
        // blocks signals, so that its changes are not taken for typing.
        listen(edit, &QPlainTextEdit::textChanged, reportText);
    } else if (auto* dropDown = qobject_cast<QComboBox*>(control.widget)) {
        listen(dropDown, &QComboBox::activated, reportItem);
        if (dropDown->isEditable())
            listenToTyping(dropDown->lineEdit());
    } else if (auto* list = qobject_cast<QTreeWidget*>(control.widget)) {
        list->setItemDelegate(new EditableCellDelegate(list));
        listen(list, &QTreeWidget::currentItemChanged, reportItem);
        // By the time an edit is committed the current cell may have moved on, so the signal's own cell is used.
        QObject::connect(list, &QTreeWidget::itemChanged, m_root,
                         [weak = weak_from_this(), &control](QTreeWidgetItem* item, int column) {
                             if (const auto self = weak.lock(); self && self->m_dialog)
                                 self->reportCell(control, item->treeWidget()->indexOfTopLevelItem(item), column);
                         });
    }
}

bool ControlWatcher::operate(const Control& control, const Arr<AString>& values)
{
    QWidget* widget = control.widget;
    if (!widget->isEnabled() || widget->property("readOnly").toBool())
        return false;

    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // No value means a press; "true" or "false" names the state wanted and suits toggles only.
        // A box that already has that state is left alone and still counts as operated.
        if (!values.empty() && (!isToggle(*button) || (values[0] != "true" && values[0] != "false")))
            return false;
        // click sends the clicked signal, which does the reporting, so there is no call of report
        // here.
        if (values.empty() || values[0] != toggleState(*button))
            button->click();
        return true;
    }

    DialogControl handle(widget);
    const AString text = values.empty() ? AString() : values[0];
    // An editable drop-down takes text that is not among its items as if typed; text that matches
    // an item is chosen from the list instead.
    const bool isNewItem = widget->property("editable").toBool() && handle.findItem(text) < 0;
    if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QPlainTextEdit*>(widget) && !isNewItem)
        return !values.empty() && operateList(control, values);
    handle.setText(text);
    // setText keeps the widget silent, so the input has to be reported by hand.
    report(control, {text});
    return true;
}

// Needs at least one value, which operate checks. The count tells the forms apart: {"Oak"} is an
// item, {"Oak", "3"} adds its row, {"Oak", "2", "red"} sets column 2, and {"Oak", "3", "2", "red"}
// does so in row 3.
bool ControlWatcher::operateList(const Control& control, const Arr<AString>& values)
{
    // The values are: item [row] [column text].
    const bool hasRow = values.size() % 2 == 0;
    const bool hasCell = values.size() > 2;

    DialogControl list(control.widget);
    const int row = hasRow ? numberIn(values[1]) : list.findItem(values[0]);
    // A given row must still hold the named item, so a list filled differently refuses the record
    // instead of changing another row.
    if (row < 0 || row >= list.itemCount() || list.itemText(row) != values[0])
        return false;
    if (!hasCell) {
        list.setCurrentIndex(row);
        report(control, describeItem(list, row));
        return true;
    }

    const int column = numberIn(values[values.size() - 2]);
    // Column 0 holds the text by which the item is known, so it cannot be edited this way.
    if (column < 1 || !list.isCellEditable(row, column))
        return false;
    list.setItemText(row, column, values.back());
    reportCell(control, row, column);
    return true;
}

void ControlWatcher::reportCell(const Control& control, int row, int column)
{
    // The itemChanged connection does not pass through listen, so the signal is counted here.
    const ScopedValue inFlight(m_signalsInFlight, m_signalsInFlight + 1);
    const DialogControl list(control.widget);
    Arr<AString> values = describeItem(list, row);
    values.push_back(AString::number(column));
    values.push_back(list.itemText(row, column));
    report(control, values);
}

void ControlWatcher::report(const Control& control, const Arr<AString>& values)
{
    // What is typed into a password field is never written down, not even into the journal.
    const auto* line = qobject_cast<QLineEdit*>(control.widget);
    // The record is written before the dialog reacts, so whatever the reaction journals comes
    // after its cause.
    if (!line || line->echoMode() == QLineEdit::Normal)
        m_dialog->recordInput(control.name, values);
    m_dialog->runGuarded([this, id = control.id] {
        // Each call may end the dialog, upon which release clears m_dialog; hence the new test
        // before each further call.
        if (m_dialog && !m_dialog->onControl(id) && m_dialog)
            m_dialog->onUnhandledControl(id);
        if (m_dialog)
            m_dialog->onUpdateControls();
    });
}

} // namespace tlv
