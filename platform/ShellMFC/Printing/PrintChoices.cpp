/*
 * Gathers the document's graphical views into rows once, in the constructor. After that only the
 * chosen flags change, so a row's index stays good for toggle and setChosen for as long as the
 * object lives.
 */
#include "PrintChoices.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"

#include <algorithm>

namespace tlv {
namespace {

bool isPrintable(const DBView& view)
{
    return isGraphicalView(view.getViewType());
}

} // namespace

PrintChoices::PrintChoices(const ADocument& document, ElementId current)
{
    // The bool is true for anything but a sheet; false sorts before true, which puts the sheets
    // first.
    Arr<std::pair<bool, Row>> found;
    for (const ElementId id : document.getAllDBViews()) {
        const auto* view = document.getElement<DBView>(id);
        if (view && isPrintable(*view))
            found.push_back({view->getViewType() != ViewType::Sheet, Row{id, view->getTitle(), id == current}});
    }
    // Stable, so rows with equal titles keep the order in which the document listed them.
    std::ranges::stable_sort(found, [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.title) < std::tie(b.first, b.second.title);
    });
    for (auto& [isView, row] : found)
        m_rows.push_back(std::move(row));
}

void PrintChoices::toggle(std::size_t row)
{
    if (row < m_rows.size())
        m_rows[row].chosen = !m_rows[row].chosen;
}

void PrintChoices::setChosen(std::size_t row, bool chosen)
{
    if (row < m_rows.size())
        m_rows[row].chosen = chosen;
}

Arr<ElementId> PrintChoices::chosen() const
{
    Arr<ElementId> ids;
    for (const Row& row : m_rows) {
        if (row.chosen)
            ids.push_back(row.id);
    }
    return ids;
}

} // namespace tlv
