/*
 * Supplies the editors of the palette's cells and paints the cells themselves. createEditor picks
 * a widget by the row's control type, setEditorData fills it once, and setModelData sends back
 * text that differs from what was filled in. The "filled" property on the widget links the last
 * two: it holds the text last filled in or entered. Lists, buttons and the browse dialog do not
 * wait for the focus to leave, but commit and close through finish.
 */
#include "PaletteDelegate.h"

#include "ShellMFC/Qt/QtText.h"
#include "SpellingLineEdit.h"
#include "TalvoDB/Building/BuildingParams.h"

#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

namespace tlv {
namespace {

/// Marks an editor that has been filled, so that a refresh of the palette does not undo what is being typed.
constexpr const char* filledProperty = "filled";

/// A spin box that can also be blank, for values that vary.
class BlankableSpinBox final : public QSpinBox {
public:
    explicit BlankableSpinBox(QWidget* parent) : QSpinBox(parent)
    {
        // The smallest int is given up as the mark for blank: Qt shows the special text in place
        // of the minimum. That text is a space because an empty one would turn the feature off.
        setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        setSpecialValueText(" ");
    }

    // Empty text becomes the minimum and so looks blank; text that is not a number becomes 0.
    void fill(const QString& text) { setValue(text.isEmpty() ? minimum() : text.toInt()); }
    QString entered()
    {
        // Takes in digits that were typed but not yet turned into a value.
        interpretText();
        return value() == minimum() ? QString() : QString::number(value());
    }
    // Stepping from blank gives 0 instead of the smallest int plus 1. From 5, one step up gives 6
    // as usual.
    void stepBy(int steps) override { value() == minimum() ? setValue(0) : QSpinBox::stepBy(steps); }
};

} // namespace

QWidget* PaletteDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    using enum PropertiesFramework::ControlType;
    // The index must belong to a row, as the result is dereferenced unchecked.
    const PaletteRow& row = *m_model.rowAt(index);
    switch (row.control) {
    case Combo:
    case EditableCombo:
        return newChoiceList(parent, row, row.control == EditableCombo);
    case Browse:
    case EditBrowse:
        return newBrowseField(parent, row, row.control == EditBrowse);
    case NumericSpin:
        return new BlankableSpinBox(parent);
    case Button:
        return newButton(parent);
    default:
        auto* field = newTextField(parent, row);
        // The wording for differing values is only a placeholder: it shows while the field is
        // empty and is never part of the text that setModelData reads.
        field->setPlaceholderText(row.varies() ? toQString(row.text) : QString());
        return field;
    }
}

QStringList PaletteDelegate::choiceTexts(const PaletteRow& row) const
{
    QStringList texts;
    for (const ParamText::Choice& choice : m_contents.choicesOf(row))
        texts.append(toQString(choice.text));
    return texts;
}

QWidget* PaletteDelegate::newChoiceList(QWidget* parent, const PaletteRow& row, bool editable) const
{
    auto* list = new QComboBox(parent);
    list->setEditable(editable);
    // Typed text is used for this cell without joining the list of choices. The completer is
    // removed as well, as it would extend what is typed to a matching choice.
    list->setInsertPolicy(QComboBox::NoInsert);
    if (editable)
        list->setCompleter(nullptr);
    list->addItems(choiceTexts(row));
    // Raised by the user's choice and not by setCurrentIndex, so filling the list in setEditorData
    // does not close the editor.
    connect(list, &QComboBox::activated, this, [this, list] { finish(list); });
    return list;
}

QLineEdit* PaletteDelegate::newTextField(QWidget* parent, const PaletteRow& row)
{
    // The text of notes is checked as it is typed.
    if (row.parameter == Param::text.getId())
        return new SpellingLineEdit(parent);
    return new QLineEdit(parent);
}

