/*
 * Supplies the widgets in which a tree view edits palette rows, and draws those rows. Following
 * Qt's editing protocol, the view asks createEditor for a widget, fills it through setEditorData
 * and hands the result back through setModelData. The private helpers build the editors for the
 * different kinds of row. The delegate keeps no data of its own, only references to the model and
 * the contents.
 */
#pragma once

#include "PaletteModel.h"

#include <QStyledItemDelegate>

class QLineEdit;

namespace tlv {

/// Gives each row of the palette the editor that its control type asks for. Every editor deals in text.
class PaletteDelegate final : public QStyledItemDelegate {
public:
    // Both are kept by reference and must outlive the delegate, so an owner has to declare them
    // before it.
    PaletteDelegate(const PaletteModel& model, const PaletteContents& contents) : m_model(model), m_contents(contents)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QWidget* newChoiceList(QWidget* parent, const PaletteRow& row, bool editable) const;
    QWidget* newBrowseField(QWidget* parent, const PaletteRow& row, bool editable) const;
    static QLineEdit* newTextField(QWidget* parent, const PaletteRow& row);
    QWidget* newButton(QWidget* parent) const;
    QStringList choiceTexts(const PaletteRow& row) const;
    void finish(QWidget* editor) const;

    const PaletteModel& m_model;
    const PaletteContents& m_contents;
};

} // namespace tlv
