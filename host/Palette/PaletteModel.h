#pragma once

#include "PaletteContents.h"

#include <QAbstractItemModel>

#include <functional>

namespace tlv {

/// The palette's groups, with their rows below them, for a tree view. It holds a copy of what was last read.
class PaletteModel final : public QAbstractItemModel {
public:
    enum Column { NameColumn, ValueColumn, ColumnCount };

    /// Gets what the user entered for a row.
    using Editor = std::function<void(PaletteRow row, const AString& text)>;

    explicit PaletteModel(Editor editor) : m_editor(std::move(editor)) {}

    /// Resets the model only when the rows are other ones, so that an open editor outlasts a change of values.
    void setGroups(Arr<PaletteGroup> groups);
    /// Null for a group.
    const PaletteRow* rowAt(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return ColumnCount; }
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    Editor m_editor;
    Arr<PaletteGroup> m_groups;
};

} // namespace tlv
