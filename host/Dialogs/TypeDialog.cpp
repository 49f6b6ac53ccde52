/*
 * Lets the user pick a type and edit the types of a document, with a live 3D preview beside the
 * list. editType opens a subtransaction, runs the dialog inside it and commits when the answer is
 * Ok. Within the dialog, m_typeId is the state the rest follows: showTypes refills the list, and
 * showType refills picture, usage count, parameters and preview for that type. Duplicating a type
 * or typing a value runs in a nested subtransaction of its own, so a refused step leaves earlier
 * ones in place.
 */
#include "ShellMFC/Dialogs/NameDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Siblings/DLLAccess_CarrierMFC.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/CustomPreviewImageProviders.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "TalvoDB/Parameters/ParamText.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView3d.h"
#include "TalvoUI/Dialog/PreviewMgrBase.h"

namespace tlv {
namespace {

/// Chooses among types, and duplicates, renames and changes them. Each change goes into the model at once, so that one
/// which the model cannot follow is refused on the spot; the caller takes them back when the dialog is cancelled.
class TypeDialog final : public ADialog {
public:
    // The document and the choices are kept by reference and must outlive the dialog. The id must
    // name an existing type, since type() dereferences what it finds.
    TypeDialog(ADocument& document, ElementId type, const TypeSymbolPredicate& choices)
        : ADialog(ResourceId("Dialog_Talvo_TypeProperties")),
          m_document(document),
          m_choices(choices),
          m_typeId(type),
          m_preview(&document)
    {
    }

    // Runs before the members are destroyed, so m_preview can still take down its window here.
    ~TypeDialog() override { closePreview(); }

    ElementId chosenType() const { return m_typeId; }

private:
    enum : ControlId { Types = 101, Duplicate, Rename, Parameters, Usage, Preview, View, Fit, ZoomIn, ZoomOut, Show };
    /// The items of the Show list, in its order.
    enum class Shown { Everything, ThisTypeOnly, AllButThisType };
    static constexpr int previewSize = 128;
    static constexpr int valueColumn = 1;

    // Looked up afresh on each call, so no pointer to a type is kept while types are added or
    // changed. There is no null test: m_typeId has to name a type of the document at all times.
    ElementType& type() const { return *m_document.getElement<ElementType>(m_typeId); }

    void onInitDialog() override
    {
        // The preview comes first because showTypes ends in showInPreview, which does nothing
        // without the preview's view. Fitting the zoom comes last, when the view's content has
        // been settled.
        openPreview();
        showTypes();
        m_preview.zoomFit();
    }
    void onUpdateControls() override { control(Duplicate).setEnabled(type().canBeCopied()); }

    bool onControl(ControlId id) override
    {
        switch (id) {
        case Types:
            // The row number leads to the type because m_listedTypes and the list are filled
            // together and in the same order.
            m_typeId = m_listedTypes.at(control(Types).currentIndex());
            showType();
            return true;
        case Duplicate:
            duplicate();
            return true;
        case Rename:
            askForName(ResourceId("IDS_RENAME_TYPE_TITLE"), type());
            // The list is rebuilt whether or not a new name was given; its rows contain the type
            // names.
            showTypes();
            return true;
        case Parameters:
            takeTypedValues();
            return true;
        case Fit:
            m_preview.zoomFit();
            return true;
        case ZoomIn:
            m_preview.zoomInX2();
            return true;
        case ZoomOut:
            m_preview.zoomOutX2();
            return true;
        case Show:
            showInPreview();
            return true;
        default:
            return false;
        }
    }

    void showTypes()
    {
        m_listedTypes = m_choices.acceptedTypes(m_document);
        DialogControl list = control(Types);
        list.clearItems();
        for (const ElementId id : m_listedTypes) {
            const auto& listed = *m_document.getElement<ElementType>(id);
            list.addItem(listed.getFamilyName() + ": " + listed.getName());
            // The item just added is the last one, so its index is the count less one. When the
            // current type is not among the accepted ones, no row is selected here.
            if (id == m_typeId)
                list.setCurrentIndex(list.itemCount() - 1);
        }
        showType();
    }

