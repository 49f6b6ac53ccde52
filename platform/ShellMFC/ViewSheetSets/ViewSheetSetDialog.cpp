/*
 * Runs the dialog in which the user edits view/sheet sets, on top of a ViewSheetSetSource that
 * holds the real state. A control's event reaches onControl, which passes the change to the source
 * and then calls fill to read everything back into the controls. The id arrays kept here are thus
 * copies that match the rows on display, and an edit never changes them directly. Changes take
 * effect in the source at once, so closing the dialog takes nothing back.
 */
#include "ViewSheetSetDialog.h"

#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/NameDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/ViewSheetSet.h"

#include <algorithm>

namespace tlv {
namespace {

namespace SetControl {
constexpr ControlId Sets = 100, New = 101, Save = 102, Rename = 103, Delete = 104, Available = 110, Add = 111,
                    Remove = 112, InSet = 113, Up = 114, Down = 115, Automatic = 120, SheetSchema = 121,
                    ViewSchema = 122;
}

/// The views and sheets that a set may hold, in the order of the document.
Arr<ElementId> printableViews(const ADocument& document)
{
    Arr<ElementId> views;
    for (const ElementId id : document.idsOf<DBView>()) {
        const DBView& view = *document.getElement<DBView>(id);
        // A view without a valid drawing is left out, as are schedules, reports and transient
        // views.
        if (!view.isTransient() && view.getDBDrawingId().isValid() && view.getViewType() != ViewType::Schedule &&
            view.getViewType() != ViewType::Report)
            views.push_back(id);
    }
    return views;
}

class ViewSheetSetDialog final : public ADialog {
public:
    explicit ViewSheetSetDialog(ViewSheetSetSource& source)
        : ADialog(ResourceId("Dialog_Talvo_ViewSheetSets")), m_source(source)
    {
    }

private:
    const ADocument& document() const { return m_source.document(); }

    AString titleOf(ElementId view) const { return document().getElement<DBView>(view)->getTitle(); }

    void onInitDialog() override
    {
        // Items are added in the order of the schema arrays, so that an item's index is also the
        // schema's index; chooseSchema and setSchemas depend on this.
        for (const ElementId schema : ViewSheetSortSchema::sheetSchemas())
            control(SetControl::SheetSchema).addItem(ViewSheetSortSchema::describe(schema));
        for (const ElementId schema : ViewSheetSortSchema::viewSchemas())
            control(SetControl::ViewSchema).addItem(ViewSheetSortSchema::describe(schema));
        // Choosing the set that is already current has the source take it up anew before the lists
        // are first read.
        if (m_source.currentSet().isValid())
            m_source.chooseSet(m_source.currentSet());
        fill();
    }

    // onUpdateControls must come last, since it reads the check box, the list rows and the arrays
    // that the two other calls have just set.
    void fill()
    {
        fillSets();
        fillViews();
        onUpdateControls();
    }

    void fillSets()
    {
        DialogControl sets = control(SetControl::Sets);
        sets.clearItems();
        // Sorted before the rows are added, so that row n of the list is m_sets[n]. Names are
        // compared without regard to case.
        m_sets = document().idsOf<ViewSheetSet>();
        std::ranges::sort(m_sets, [&](ElementId a, ElementId b) {
            return document().getElement(a)->getName().compareNoCase(document().getElement(b)->getName()) < 0;
        });
        for (const ElementId set : m_sets)
            sets.addRow({document().getElement(set)->getName()});
        const auto current = std::ranges::find(m_sets, m_source.currentSet());
        // With no current set, or one that is not in the document, no row is selected.
        sets.setCurrentIndex(current == m_sets.end() ? -1 : int(current - m_sets.begin()));
    }

