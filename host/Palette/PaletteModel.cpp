/*
 * Serves a two-level tree of groups and rows to a Qt view from a copy of the palette's groups. The
 * view finds its way by index and parent, which rely on the group's position packed into each
 * row's index, and gets texts, check marks and fonts from data. Input goes the other way: setData
 * turns it into text and hands it to the m_editor callback, leaving m_groups alone. New values
 * arrive only through setGroups.
 */
#include "PaletteModel.h"

#include "ShellMFC/Qt/QtText.h"

#include <QColor>
#include <QFont>

#include <algorithm>

namespace tlv {
namespace {

/// The internal id of a group's index; that of a row is the position of its group.
constexpr quintptr isGroup = ~quintptr(0);

// Rows count as the same when their parameters match in order; a new value or text does not make
// another row.
bool holdSameRows(const PaletteGroup& a, const PaletteGroup& b)
{
    return std::ranges::equal(a.rows, b.rows, {}, &PaletteRow::parameter, &PaletteRow::parameter);
}

bool isCheckBox(const PaletteRow& row)
{
    return row.control == PropertiesFramework::ControlType::Checkbox;
}

QVariant groupData(const PaletteGroup& group, int role)
{
    constexpr QRgb band = 0xeef1f5;
    switch (role) {
    case Qt::DisplayRole:
        return toQString(group.name);
    case Qt::BackgroundRole:
        return QColor(band);
    case Qt::FontRole: {
        QFont font;
        font.setWeight(QFont::DemiBold);
        return font;
    }
    default:
        return {};
    }
}

QVariant valueData(const PaletteRow& row, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        if (row.control == PropertiesFramework::ControlType::Button)
            return toQString(AString::loadString(ResourceId("IDS_PALETTE_BUTTON")));
        // A check box speaks through its mark alone unless the values vary. Line breaks become
        // spaces, so that a text of two lines fits its one row.
        return isCheckBox(row) && !row.varies() ? QString() : toQString(row.text.replaced("\n", " "));
    case Qt::EditRole:
        return row.varies() ? QString() : toQString(row.text);
    case Qt::CheckStateRole:
        if (!isCheckBox(row))
            return {};
        // varies is asked first, so the value is read as a bool only for a row that does not vary.
        return row.varies() ? Qt::PartiallyChecked : row.value.as<bool>() ? Qt::Checked : Qt::Unchecked;
    case Qt::FontRole: {
        QFont font;
        font.setItalic(row.varies());
        return font;
    }
    default:
        return {};
    }
}

} // namespace

void PaletteModel::setGroups(Arr<PaletteGroup> groups)
{
    if (!std::ranges::equal(groups, m_groups, holdSameRows)) {
        beginResetModel();
        m_groups = std::move(groups);
        endResetModel();
        return;
    }
    // The indexes stay valid here, so the view needs only to be told, group by group, which cells
    // to draw again.
    m_groups = std::move(groups);
    for (int position = 0; position < rowCount(); ++position) {
        const QModelIndex group = index(position, NameColumn);
        Q_EMIT dataChanged(index(0, NameColumn, group), index(rowCount(group) - 1, ValueColumn, group));
    }
}

// The pointer leads into m_groups and is good only until the next setGroups.
const PaletteRow* PaletteModel::rowAt(const QModelIndex& index) const
{
    return index.isValid() && index.internalId() != isGroup ? &m_groups[index.internalId()].rows[index.row()] : nullptr;
}

QModelIndex PaletteModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    // The third row of the second group gets row 2 and internal id 1; that group itself gets row 1
    // and isGroup. This lets parent name the group without a search.
    return createIndex(row, column, parent.isValid() ? static_cast<quintptr>(parent.row()) : isGroup);
}

QModelIndex PaletteModel::parent(const QModelIndex& child) const
{
    return rowAt(child) ? createIndex(static_cast<int>(child.internalId()), NameColumn, isGroup) : QModelIndex();
}

int PaletteModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(m_groups.size());
    // As Qt expects of a tree, children hang only below the first column.
    return rowAt(parent) || parent.column() != NameColumn ? 0 : static_cast<int>(m_groups[parent.row()].rows.size());
}

Qt::ItemFlags PaletteModel::flags(const QModelIndex& index) const
{
    const PaletteRow* row = rowAt(index);
    if (!row)
        return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    // Without ItemIsEnabled the view draws the row grey and lets it have neither an editor nor a
    // new check mark.
    if (row->readOnly || row->control == PropertiesFramework::ControlType::Undefined)
        return Qt::NoItemFlags;
    if (index.column() == NameColumn)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | (isCheckBox(*row) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

QVariant PaletteModel::data(const QModelIndex& index, int role) const
{
    if (const PaletteRow* row = rowAt(index)) {
        if (index.column() == ValueColumn)
            return valueData(*row, role);
        return role == Qt::DisplayRole ? toQString(row->name) : QVariant();
    }
    return index.isValid() && index.column() == NameColumn ? groupData(m_groups[index.row()], role) : QVariant();
}

bool PaletteModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const PaletteRow* row = rowAt(index);
    if (!row)
        return false;
    // A check mark is passed on as the Yes or No text, so the callback deals in text alone.
    if (role == Qt::CheckStateRole)
        m_editor(*row,
                 AString::loadString(value.toInt() == Qt::Checked ? ResourceId("Param_Yes") : ResourceId("Param_No")));
    else
        m_editor(*row, toAString(value.toString()));
    // True says that the text was handed on, not that it was accepted. The callback got a copy of
    // the row, since what it sets off may replace m_groups.
    return true;
}

} // namespace tlv
