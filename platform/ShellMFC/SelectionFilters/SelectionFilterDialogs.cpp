/*
 * Saves the current selection as a named filter element and selects a filter's elements again
 * later. Both ways go through SelectionFilterElement::allByName: saving uses it to propose a free
 * name and to notice one in use, choosing uses it to fill the list. The user is asked before the
 * document or the selection is touched, so a cancelled dialog leaves both as they were.
 */
#include "SelectionFilterDialogs.h"

#include "ShellMFC/Dialogs/NameDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Filters/SelectionFilterElement.h"
#include "TalvoDB/Paste/PasteEditModeMgr.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"

namespace tlv {
namespace {

using FiltersByName = Map<AString, ElementId>;

class ChooseFilterDialog final : public ADialog {
public:
    ChooseFilterDialog(const ADocument& document, const ResourceId& title)
        : ADialog(ResourceId("Dialog_Talvo_SelectionFilters")), m_document(document), m_title(title)
    {
    }

    // m_row is -1 until the data exchange has stored a row, and then the answer is an invalid id.
    ElementId chosen() const { return m_row >= 0 ? m_filters.at(static_cast<std::size_t>(m_row)) : ElementId(); }

private:
    static constexpr ControlId list = 100;

    void onInitDialog() override
    {
        setTitle(AString::loadString(m_title));
        // The ids are pushed in the same order as the rows are added, so a row number is also an
        // index into m_filters.
        for (const auto& [name, id] : SelectionFilterElement::allByName(m_document)) {
            const std::size_t count = m_document.getElement<SelectionFilterElement>(id)->getElementIds().size();
            control(list).addRow({name, AString::format("%d", count)});
            m_filters.push_back(id);
        }
        control(list).setCurrentIndex(0);
    }

    void doDataExchange(DataExchange& exchange) override { exchange.index(list, m_row); }
    // With no row chosen, as in a document without filters, OK stays disabled.
    void onUpdateControls() override { control(ButtonId::Ok).setEnabled(control(list).currentIndex() >= 0); }

    const ADocument& m_document;
    ResourceId m_title;
    Arr<ElementId> m_filters;
    int m_row = -1;
};

AString firstFreeFilterName(const FiltersByName& filters)
{
    // Counts up from 1 until a name is free: with the names for 1 and 2 taken, the one for 3 is
    // returned. The loop ends because the number makes each name different, so the resource text
    // must keep its place for it.
    for (int number = 1;; ++number) {
        if (AString name = AString::formatRes(ResourceId("IDS_DEFAULT_SFILTER_NAME"), number); !filters.contains(name))
            return name;
    }
}

/// A name that is in use is answered only when the user wants that filter replaced.
std::optional<AString> askFilterName(const FiltersByName& filters)
{
    // After a refused replacement the loop asks again and proposes the name just typed, not the
    // first free one.
    for (AString name = firstFreeFilterName(filters);;) {
        NameDialog dialog(ResourceId("String_Talvo_SfilterSave", 9815), name);
        if (dialog.doModal() != ButtonId::Ok)
            return std::nullopt;
        name = dialog.name();
        // The question comes up only for a name in use, since || stops at a free one.
        if (!filters.contains(name) ||
            stdMessageBox("TaskDialog_Replace_Selection_Filter", {{"name", name}}) == ButtonId::Yes)
            return name;
    }
}

} // namespace

ElementId chooseSelectionFilter(const ADocument& document, const ResourceId& title)
{
    ChooseFilterDialog dialog(document, title);
    return dialog.doModal() == ButtonId::Ok ? dialog.chosen() : ElementId();
}

bool saveSelectionAsFilter(ADocument& document)
{
    Set<ElementId> selected;
    ModScopeProjectionDB::getInstance()->getSelectedElements(&document, selected);
    const FiltersByName filters = SelectionFilterElement::allByName(document);
    const std::optional<AString> name = askFilterName(filters);
    if (!name)
        return false;

    // Replacing reuses the element that has the name, so its id stays the same; a free name gets a
    // new element.
    auto& filter = filters.contains(*name) ? *document.getElement<SelectionFilterElement>(filters.at(*name))
                                           : document.add<SelectionFilterElement>(*name);
    // Emptied first because addSet adds to what is there; a replaced filter would otherwise keep
    // its old elements.
    filter.setElementIds({});
    filter.addSet(withPastedGroupOpened(document, std::move(selected)));
    return true;
}

bool loadSelectionFilter(ADocument& document)
{
    // Cancelling gives an invalid id, which the null check below turns into false.
    const ElementId id = chooseSelectionFilter(document, ResourceId("IDS_LOAD_SELECTION_TITLE"));
    const auto* filter = document.getElement<SelectionFilterElement>(id);
    if (!filter)
        return false;
    ModScopeProjectionDB::getInstance()->setSelectedElements(&document, filter->getElementIds());
    document.updateAllViews();
    return true;
}

} // namespace tlv