    void fillViews()
    {
        // Read back from the source rather than kept from the last edit, because the source
        // decides the order of the views.
        m_inSet = m_source.views();
        m_available.clear();
        for (const ElementId view : printableViews(document())) {
            // A view is shown in one of the two lists, never in both.
            if (std::ranges::find(m_inSet, view) == m_inSet.end())
                m_available.push_back(view);
        }
        fillList(SetControl::Available, m_available);
        fillList(SetControl::InSet, m_inSet);
        const bool automatic = m_source.isAutomatic();
        control(SetControl::Automatic).setChecked(automatic);
        chooseSchema(SetControl::SheetSchema, ViewSheetSortSchema::sheetSchemas(), m_source.sheetSchema());
        chooseSchema(SetControl::ViewSchema, ViewSheetSortSchema::viewSchemas(), m_source.viewSchema());
    }

    void fillList(ControlId id, const Arr<ElementId>& views)
    {
        DialogControl list = control(id);
        // The row must be read before clearItems. The selection then stays at the same position or
        // moves to the new last row: with row 4 of five views removed, min(4, 3) selects row 3. An
        // empty list gives -1.
        const int chosen = list.currentIndex();
        list.clearItems();
        for (const ElementId view : views)
            list.addRow({titleOf(view)});
        list.setCurrentIndex(std::min(chosen, int(views.size()) - 1));
    }

    void chooseSchema(ControlId id, const Arr<ElementId>& schemas, ElementId schema)
    {
        const auto found = std::ranges::find(schemas, schema);
        // An unknown schema shows the first entry; the source is not changed by that.
        control(id).setCurrentIndex(found == schemas.end() ? 0 : int(found - schemas.begin()));
    }

    // Gives a row that can be used as an index without a further check, or nothing when no row is
    // selected or it lies beyond the array.
    static std::optional<std::size_t> chosenRow(const DialogControl& list, std::size_t rows)
    {
        const int row = list.currentIndex();
        return row >= 0 && std::size_t(row) < rows ? std::optional(std::size_t(row)) : std::nullopt;
    }

    void onUpdateControls() override
    {
        const bool hasSet = m_source.currentSet().isValid();
        // Taken from the check box, which fillViews has set from the source.
        const bool automatic = control(SetControl::Automatic).isChecked();
        const std::optional<std::size_t> inSet = chosenRow(control(SetControl::InSet), m_inSet.size());
        control(SetControl::Save).setEnabled(hasSet);
        control(SetControl::Rename).setEnabled(hasSet);
        control(SetControl::Delete).setEnabled(hasSet);
        control(SetControl::Add).setEnabled(chosenRow(control(SetControl::Available), m_available.size()).has_value());
        control(SetControl::Remove).setEnabled(inSet.has_value());
        // Ordering by hand and ordering by schema exclude each other: Up and Down need automatic
        // off, the schema boxes need it on. Of three views, the first can only go down and the
        // last only up.
        control(SetControl::Up).setEnabled(!automatic && inSet && *inSet > 0);
        control(SetControl::Down).setEnabled(!automatic && inSet && *inSet + 1 < m_inSet.size());
        control(SetControl::SheetSchema).setEnabled(automatic);
        control(SetControl::ViewSchema).setEnabled(automatic);
    }

    // Returns true for a control that is handled here. The cases that break go on to fill, even
    // when the user cancelled or the source refused, so the controls show what the source really
    // holds.
    bool onControl(ControlId id) override
    {
        switch (id) {
        case SetControl::Sets:
            if (const auto row = chosenRow(control(SetControl::Sets), m_sets.size()))
                m_source.chooseSet(m_sets[*row]);
            break;
        case SetControl::New:
            if (const std::optional<AString> name = askName(ResourceId("ViewSheetSet_NewSet"), {}))
                refuseUnless(m_source.createSet(*name).isValid(), *name);
            break;
        case SetControl::Save:
            // The empty name makes refuseUnless show the general message instead of the one about
            // names.
            refuseUnless(m_source.saveSet(), {});
            break;
        case SetControl::Rename:
            rename();
            break;
        case SetControl::Delete:
            refuseUnless(m_source.deleteSet(m_source.currentSet()), {});
            break;
        case SetControl::Add:
            moveChosen(SetControl::Available, m_available, true);
            break;
        case SetControl::Remove:
            moveChosen(SetControl::InSet, m_inSet, false);
            break;
        case SetControl::Up:
        case SetControl::Down:
            shiftChosen(id == SetControl::Up ? -1 : 1);
            break;
        case SetControl::Automatic:
            m_source.setAutomatic(control(SetControl::Automatic).isChecked());
            break;
        case SetControl::SheetSchema:
        case SetControl::ViewSchema:
            setSchemas();
            break;
        default:
            // Selecting a view in either list changes nothing in the source, so it counts as
            // handled without a refill.
            return id == SetControl::Available || id == SetControl::InSet;
        }
        fill();
        return true;
    }

