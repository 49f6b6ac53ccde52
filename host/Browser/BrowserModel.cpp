/*
 * Answers Qt's questions about the tree from the rows of the current BrowserTree. Each index
 * carries a pointer to its BrowserRow: rowAt reads it back and indexOf makes it, and the other
 * methods are built on these two. Names that are typed in go out through the rename callback; the
 * rows change only when setTree brings a new tree.
 */
#include "BrowserModel.h"

#include "ShellMFC/Application/Artwork.h"
#include "ShellMFC/Qt/QtText.h"

#include <QFont>

namespace tlv {

BrowserModel::BrowserModel(Rename rename)
    : m_rename(std::move(rename)),
      m_planIcon(loadIcon("view-plan")),
      m_3dIcon(loadIcon("view-3d")),
      m_sheetIcon(loadIcon("view-sheet"))
{
}

void BrowserModel::setTree(Owner<BrowserTree> tree)
{
    beginResetModel();
    // After the swap the parameter owns the old tree, which therefore lives until the reset has
    // ended and views have let go of their indexes into it.
    std::swap(m_tree, tree);
    endResetModel();
}

const BrowserRow& BrowserModel::rowAt(const QModelIndex& index) const
{
    return index.isValid() ? *static_cast<const BrowserRow*>(index.constInternalPointer()) : m_tree->root();
}

QModelIndex BrowserModel::indexOf(const BrowserRow* row) const
{
    // The root has no index of its own, so it and null both give the invalid index.
    return row && row->parent ? createIndex(row->position, 0, row) : QModelIndex();
}

QModelIndex BrowserModel::index(int row, int column, const QModelIndex& parent) const
{
    // Rejects rows and columns out of range, so the subscript below stays within the children.
    if (!hasIndex(row, column, parent))
        return {};
    return indexOf(m_tree->childrenOf(rowAt(parent))[static_cast<std::size_t>(row)].get());
}

QModelIndex BrowserModel::parent(const QModelIndex& index) const
{
    return indexOf(rowAt(index).parent);
}

bool BrowserModel::hasChildren(const QModelIndex& parent) const
{
    return m_tree->mayHaveChildren(rowAt(parent));
}

int BrowserModel::rowCount(const QModelIndex& parent) const
{
    return static_cast<int>(m_tree->childrenOf(rowAt(parent)).size());
}

Qt::ItemFlags BrowserModel::flags(const QModelIndex& index) const
{
    // A row without a name, whatever its text, can't be edited.
    return QAbstractItemModel::flags(index).setFlag(Qt::ItemIsEditable, !rowAt(index).name.empty());
}

QVariant BrowserModel::data(const QModelIndex& index, int role) const
{
    const BrowserRow& row = rowAt(index);
    switch (role) {
    case Qt::DisplayRole:
        return toQString(row.text);
    case Qt::EditRole:
        return toQString(row.name);
    case Qt::DecorationRole:
        return iconOf(row);
    case Qt::FontRole: {
        QFont font;
        font.setBold(row.key == TreeItemData{TItemType::View, m_activeView});
        return font;
    }
    default:
        return {};
    }
}

bool BrowserModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    // The callback decides whether anything is renamed; no row is touched here.
    m_rename(rowAt(index), toAString(value.toString()));
    return true;
}

QVariant BrowserModel::iconOf(const BrowserRow& row) const
{
    if (row.viewType == ViewType::Undefined)
        return {};
    // A plan that is on a sheet gets the sheet icon while placement is shown, and the plan icon
    // otherwise.
    if (row.viewType == ViewType::Sheet || (row.isOnSheet && m_showsPlacement))
        return m_sheetIcon;
    return row.viewType == ViewType::ThreeD ? m_3dIcon : m_planIcon;
}

} // namespace tlv
