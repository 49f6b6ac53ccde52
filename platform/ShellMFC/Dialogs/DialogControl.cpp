/*
 * Gives widgets of different Qt classes one interface. Each method casts the widget to the classes
 * it supports and otherwise does nothing or answers an empty value, which also covers a null
 * widget. Setters whose change would set off a signal that ControlWatcher listens to block signals
 * meanwhile; the others cause none of those signals. Cells open to editing are marked in the
 * item's Qt::UserRole data, which ControlWatcher's delegate reads too.
 */
#include "DialogControl.h"

#include "ShellMFC/Application/Artwork.h"
#include "ShellMFC/Qt/QtText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace tlv {
namespace {

constexpr int dialogImageSize = 40;
constexpr int listColumnGap = 24;

// Null for a widget that is not a tree list and for an index outside the list, so callers need no
// range check of their own.
QTreeWidgetItem* listRowOf(QWidget* widget, int index)
{
    const auto* list = qobject_cast<QTreeWidget*>(widget);
    return list ? list->topLevelItem(index) : nullptr;
}

} // namespace

AString DialogControl::text() const
{
    if (const auto* list = qobject_cast<QComboBox*>(m_widget))
        return toAString(list->currentText());
    if (const auto* edit = qobject_cast<QPlainTextEdit*>(m_widget))
        return toAString(edit->toPlainText());
    if (qobject_cast<QTreeWidget*>(m_widget))
        return itemText(currentIndex());
    // Labels, buttons and line edits share the Qt property "text", so they need no cast.
    return m_widget ? toAString(m_widget->property("text").toString()) : AString();
}

void DialogControl::setText(const AString& text)
{
    // QSignalBlocker accepts null, so a missing control needs no test here.
    const QSignalBlocker notInput(m_widget);
    // Without this a label guesses the format, and a text such as "<b>" would be taken as markup.
    if (auto* label = qobject_cast<QLabel*>(m_widget))
        label->setTextFormat(Qt::PlainText);

    // The last branch skips a text that is already there, because setting it again would move the
    // cursor of a line edit to the end and drop its selection and undo history.
    if (auto* list = qobject_cast<QComboBox*>(m_widget))
        list->setCurrentText(toQString(text));
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(m_widget))
        edit->setPlainText(toQString(text));
    else if (auto* group = qobject_cast<QGroupBox*>(m_widget))
        group->setTitle(toQString(text));
    else if (m_widget && text != this->text())
        m_widget->setProperty("text", toQString(text));
}

void DialogControl::selectAllText()
{
    if (auto* line = qobject_cast<QLineEdit*>(m_widget))
        line->selectAll();
    else if (auto* list = qobject_cast<QComboBox*>(m_widget); list && list->isEditable())
        list->lineEdit()->selectAll();
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(m_widget))
        edit->selectAll();
}

bool DialogControl::isChecked() const
{
    const auto* button = qobject_cast<QAbstractButton*>(m_widget);
    return button && button->isChecked();
}

void DialogControl::setChecked(bool checked)
{
    if (auto* button = qobject_cast<QAbstractButton*>(m_widget))
        button->setChecked(checked);
}

bool DialogControl::isEnabled() const
{
    return m_widget && m_widget->isEnabled();
}

void DialogControl::setEnabled(bool enabled)
{
    if (m_widget)
        m_widget->setEnabled(enabled);
}

bool DialogControl::isVisible() const
{
    // Asks whether the control would show if its parent did, so the answer is right even before
    // the dialog is on screen.
    return m_widget && m_widget->isVisibleTo(m_widget->parentWidget());
}

void DialogControl::setVisible(bool visible)
{
    if (m_widget)
        m_widget->setVisible(visible);
}

void DialogControl::setFocus()
{
    if (m_widget)
        m_widget->setFocus();
}

void DialogControl::setDefault()
{
    if (auto* button = qobject_cast<QPushButton*>(m_widget))
        button->setDefault(true);
    // The focus moves even when the control is not a push button and cannot become the default.
    setFocus();
}

AString DialogControl::toolTip() const
{
    return m_widget ? toAString(m_widget->toolTip()) : AString();
}

void DialogControl::setToolTip(const AString& text)
{
    const QString tip = toQString(text);
    // Qt draws a tool tip that looks like rich text as markup, so such a text is escaped first.
    // toolTip then answers the escaped form.
    if (m_widget)
        m_widget->setToolTip(Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip) : tip);
}

void DialogControl::setImage(const AString& name)
{
    if (auto* label = qobject_cast<QLabel*>(m_widget))
        label->setPixmap(loadIcon(name).pixmap(dialogImageSize));
}

void DialogControl::setImage(const AString& name, int size)
{
    if (auto* label = qobject_cast<QLabel*>(m_widget))
        label->setPixmap(loadIcon(name).pixmap(QSize(size, size)));
}

