/*
 * Adapts a tree of browser rows to Qt's item model, with one column. The model owns the tree and
 * hands out indexes that point into it, so rows and indexes alike last only until the next
 * setTree. Edits are passed to a callback given at construction.
 */
#pragma once

#include "BrowserTree.h"

#include <QAbstractItemModel>
#include <QIcon>

#include <functional>

namespace tlv {

/// A `BrowserTree` as Qt's views want it.
class BrowserModel final : public QAbstractItemModel {
public:
    using Rename = std::function<void(const BrowserRow&, const AString& name)>;

    explicit BrowserModel(Rename rename);

    BrowserTree& tree() const { return *m_tree; }
    void setTree(Owner<BrowserTree> tree);
    /// The view whose rows are set in bold.
    void setActiveView(ElementId view) { m_activeView = view; }
    // Emits no signal, as setActiveView does not either; the caller has to repaint the view.
    void setShowsPlacement(bool shows) { m_showsPlacement = shows; }
    bool showsPlacement() const { return m_showsPlacement; }

    /// The root for an invalid index.
    const BrowserRow& rowAt(const QModelIndex& index) const;
    // The reverse of rowAt, for rows of the current tree.
    QModelIndex indexOf(const BrowserRow* row) const;

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    bool hasChildren(const QModelIndex& parent) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex&) const override { return 1; }
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    QVariant iconOf(const BrowserRow& row) const;

    // Starts as an empty tree, never null, because a view asks for rows as soon as the model is
    // attached.
    Owner<BrowserTree> m_tree = std::make_unique<BrowserTree>();
    Rename m_rename;
    ElementId m_activeView;
    bool m_showsPlacement = false;
    QIcon m_planIcon;
    QIcon m_3dIcon;
    QIcon m_sheetIcon;
};

} // namespace tlv
