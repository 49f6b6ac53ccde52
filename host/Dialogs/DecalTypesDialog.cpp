// The decal types of a model: made, duplicated, renamed and deleted, with the image each lays and its size. Every
// change goes into the model at once, in a transaction of its own; the command that opens the dialog makes one undo
// step of them when it is confirmed, and takes them all back when it is cancelled.

#include "ShellMFC/Access/DLLAccess_BasicsMFC.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "ShellMFC/Dialogs/NameDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Materials/DecalType.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Units/AUnits.h"

#include <algorithm>

namespace tlv {
namespace {

// Everything shown follows from m_chosen. It is an id, looked up at each use, so a decal type that
// has been deleted turns up as null and not as a dangling pointer.
class DecalTypesDialog final : public ADialog {
public:
    DecalTypesDialog(ADocument& document, ElementId preselected)
        : ADialog(ResourceId("Dialog_Talvo_DecalTypes")), m_document(document), m_chosen(preselected)
    {
    }

private:
    // The values run on from 100, so New is 101 and Preview 109. They have to agree with the
    // dialog resource; an entry put in the middle would shift those after it.
    enum : ControlId { Decals = 100, New, Duplicate, Rename, Delete, Image, Browse, Width, Height, Preview };
    static constexpr int previewSize = 160;

    // Null when the id is empty or no longer names a decal type, so callers test it.
    DecalType* chosen() const { return m_document.getElement<DecalType>(m_chosen); }

    void onInitDialog() override { fill(); }

    void onUpdateControls() override
    {
        // New is missing from the list below because it needs no chosen type.
        const bool any = chosen() != nullptr;
        for (const ControlId id : {Duplicate, Rename, Delete, Browse, Width, Height})
            control(id).setEnabled(any);
    }

    bool onControl(ControlId id) override
    {
        switch (id) {
        case Decals: {
            const int row = control(Decals).currentIndex();
            // Rows follow the order of m_listed. A row outside it, such as a negative one when
            // nothing is marked, clears the choice.
            m_chosen = row >= 0 && row < int(m_listed.size()) ? m_listed[std::size_t(row)] : ElementId();
            showChosen();
            return true;
        }
        case New:
        case Duplicate:
            add(id == Duplicate);
            return true;
        case Rename:
            rename();
            return true;
        case Delete:
            // The reference is dead once the element is deleted. Clearing the choice lets the
            // fill() that follows settle on the first type left.
            change(ResourceId("IDS_DECAL_DELETE"), [&](DecalType& decal) {
                m_document.deleteElementAndChildren(decal.getId());
                m_chosen = {};
            });
            fill();
            return true;
        case Browse:
            chooseImage();
            return true;
        case Width:
        case Height:
            takeSize(id);
            return true;
        default:
            return false;
        }
    }

    /// By name, the chosen one marked; the first when none is chosen.
    void fill()
    {
        m_listed = m_document.idsOf<DecalType>();
        // Sorting happens before the list is filled, because onControl uses the row as an index
        // into m_listed.
        std::ranges::sort(m_listed, {}, [&](ElementId id) { return m_document.getElement<DecalType>(id)->getName(); });
        // This also covers a preselected id that names no decal type.
        if (!chosen() && !m_listed.empty())
            m_chosen = m_listed.front();
        DialogControl list = control(Decals);
        list.clearItems();
        for (const ElementId id : m_listed) {
            list.addItem(m_document.getElement<DecalType>(id)->getName());
            // The item just added is the last one, hence the count less one.
            if (id == m_chosen)
                list.setCurrentIndex(list.itemCount() - 1);
        }
        showChosen();
    }

    // Rewrites the fields from the model, blank when nothing is chosen. takeSize does not call it,
    // since that would reformat a length in the middle of typing.
    void showChosen()
    {
        const DecalType* decal = chosen();
        const AUnits units(m_document);
        control(Image).setText(decal ? decal->getImagePath() : AString());
        control(Width).setText(decal ? units.formatLength(decal->getWidth()) : AString());
        control(Height).setText(decal ? units.formatLength(decal->getHeight()) : AString());
        control(Preview).setPicture(decal ? decal->getImagePath() : AString(), previewSize);
        onUpdateControls();
    }

    /// Runs a change of the chosen decal type in a transaction of its own.
    template <class Change>
    void change(const ResourceId& name, Change&& apply)
    {
        // With nothing chosen no transaction is opened, and apply can count on a valid decal type.
        DecalType* decal = chosen();
        if (!decal)
            return;
        Transaction transaction(TransactionIdentity(), &m_document, name);
        apply(*decal);
        transaction.commit();
    }

    // The chosen type is passed over, so a rename may keep its name or alter only its case, as
    // from "Logo" to "logo".
    bool isNameTaken(const AString& name) const
    {
        return std::ranges::any_of(m_document.idsOf<DecalType>(), [&](ElementId id) {
            return id != m_chosen && m_document.getElement<DecalType>(id)->getName().compareNoCase(name) == 0;
        });
    }

