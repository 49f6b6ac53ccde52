/*
 * Shows a document's worksets in a modal dialog and carries out the user's changes to them. The
 * list is filled from the Worksets service, and m_rows keeps the id behind each row, so that a
 * selected row can be turned back into a workset. After a button's action the tray is told and the
 * list is built again from the service, which then sets the buttons anew. The buttons' enabled
 * state matters for correctness, because several actions use the chosen workset without testing
 * that there is one.
 */
#include "WorksetsDialog.h"

#include "Bedrock/Files/FilePath.h"
#include "Bedrock/Options/Options.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/NameDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Worksharing/WorksetTray.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Worksharing/Worksets.h"

namespace tlv {
namespace {

namespace WorksetsControl {
// Filling, enabling and dispatching all find their controls by these ids.
constexpr ControlId List = 100, New = 101, Rename = 102, Delete = 103, Open = 104, Close = 105, Editable = 106,
                    Active = 107, MakeWorkshared = 108;
}

/// Where a new central goes unless the user says otherwise: beside the model, under its name.
AString proposedCentral(const ADocument& document)
{
    // A model that was never saved has an empty path, and the configured local folder stands in
    // for its directory. A model Tower saved in C:\Models is proposed as C:\Models\Tower with the
    // central's extension.
    const FilePath saved = document.getSavePath().asFilePath();
    const FilePath folder =
        saved.empty() ? FilePath(getOptions()->getProfileString("Worksharing", "LocalFolder")) : saved.directory();
    return (folder / (document.getTitleNoExtension() + "." + CentralAddress::fileExtension)).asAString();
}

class WorksetsDialog final : public ADialog {
public:
    explicit WorksetsDialog(ADocument& document)
        : ADialog(ResourceId("Dialog_Talvo_Worksets")), m_document(document), m_worksets(document.service<Worksets>())
    {
    }

private:
    void onInitDialog() override { fill(); }

    void fill()
    {
        DialogControl list = control(WorksetsControl::List);
        // Read before the list is cleared, as clearing drops the rows that the index refers to.
        const int chosen = list.currentIndex();
        list.clearItems();
        m_rows.clear();
        const AString yes = AString::loadString(ResourceId("Worksharing_Yes"));
        const AString no = AString::loadString(ResourceId("Worksharing_No"));
        for (const auto& [id, name] : m_worksets.names()) {
            const AString owner = m_worksets.ownerOf(id);
            list.addRow({name, m_worksets.isOwnedByUser(id) ? yes : no, owner, m_worksets.isOpen(id) ? yes : no,
                         m_worksets.getActive() == id ? yes : no});
            // Pushed together with addRow, so that row n of the list always matches m_rows[n]. A
            // row added or skipped on one side only would make the buttons act on the wrong
            // workset.
            m_rows.push_back(id);
        }
        list.fitColumns();
        // Keeps the selection in place where possible. With row 3 chosen and the last of four rows
        // deleted, min(3, 2) selects row 2; with no earlier choice it is row 0, and with an empty
        // list -1, which selects nothing.
        list.setCurrentIndex(std::min(chosen < 0 ? 0 : chosen, int(m_rows.size()) - 1));
        onUpdateControls();
    }

    // Empty when nothing is selected or the index lies outside m_rows.
    std::optional<PartitionId> chosenWorkset() const
    {
        const int row = control(WorksetsControl::List).currentIndex();
        return row >= 0 && row < int(m_rows.size()) ? std::optional(m_rows[std::size_t(row)]) : std::nullopt;
    }

    void onUpdateControls() override
    {
        const bool shared = m_document.isWorksharingEnabled();
        const std::optional<PartitionId> workset = chosenWorkset();
        control(WorksetsControl::MakeWorkshared).setEnabled(!shared);
        for (const ControlId id :
             {WorksetsControl::New, WorksetsControl::Rename, WorksetsControl::Delete, WorksetsControl::Open,
              WorksetsControl::Close, WorksetsControl::Editable, WorksetsControl::Active})
            control(id).setEnabled(shared && (id == WorksetsControl::New || workset));
        // Narrows what the loop has set, so it must come after it. The default workset cannot be
        // deleted, one's own needs no checkout, and the active workset cannot be closed.
        if (workset) {
            control(WorksetsControl::Delete).setEnabled(*workset != Worksets::defaultWorkset);
            control(WorksetsControl::Editable).setEnabled(!m_worksets.isOwnedByUser(*workset));
            control(WorksetsControl::Open).setEnabled(!m_worksets.isOpen(*workset));
            control(WorksetsControl::Close)
                .setEnabled(m_worksets.isOpen(*workset) && m_worksets.getActive() != *workset);
        }
    }