bool DialogControl::setPicture(const AString& path, int size)
{
    auto* label = qobject_cast<QLabel*>(m_widget);
    if (!label)
        return false;
    // An empty path counts as no picture and is not looked up on disk.
    const QImage image = path.empty() ? QImage() : QImage(toQString(path));
    if (image.isNull()) {
        label->clear();
        return false;
    }
    // The proportions are kept and small pictures are enlarged: with a size of 100, both 400 by
    // 200 and 50 by 25 become 100 by 50.
    label->setPixmap(QPixmap::fromImage(image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return true;
}

void DialogControl::clearItems()
{
    // Clearing a list changes its current item, which would otherwise be reported as a choice of
    // the user.
    const QSignalBlocker notInput(m_widget);
    if (auto* dropDown = qobject_cast<QComboBox*>(m_widget))
        dropDown->clear();
    else if (auto* list = qobject_cast<QTreeWidget*>(m_widget))
        list->clear();
}

void DialogControl::addItem(const AString& text)
{
    // The first item added to an empty drop-down becomes current, but only the user's own choice
    // sends activated, so no blocker is needed.
    if (auto* dropDown = qobject_cast<QComboBox*>(m_widget))
        dropDown->addItem(toQString(text));
    else
        addRow({text});
}

void DialogControl::addRow(const Arr<AString>& columns)
{
    auto* list = qobject_cast<QTreeWidget*>(m_widget);
    if (!list)
        return;
    QStringList texts;
    for (const AString& column : columns)
        texts << toQString(column);
    // The first row may become current as it is added, and that is not input.
    const QSignalBlocker notInput(list);
    list->addTopLevelItem(new QTreeWidgetItem(texts));
}

void DialogControl::setCellEditable(int row, int column)
{
    const QSignalBlocker notInput(m_widget);
    if (QTreeWidgetItem* item = listRowOf(m_widget, row)) {
        // Qt has this flag for a whole row, so the mark below names the single cell. Both changes
        // would send itemChanged, which ControlWatcher takes for an edit.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setData(column, Qt::UserRole, true);
    }
}

void DialogControl::fitColumns()
{
    auto* list = qobject_cast<QTreeWidget*>(m_widget);
    // The last column keeps its width: of three columns, 0 and 1 are fitted. A column fitted to 80
    // pixels ends up 104 wide with the gap.
    for (int column = 0; list && column + 1 < list->columnCount(); ++column) {
        list->resizeColumnToContents(column);
        list->setColumnWidth(column, list->columnWidth(column) + listColumnGap);
    }
}

bool DialogControl::isCellEditable(int row, int column) const
{
    const QTreeWidgetItem* item = listRowOf(m_widget, row);
    return item && item->data(column, Qt::UserRole).toBool();
}

int DialogControl::itemCount() const
{
    if (const auto* dropDown = qobject_cast<QComboBox*>(m_widget))
        return dropDown->count();
    const auto* list = qobject_cast<QTreeWidget*>(m_widget);
    return list ? list->topLevelItemCount() : 0;
}

AString DialogControl::itemText(int index, int column) const
{
    // A drop-down has a single column, so `column` is ignored for it.
    if (const auto* dropDown = qobject_cast<QComboBox*>(m_widget))
        return toAString(dropDown->itemText(index));
    const QTreeWidgetItem* item = listRowOf(m_widget, index);
    return item ? toAString(item->text(column)) : AString();
}

void DialogControl::setItemText(int index, int column, const AString& text)
{
    const QSignalBlocker notInput(m_widget);
    if (auto* dropDown = qobject_cast<QComboBox*>(m_widget))
        dropDown->setItemText(index, toQString(text));
    else if (QTreeWidgetItem* item = listRowOf(m_widget, index))
        item->setText(column, toQString(text));
}

int DialogControl::findItem(const AString& text) const
{
    // Compares whole texts from the top, so the lowest of several equal items wins. ControlWatcher
    // relies on this to tell when a row number must be journaled.
    for (int index = 0, count = itemCount(); index < count; ++index) {
        if (itemText(index) == text)
            return index;
    }
    return -1;
}

int DialogControl::currentIndex() const
{
    if (const auto* dropDown = qobject_cast<QComboBox*>(m_widget))
        return dropDown->currentIndex();
    const auto* list = qobject_cast<QTreeWidget*>(m_widget);
    // Without a current item Qt gives an invalid index, whose row is -1.
    return list ? list->currentIndex().row() : -1;
}

void DialogControl::setCurrentIndex(int index)
{
    // Keeps a selection made by code from being reported as the user's. An index of -1 leaves
    // nothing selected.
    const QSignalBlocker notInput(m_widget);
    if (auto* dropDown = qobject_cast<QComboBox*>(m_widget))
        dropDown->setCurrentIndex(index);
    else if (auto* list = qobject_cast<QTreeWidget*>(m_widget))
        list->setCurrentItem(list->topLevelItem(index));
}

} // namespace tlv