QWidget* PaletteDelegate::newBrowseField(QWidget* parent, const PaletteRow& row, bool editable) const
{
    QLineEdit* field = newTextField(parent, row);
    // Read-only stops typing but not setText, so the dialog can still fill the field.
    field->setReadOnly(!editable);
    const QAction* browse =
        field->addAction(field->style()->standardIcon(QStyle::SP_FileDialogDetailedView), QLineEdit::TrailingPosition);
    // Name and choices are copied into the lambda, because `row` is a reference that may no longer
    // be good when the button is pressed.
    connect(browse, &QAction::triggered, field,
            [this, field, editable, name = toQString(row.name), choices = choiceTexts(row)] {
                // The dialog is the field's child, so that the field keeps the focus as far as the view can tell.
                auto* dialog = new QInputDialog(field);
                // open returns at once, so the dialog has to delete itself when it closes.
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->setWindowTitle(name);
                dialog->setLabelText(name);
                dialog->setOption(editable ? QInputDialog::UsePlainTextEditForTextInput
                                           : QInputDialog::UseListViewForComboBoxItems);
                dialog->setComboBoxItems(choices);
                dialog->setTextValue(field->text());
                // Sent only when the dialog is accepted; cancelling leaves the field and its
                // editor as they were.
                connect(dialog, &QInputDialog::textValueSelected, field, [this, field](const QString& text) {
                    field->setText(text);
                    finish(field);
                });
                dialog->open();
            });
    return field;
}

QWidget* PaletteDelegate::newButton(QWidget* parent) const
{
    auto* button = new QPushButton(toQString(AString::loadString(ResourceId("IDS_PALETTE_BUTTON"))), parent);
    // Being checkable lets the button remember its click: setModelData finds it checked and enters
    // its text, while an untouched button yields an empty text.
    button->setCheckable(true);
    connect(button, &QPushButton::clicked, this, [this, button] { finish(button); });
    return button;
}

void PaletteDelegate::finish(QWidget* editor) const
{
    // The signals are not const, but the methods that create editors are, hence the cast.
    auto& self = const_cast<PaletteDelegate&>(*this);
    // Committing comes first, since it makes the view read the editor, which closing gives up.
    Q_EMIT self.commitData(editor);
    Q_EMIT self.closeEditor(editor);
}

void PaletteDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Even an empty text makes the property valid, so an editor that was filled with nothing is
    // not filled again either.
    if (editor->property(filledProperty).isValid())
        return;
    const QString text = index.data(Qt::EditRole).toString();
    editor->setProperty(filledProperty, text);
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // A text that is not among the choices gives -1 and selects nothing. In an editable list
        // the next call still shows it; in a fixed one that call has no effect.
        list->setCurrentIndex(list->findText(text));
        list->setEditText(text);
    } else if (auto* spinBox = dynamic_cast<BlankableSpinBox*>(editor)) {
        spinBox->fill(text);
    } else if (auto* field = qobject_cast<QLineEdit*>(editor)) {
        field->setText(text);
    }
}

void PaletteDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    QString text;
    if (const auto* list = qobject_cast<QComboBox*>(editor))
        text = list->currentText();
    else if (auto* spinBox = dynamic_cast<BlankableSpinBox*>(editor))
        text = spinBox->entered();
    else if (const auto* field = qobject_cast<QLineEdit*>(editor))
        text = field->text();
    else if (auto* button = qobject_cast<QPushButton*>(editor); button && button->isChecked())
        text = button->text();

    // Only what the user changed is entered, and only once: else leaving a field would round its value, blank the
    // values that vary, or bring back one that an undo has just taken away.
    if (text == editor->property(filledProperty).toString())
        return;
    // Updated before setData, so that a further commit of the same text, such as one on closing,
    // finds no difference and enters nothing.
    editor->setProperty(filledProperty, text);
    model->setData(index, text, Qt::EditRole);
}

void PaletteDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const
{
    // The editor covers the whole cell, not just the area of its text.
    editor->setGeometry(option.rect);
}

void PaletteDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    constexpr QRgb gridColor = 0xe6eaf0;
    QStyleOptionViewItem plain = option;
    // Without these flags the style draws no focus frame or hover shading on the cell.
    plain.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (index.column() == PaletteModel::NameColumn) {
        constexpr int margin = 6;
        // The full cell is filled first, because the base class then paints a rectangle moved 6
        // pixels to the right and would leave that strip bare.
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
        plain.rect.adjust(margin, 0, 0, 0);
    }
    QStyledItemDelegate::paint(painter, plain, index);

    // The grid is drawn after the cell, or the background would cover it. It uses option.rect, not
    // the shifted one, so that lines of neighbouring cells meet.
    painter->save();
    painter->setPen(QColor(gridColor));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    if (index.column() == PaletteModel::ValueColumn)
        painter->drawLine(option.rect.topLeft(), option.rect.bottomLeft());
    painter->restore();
}

QSize PaletteDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    constexpr int padding = 9;
    // The height comes from the font alone, so rows are equally high whatever they hold: a font 16
    // pixels high gives 25.
    return {QStyledItemDelegate::sizeHint(option, index).width(), option.fontMetrics.height() + padding};
}

} // namespace tlv