    bool onControl(ControlId id) override
    {
        const std::optional<PartitionId> workset = chosenWorkset();
        switch (id) {
        case WorksetsControl::MakeWorkshared:
            makeWorkshared();
            break;
        case WorksetsControl::New:
            if (const std::optional<AString> name = askName(ResourceId("Worksharing_NewWorkset"), {})) {
                // The new workset becomes the active one, unless create reports failure with
                // noWorkset.
                if (const PartitionId made = m_worksets.create(*name); made != Worksets::noWorkset)
                    m_worksets.setActive(made);
            }
            break;
        case WorksetsControl::Rename:
            if (const std::optional<AString> name =
                    askName(ResourceId("Worksharing_RenameWorkset"), m_worksets.nameOf(workset.value_or(0))))
                m_worksets.rename(*workset, *name);
            break;
        case WorksetsControl::Delete:
            deleteWorkset(*workset);
            break;
        case WorksetsControl::Open:
        case WorksetsControl::Close:
            id == WorksetsControl::Open ? m_worksets.open(*workset) : m_worksets.close(*workset);
            // Opening or closing a workset changes which elements the views show, so all of them
            // are updated.
            m_document.updateAllViews(ViewUpdate::Everything);
            break;
        case WorksetsControl::Editable:
            m_worksets.doCheckoutWorksets({*workset});
            break;
        case WorksetsControl::Active:
            m_worksets.setActive(*workset);
            break;
        default:
            // Selecting a row is handled without reaching fill(), which would rebuild the list
            // under the user's selection. Other unknown ids are reported as not handled.
            return id == WorksetsControl::List;
        }
        if (WorksetTray* tray = getWorksetTray())
            tray->changed.raise();
        // Runs after each button, even if its dialog was cancelled, and so also brings the enabled
        // states up to date.
        fill();
        return true;
    }

    /// A name that another workset has is refused, and asked again.
    std::optional<AString> askName(const ResourceId& title, AString name)
    {
        for (;;) {
            NameDialog dialog(title, name);
            if (dialog.doModal() != ButtonId::Ok)
                return std::nullopt;
            // The typed name replaces the proposal, so after a refusal the dialog opens again with
            // the user's text instead of the first suggestion.
            name = dialog.name();
            if (!m_worksets.isNameTaken(name) || m_worksets.nameOf(chosenWorkset().value_or(-1)) == name)
                return name;
            stdMessageBox(ResourceId("Worksharing_WorksetNameTaken"), name);
        }
    }

    void deleteWorkset(PartitionId workset)
    {
        Transaction transaction(TransactionIdentity(), &m_document, ResourceId("Worksharing_DeleteWorksetStep"));
        // The elements move to the default workset first, since they would otherwise refer to one
        // that no longer exists. The workset is removed only once that move is committed; if the
        // commit fails, it stays.
        for (const ElementId id : m_worksets.getPartitionElementIds(workset))
            m_document.getElement(id)->setFact(worksetId, Worksets::defaultWorkset);
        if (transaction.commit() == TransactionStatus::Committed)
            m_worksets.remove(workset);
    }

    void makeWorkshared()
    {
        NameDialog dialog(ResourceId("Worksharing_WhereCentral"), proposedCentral(m_document));
        dialog.setLabel(AString::loadString(ResourceId("Worksharing_CentralAddress")));
        // The text is an address with separators and not a plain name, so every character is
        // accepted.
        dialog.setCharFilter([](char16_t) { return true; });
        if (dialog.doModal() == ButtonId::Ok)
            WorksharingSession::makeWorkshared(m_document, {dialog.name().utf8()});
    }

    // Held by reference, so the document has to outlive the dialog. The modal call in
    // showWorksetsDialog sees to that.
    ADocument& m_document;
    Worksets& m_worksets;
    // The workset id of each list row, rebuilt by fill().
    Arr<PartitionId> m_rows;
};

} // namespace

// Returns only when the dialog is closed, so callers can refresh their state straight afterwards.
void showWorksetsDialog(ADocument& document)
{
    WorksetsDialog(document).doModal();
}

} // namespace tlv