    void moveChosen(ControlId from, const Arr<ElementId>& views, bool adding)
    {
        const std::optional<std::size_t> row = chosenRow(control(from), views.size());
        if (!row)
            return;
        // Works on a copy, since `views` may be m_inSet itself; fill brings m_inSet up to date
        // from the source afterwards. An added view goes to the end.
        Arr<ElementId> edited = m_inSet;
        if (adding)
            edited.push_back(views[*row]);
        else
            edited.erase(edited.begin() + std::ptrdiff_t(*row));
        m_source.setViews(edited);
    }

    void shiftChosen(int by)
    {
        const std::optional<std::size_t> row = chosenRow(control(SetControl::InSet), m_inSet.size());
        // Stops at both ends. Of three views, row 2 cannot go down because 2 + 1 reaches the size,
        // and row 0 cannot go up; for a move up the last test adds 0.
        if (!row || (by < 0 && *row == 0) || *row + std::size_t(std::max(by, 0)) >= m_inSet.size())
            return;
        Arr<ElementId> edited = m_inSet;
        // For -1 the cast wraps round and the unsigned sum wraps back, so row 2 gives 1. The test
        // above has ruled out row 0 for this case.
        const std::size_t to = *row + std::size_t(by);
        std::swap(edited[*row], edited[to]);
        m_source.setViews(edited);
        // fillList keeps the row number, so moving the selection here lets it follow the view and
        // Up or Down can be pressed again.
        control(SetControl::InSet).setCurrentIndex(int(to));
    }

    void setSchemas()
    {
        // Both schemas are sent whichever box was changed, because the source takes them as a
        // pair. A box without a selection gives an invalid id.
        const auto pick = [&](ControlId id, const Arr<ElementId>& schemas) {
            const int index = control(id).currentIndex();
            return index >= 0 && std::size_t(index) < schemas.size() ? schemas[std::size_t(index)] : ElementId();
        };
        m_source.setSchemas(pick(SetControl::SheetSchema, ViewSheetSortSchema::sheetSchemas()),
                            pick(SetControl::ViewSchema, ViewSheetSortSchema::viewSchemas()));
    }

    void rename()
    {
        // Needs a current set, because its name is read without a check; the Rename button is
        // enabled only when there is one.
        const ElementId set = m_source.currentSet();
        if (const std::optional<AString> name =
                askName(ResourceId("ViewSheetSet_RenameSet"), document().getElement(set)->getName()))
            refuseUnless(m_source.renameSet(set, *name), *name);
    }

    static std::optional<AString> askName(const ResourceId& title, const AString& name)
    {
        NameDialog dialog(title, name);
        if (dialog.doModal() != ButtonId::Ok)
            return std::nullopt;
        return dialog.name();
    }

    /// A refused name is the user's to mend; any other refusal means that the model may not change now.
    void refuseUnless(bool done, const AString& name)
    {
        if (done)
            return;
        if (!name.empty())
            stdMessageBox(ResourceId("ViewSheetSet_NameRefused"), name);
        else
            stdMessageBox(ResourceId("ViewSheetSet_NotChanged"));
    }

    // Not owned; the source must outlive the dialog.
    ViewSheetSetSource& m_source;
    // These three arrays run parallel to the rows of the Sets, Available and InSet lists and are
    // replaced whenever fill runs.
    Arr<ElementId> m_sets;
    Arr<ElementId> m_available;
    Arr<ElementId> m_inSet;
};

} // namespace

void showViewSheetSetDialog(ViewSheetSetSource& source)
{
    ViewSheetSetDialog dialog(source);
    // The answer is not needed, as the source already has every accepted edit.
    dialog.doModal();
}

} // namespace tlv
