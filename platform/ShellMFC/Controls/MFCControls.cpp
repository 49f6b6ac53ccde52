/*
 * Builds the line edit, combo boxes and button that stand over a canvas. The value controls set up
 * and size their widget first, then hand it to place, and connect its signals last. Only signals
 * that Qt sends for the user's own input are journaled, so replaying through enterText records
 * nothing a second time. The button is no value control: it runs a command and is moved by its
 * frame.
 */
#include "MFCControls.h"

#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Qt/QtText.h"
#include "ShellMFC/Views/CanvasInterface.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace tlv {
namespace {

// In pixels.
constexpr int valueControlHeight = 24;
constexpr int narrowestValueControl = 90;
constexpr int widestValueControl = 400;
constexpr int roomBesideText = 40;

void fitToText(QWidget& widget, const AString& text)
{
    // The limits apply after the room is added: a text of 20 pixels gives 60 and is widened to 90,
    // one of 200 gives 240, and one of 500 is cut to 400.
    const int width = widget.fontMetrics().horizontalAdvance(toQString(text)) + roomBesideText;
    widget.resize(std::clamp(width, narrowestValueControl, widestValueControl), valueControlHeight);
}

void prepareForTyping(QLineEdit& edit, const AString& text, TextAlign align, bool selectAll)
{
    // Indexed by the value of the horizontal alignment, so the order here must follow that
    // enumeration.
    constexpr Qt::AlignmentFlag alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    edit.setAlignment(alignments[static_cast<int>(align.horizontal)] | Qt::AlignVCenter);
    edit.setText(toQString(text));
    // Comes after setText, which drops any selection.
    if (selectAll)
        edit.selectAll();
}

QComboBox* newCanvasCombo(CanvasInterface& canvas, const Arr<AString>& items)
{
    auto* combo = new QComboBox(canvas.widget());
    for (const AString& item : items)
        combo->addItem(toQString(item));
    // The longest item is the one with the most characters, not the widest in pixels. An empty
    // list has no largest item to dereference, hence the empty text.
    fitToText(*combo, items.empty() ? AString() : *std::ranges::max_element(items, {}, &AString::length));
    return combo;
}

AString textOfCombo(const QWidget* combo)
{
    return combo ? toAString(static_cast<const QComboBox*>(combo)->currentText()) : AString();
}

} // namespace

MFCTextControl::MFCTextControl(CanvasInterface& canvas, const AString& text, const XYZ& location, TextAlign align,
                               bool selectAll)
{
    auto* edit = new QLineEdit(canvas.widget());
    prepareForTyping(*edit, text, align, selectAll);
    fitToText(*edit, text);
    place(canvas, edit, location, align);
    QObject::connect(edit, &QLineEdit::textEdited, [](const QString& typed) { journalText(toAString(typed)); });
}

AString MFCTextControl::getText() const
{
    return widget() ? toAString(static_cast<QLineEdit*>(widget())->text()) : AString();
}

bool MFCTextControl::enterText(const AString& text)
{
    // Needs a live widget. The journal playback gets its control from getActive, which returns
    // none without one.
    static_cast<QLineEdit*>(widget())->setText(toQString(text));
    return true;
}

MFCTextComboControl::MFCTextComboControl(CanvasInterface& canvas, const AString& text, const Arr<AString>& choices,
                                         const XYZ& location, TextAlign align, bool selectAll)
{
    QComboBox* combo = newCanvasCombo(canvas, choices);
    // Must come before lineEdit(), which is null as long as the combo box is not editable.
    combo->setEditable(true);
    // The completer that an editable combo box comes with would add to what the user types.
    combo->setCompleter(nullptr);
    prepareForTyping(*combo->lineEdit(), text, align, selectAll);
    place(canvas, combo, location, align);
    const auto journal = [](const QString& entered) { journalText(toAString(entered)); };
    // Typing is reported by the line edit and a pick from the list by the combo box, so both are
    // connected.
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, journal);
    QObject::connect(combo, &QComboBox::textActivated, journal);
}

AString MFCTextComboControl::getText() const
{
    return textOfCombo(widget());
}

bool MFCTextComboControl::enterText(const AString& text)
{
    // Text that is not among the choices is accepted too, so this cannot fail.
    static_cast<QComboBox*>(widget())->setEditText(toQString(text));
    return true;
}

MFCComboControl::MFCComboControl(CanvasInterface& canvas, const Arr<AString>& items, int selectedIndex,
                                 const XYZ& location, TextAlign align)
{
    QComboBox* combo = newCanvasCombo(canvas, items);
    combo->setCurrentIndex(selectedIndex);
    place(canvas, combo, location, align);
    QObject::connect(combo, &QComboBox::textActivated, [](const QString& item) { journalText(toAString(item)); });
}

int MFCComboControl::getSelectedIndex() const
{
    return widget() ? static_cast<QComboBox*>(widget())->currentIndex() : -1;
}

AString MFCComboControl::getText() const
{
    return textOfCombo(widget());
}

bool MFCComboControl::enterText(const AString& text)
{
    auto* combo = static_cast<QComboBox*>(widget());
    // The match is exact and heeds case. Without one the index is -1, the selection stays as it
    // was, and playback reports an error.
    const int index = combo->findText(toQString(text));
    if (index >= 0)
        combo->setCurrentIndex(index);
    return index >= 0;
}

MFCButtonControl::MFCButtonControl(CanvasInterface& canvas, const AString& text, CoreId command,
                                   const ClientRect& frame)
{
    auto* button = new QPushButton(toQString(text), canvas.widget());
    // A click must not take the keyboard from a value that is being typed.
    button->setFocusPolicy(Qt::NoFocus);
    // Captures the command alone, so the handler doesn't depend on this object while the command
    // runs.
    QObject::connect(button, &QPushButton::clicked, [command] { ManageEditing::instance().executeCommand(command); });
    adopt(button);
    moveTo(frame);
}

void MFCButtonControl::moveTo(const ClientRect& frame)
{
    if (widget())
        widget()->setGeometry(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
}

} // namespace tlv