    /// A name that another decal type has is refused, and asked again.
    std::optional<AString> askName(const ResourceId& title, AString name, bool forNew)
    {
        for (;;) {
            NameDialog dialog(title, name);
            if (dialog.doModal() != ButtonId::Ok)
                return std::nullopt;
            // The entered text replaces the proposal, so a refused name comes back in the next
            // dialog for correction.
            name = dialog.name();
            // For a new type the chosen one counts too: a duplicate of "Logo" may not be called
            // "logo". isNameTaken would let that through.
            const bool taken =
                forNew ? std::ranges::any_of(m_document.idsOf<DecalType>(),
                                             [&](ElementId id) {
                                                 return m_document.getElement<DecalType>(id)->getName().compareNoCase(
                                                            name) == 0;
                                             })
                       : isNameTaken(name);
            if (!name.empty() && !taken)
                return name;
            stdMessageBox(ResourceId("IDS_DECAL_NAME_TAKEN"), name);
        }
    }

    void add(bool copyChosen)
    {
        // Stays null when there is nothing to copy, and the call then acts like New in its
        // proposed name, title and transaction.
        const DecalType* source = copyChosen ? chosen() : nullptr;
        const AString proposed = source ? AString::formatRes(ResourceId("IDS_DECAL_COPY_NAME"), source->getName())
                                        : AString::loadString(ResourceId("IDS_DECAL_NEW_NAME"));
        const std::optional<AString> name =
            askName(ResourceId(source ? "IDS_DECAL_DUPLICATE" : "IDS_DECAL_NEW"), proposed, true);
        // The name is asked for before the transaction opens, so cancelling leaves the model
        // untouched.
        if (!name)
            return;
        Transaction transaction(TransactionIdentity(), &m_document,
                                ResourceId(source ? "IDS_DECAL_DUPLICATE" : "IDS_DECAL_NEW"));
        auto& made = m_document.add<DecalType>(*name);
        if (source) {
            made.setDecalImage(source->getDecalImage());
            made.setWidth(source->getWidth());
            made.setHeight(source->getHeight());
        }
        transaction.commit();
        // Chosen before the refill, so that the new type is marked in the list and its values are
        // shown.
        m_chosen = made.getId();
        fill();
    }

    void rename()
    {
        const DecalType* decal = chosen();
        if (!decal)
            return;
        if (const std::optional<AString> name = askName(ResourceId("IDS_DECAL_RENAME"), decal->getName(), false))
            change(ResourceId("IDS_DECAL_RENAME"), [&](DecalType& renamed) { renamed.setName(*name); });
        // A new name can move the type to another row, so the list is sorted again.
        fill();
    }

    void chooseImage()
    {
        if (!chosen())
            return;
        AFileDialog dialog(AFileDialog::Mode::Open, AString::loadString(ResourceId("IDS_DECAL_IMAGE_FILTER")), {},
                           chosen()->getImagePath());
        if (dialog.doModal() != ButtonId::Ok)
            return;
        const AString path = dialog.getPathName();
        // Setting the preview doubles as the test of whether the file can be shown as an image. On
        // failure, showChosen puts the stored image back and the model is not changed.
        if (!control(Preview).setPicture(path, previewSize)) {
            stdMessageBox(ResourceId("IDS_DECAL_NOT_AN_IMAGE"), path);
            showChosen();
            return;
        }
        change(ResourceId("IDS_DECAL_IMAGE"), [&](DecalType& decal) {
            decal.setDecalImage(
                ExternalResourceReference::forLocalFile(BuiltInExternalResourceTypes::DecalImage, path));
        });
        showChosen();
    }

    /// Takes a size as it is typed, once it reads as a length above zero; the text is left as the user types it.
    void takeSize(ControlId id)
    {
        // Text that does not parse leaves the last valid size in the model. Typing 25 into an
        // emptied field stores 2 and then 25, each in its own transaction.
        const ParsedNumber size = AUnits(m_document).parseLength(control(id).text(), AllowedValues::Positive);
        if (!size)
            return;
        change(ResourceId("IDS_DECAL_SIZE"),
               [&](DecalType& decal) { id == Width ? decal.setWidth(*size) : decal.setHeight(*size); });
    }

    ADocument& m_document;
    ElementId m_chosen;
    // The ids behind the rows: row n of the list shows m_listed[n], so the two are rebuilt
    // together in fill().
    Arr<ElementId> m_listed;
};

// Opens the dialog for callers that reach it through the DLLAccess_BasicsMFC interface. They get
// back the button that closed it.
class BasicsMFC final : public DLLAccess_BasicsMFC {
    int showDecalTypesDialog(ADocument* document, const ElementId* preselected, int) override
    {
        // Without a document the answer is the same as if the user had cancelled.
        if (!document)
            return ButtonId::Cancel;
        // A null preselection becomes an empty id, and the dialog then starts on the first type by
        // name.
        return DecalTypesDialog(*document, preselected ? *preselected : ElementId()).doModal();
    }
};

BasicsMFC basicsMFC;

} // namespace
} // namespace tlv
