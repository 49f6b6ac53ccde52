/*
 * Shows a document's warnings in a modal list, from which the user can find the elements concerned
 * or delete one of them. A static object installs showWarningsDialog as the presenter and restores
 * the previous one at the end. The dialog fills its list once, and from then on m_rows translates
 * the selected line into a warning and an element for the buttons.
 */
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Naming/NamingHelper.h"
#include "TalvoDB/Warnings/WarningList.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

/// Lists warnings with their elements, a row each. Show selects the elements of the chosen row's warning and zooms to
/// them; Delete deletes the chosen element within the caller's transaction and closes the list.
class WarningsDialog final : public ADialog {
public:
    WarningsDialog(ADocument& document, const Arr<ModelWarning>& warnings)
        : ADialog(ResourceId("Dialog_Talvo_Warnings")), m_document(document), m_warnings(warnings)
    {
    }

private:
    enum : ControlId { Heading = 100, Rows, Show, Delete };

    // What stands behind one line of the list: the index of the warning in m_warnings, and one of
    // its elements.
    struct Row {
        std::size_t warning;
        ElementId element;
    };

    void onInitDialog() override
    {
        setTitle(AString::loadString(ResourceId("IDS_WARNINGS_TITLE")));
        DialogControl list = control(Rows);
        // A warning with three elements fills three lines, and one without elements fills none.
        // m_rows grows in step with the list, so a line's number is also its index in m_rows.
        for (std::size_t index = 0; index < m_warnings.size(); ++index) {
            for (const ElementId id : m_warnings[index].elements) {
                const Element* element = m_document.getElement(id);
                list.addRow({AString::number(id),
                             element ? getStatusPromptName(*element, GTarget::Element)
                                     : AString::loadString(ResourceId("IDS_WARNINGS_DELETED_ELEMENT")),
                             m_warnings[index].getDescriptionText()});
                m_rows.push_back({index, id});
            }
        }
        list.fitColumns();
        if (!m_rows.empty())
            list.setCurrentIndex(0);
    }

    void onUpdateControls() override
    {
        // Null when no line is selected, which disables both buttons. Delete also needs a
        // modifiable document and an element that still exists.
        const Row* row = currentRow();
        control(Show).setEnabled(row != nullptr);
        control(Delete).setEnabled(row && m_document.isModifiable() && m_document.isElementValid(row->element));
    }

    bool onControl(ControlId id) override
    {
        const Row* row = currentRow();
        if (id == ButtonId::Close)
            endDialog(ButtonId::Close);
        else if (id == Show && row)
            showElements(m_warnings[row->warning].elements);
        else if (id == Delete && row && m_document.isModifiable()) {
            m_document.deleteElementAndChildren(row->element);
            // Closing at once means that the list, which is not refilled, need not be shown after
            // the deletion. Ok sets this apart from Close.
            endDialog(ButtonId::Ok);
        }
        return id == ButtonId::Close || id == Show || id == Delete;
    }

    // Takes the ids by value, because the ones that no longer exist are removed from the copy and
    // the caller's warnings stay whole.
    void showElements(Arr<ElementId> ids)
    {
        // A warning may outlive one of its elements: the list is what the caller found, and Delete may run before.
        std::erase_if(ids, [&](ElementId id) { return !m_document.isElementValid(id); });
        if (ModScope* scope = ModScopeUtil::getModScope(&m_document))
            scope->setSelectedElements(ids);
        // The active canvas may belong to another document, where these ids would mean other
        // elements, so the zoom is skipped then. The selection above is set regardless.
        CanvasInterface* window = CanvasInterface::getActiveCanvasInterface();
        if (window && window->getADocument() == &m_document)
            window->canvas().zoomToElements(ids);
    }

    const Row* currentRow() const
    {
        const int index = control(Rows).currentIndex();
        // Covers the case of no selection, where the index is negative. The returned pointer stays
        // valid because m_rows does not change after onInitDialog.
        return index >= 0 && index < static_cast<int>(m_rows.size()) ? &m_rows[index] : nullptr;
    }

    ADocument& m_document;
    const Arr<ModelWarning>& m_warnings;
    Arr<Row> m_rows;
};

int showWarningsDialog(ADocument& document, const Arr<ModelWarning>& warnings)
{
    WarningsDialog(document, warnings).doModal();
    // Returns how many warnings were handed in, whatever the user did with them.
    return static_cast<int>(warnings.size());
}

class WarningsDialogInstallation : NonCopyable {
public:
    WarningsDialogInstallation() : m_previous(setWarningsPresenter(showWarningsDialog)) {}
    ~WarningsDialogInstallation() { setWarningsPresenter(std::move(m_previous)); }

private:
    WarningsPresenter m_previous;
};

// Its construction installs the presenter, and its destruction puts the former one back.
const WarningsDialogInstallation warningsDialogInstallation;

} // namespace
} // namespace tlv