    void showType()
    {
        PreviewImage preview;
        const bool pictured =
            succeeded(getCustomPreviewImageProviders().getPreviewImage(type(), previewSize, &preview));
        // Not every type has a picture. Without one the control is hidden, so the picture of the
        // type shown before does not remain.
        if (pictured)
            control(Preview).setImage(AString(std::string(preview.bitmap.name())), previewSize);
        control(Preview).setVisible(pictured);

        control(Usage).setText(
            AString::formatRes(ResourceId("IDS_TYPE_USAGE"), m_document.elements().ofType(m_typeId).size()));
        m_preview.doHilight(instances());
        showInPreview();

        DialogControl list = control(Parameters);
        list.clearItems();
        // m_rows[n] is the parameter in row n of the list. Both are cleared here, and a skipped
        // parameter is added to neither; takeTypedValues would otherwise write to the wrong
        // parameter.
        m_rows.clear();
        for (const ParamBinding& binding : type().parameters()) {
            const ParamDef& parameter = *binding.definition;
            if (!parameter.isUserVisible() || parameter.getGroup() == ParamGroup::Identity)
                continue;
            list.addRow({parameter.getName(), valueText(parameter)});
            // Just the value cells that the type allows to change become editable; the other
            // parameters are still listed for reading.
            if (type().isParamModifiable(parameter.getId()))
                list.setCellEditable(list.itemCount() - 1, valueColumn);
            m_rows.push_back(&parameter);
        }
        list.fitColumns();
    }

    Arr<ElementId> instances() const { return m_document.elements().ofType(m_typeId); }

    /// The preview draws the model from where the default 3D view looks, in a view of its own that no list offers
    /// and no file keeps.
    void openPreview()
    {
        auto copy = std::make_unique<DBView3d>();
        // The view is marked transient while it is still in this method's hands. addElement then
        // takes it over, and the dialog keeps just the id.
        copy->setTransientBeforeAddingToDocument();
        if (const DBView3d* original = DBView3d::findDefault(m_document))
            copy->setCamera(original->getCurrentCamera());
        m_previewView = m_document.addElement(std::move(copy));
        PreviewMgrBase::setIsPreview(&m_document, m_previewView, true);
        m_preview.setDlgParent(widget());
        m_preview.setPlateId(View);
        m_preview.createMFCDlgViewForView(m_previewView);
    }

    void closePreview()
    {
        // The preview window goes before the view that it draws. The lookup may find no view, and
        // then there is nothing left to delete.
        m_preview.destroyPreview();
        if (auto* view = m_document.getElement<DBView>(m_previewView)) {
            view->resetTemporaryHideIsolate();
            m_document.deleteElementAndChildren(m_previewView);
        }
    }

    /// Everything, the chosen type's elements alone, or all but them.
    void showInPreview()
    {
        auto* view = m_document.getElement<DBView>(m_previewView);
        if (!view)
            return;
        // Each choice starts from the full view. Without the reset, hiding a type after isolating
        // it would add to the earlier setting instead of replacing it.
        view->resetTemporaryHideIsolate();
        Arr<ElementId> ofType = instances();
        // The item's position is cast straight to Shown, so the enumerators must keep the order of
        // the items. An index outside the three matches no case and shows everything.
        switch (Shown(control(Show).currentIndex())) {
        case Shown::ThisTypeOnly:
            if (ofType.empty())
                view->isolateElementsTemporary({});
            m_preview.doIsolate(ofType);
            break;
        case Shown::AllButThisType:
            m_preview.doHide(ofType);
            break;
        case Shown::Everything:
            break;
        }
        view->refreshTemporaryVisibility();
    }

    AString valueText(const ParamDef& parameter) const
    {
        return ParamText(parameter, m_document).format(type().getParam(parameter.getId()));
    }

    // Finds an edit by comparing each cell with the text that the model's value would give. A cell
    // that shows 10 and is retyped as 10 is no change; 12 differs and goes to setValue. The search
    // ends at the first difference.
    void takeTypedValues()
    {
        DialogControl list = control(Parameters);
        AString complaint;
        for (int row = 0; row < list.itemCount(); ++row) {
            if (const AString typed = list.itemText(row, valueColumn); typed != valueText(*m_rows[row])) {
                complaint = setValue(*m_rows[row], typed);
                break;
            }
        }
        // All rows are written back from the model, because one value may alter others. This also
        // gives an accepted entry its usual format and replaces a refused one with the old value,
        // before the message appears.
        for (int row = 0; row < list.itemCount(); ++row)
            list.setItemText(row, valueColumn, valueText(*m_rows[row]));
        if (!complaint.empty())
            stdMessageBoxAsIs(complaint, MessageStyle::Warning);
    }

    /// Answers why the value was refused, or nothing.
    AString setValue(const ParamDef& parameter, const AString& typed)
    {
        const ParamText text(parameter, m_document);
        const Expected<ParamStorage, AString> value = text.parse(typed);
        // Text that cannot be parsed is turned down before the subtransaction begins, so the model
        // is not touched.
        if (!value)
            return value.error();

        // Both failures below return without committing the attempt, which is how the value is
        // taken back. Regenerating inside the attempt catches values that a parameter accepts but
        // the model cannot be built with.
        SubTransaction attempt(&m_document);
        if (failed(type().setParam(parameter.getId(), *value)))
            return text.whyRefused(*value);
        if (failed(m_document.regenerate(RegenerateOptions("TypeDialog"))))
            return AString::loadString(ResourceId("IDS_TYPE_VALUE_UNBUILDABLE"));
        attempt.commit();
        return {};
    }

    void duplicate()
    {
        // The copy is already in the document when the user is asked for its name. Cancelling the
        // prompt returns with the attempt uncommitted.
        SubTransaction attempt(&m_document);
        auto* copy = m_document.getElement<ElementType>(type().createIdenticalAndAdd(&m_document));
        if (!copy || !askForName(ResourceId("IDS_DUPLICATE_TYPE_TITLE"), *copy))
            return;
        attempt.commit();
        // Set after the commit, so m_typeId never names a copy that was given up.
        m_typeId = copy->getId();
        showTypes();
    }

    static bool askForName(const ResourceId& title, ElementType& named)
    {
        // One prompt serves all rounds of the loop, so after a name that is taken the same dialog
        // opens again. Any answer but Ok ends the loop with the old name unchanged.
        for (NameDialog prompt(title, named.getName()); prompt.doModal() == ButtonId::Ok;) {
            if (!named.isDuplicateName(prompt.name())) {
                named.setName(prompt.name());
                return true;
            }
            stdMessageBox(ResourceId("IDS_TYPE_NAME_TAKEN"), prompt.name(), MessageStyle::Warning);
        }
        return false;
    }

    ADocument& m_document;
    const TypeSymbolPredicate& m_choices;
    ElementId m_typeId;
    Arr<ElementId> m_listedTypes;
    // Borrowed pointers to parameter definitions, renewed whenever showType runs.
    Arr<const ParamDef*> m_rows;
    PreviewMgrBase m_preview;
    ElementId m_previewView;
};

class CarrierDialogs final : public DLLAccess_CarrierMFC {
    int editType(ADocument& document, ElementId type, const TypeSymbolPredicate& choices,
                 ElementId* chosenType) override
    {
        // Encloses everything done in the dialog. If it cannot start, the caller gets Failed, no
        // dialog opens and chosenType is not written.
        SubTransaction changes(&document);
        if (!changes.hasStarted())
            return ButtonId::Failed;
        // Declared after changes and therefore destroyed before it: when the dialog is cancelled,
        // the preview's view is removed first and the changes are dropped afterwards.
        TypeDialog dialog(document, type, choices);
        const int answer = dialog.doModal();
        // chosenType is written for Ok alone; with other answers the caller's value stays as it
        // was.
        if (answer == ButtonId::Ok) {
            changes.commit();
            *chosenType = dialog.chosenType();
        }
        return answer;
    }
};

CarrierDialogs carrierDialogs;

} // namespace
} // namespace tlv
