#pragma once

#include "Bedrock/Objects/HelperFamily.h"
#include "ShellMFC/Editing/PasteEditorCreationOptions.h"
#include "TalvoDB/Elements/WeakPointer.h"
#include "TalvoDB/Paste/CuttingEnvironment.h"

namespace tlv {

class Editor;
class GView;
class Transaction;

/// Pastes one kind of clipboard contents. The family has no default: whoever defines the kind registers its helper.
class CuttingEnvironmentUI : public HelperFamily<CuttingEnvironmentUI, CuttingEnvironment> {
public:
    static constexpr const char* familyName = "CuttingEnvironmentUI";
    using HelperFamily::HelperFamily;

    CuttingEnvironment* getCuttingEnvironment() { return subject(); }
    const CuttingEnvironment* getCuttingEnvironment() const { return subject(); }

    /// The tool with which the user places the contents by hand.
    std::shared_ptr<Editor> createPasteEditor(ADocument* document, PasteEditorCreationOptions options)
    {
        return createPasteEditor_(document, std::move(options));
    }

    /// Pastes in `transaction`, which is open and stays so. `level` is for `PasteAlignedMode::Level`. Unless `finish`
    /// is set, the elements are left in the document's paste mode.
    Err pasteAligned(ADocument* document, Transaction* transaction, PasteAlignedMode mode, ElementId level,
                     WeakPointer<DBView> view, const GView* gView, ClipboardType clipboard, bool finish,
                     const PreservationFlags& preserve);
    bool canPasteAligned(PasteAlignedMode mode) const { return canPasteAligned_(mode); }
    bool canPasteAlignedToView(const ADocument* document, const DBView* view, PasteAlignedMode mode) const;
    /// Whether pasting again and again makes sense in the view.
    bool canPlaceMultiple(const DBView* view) const;

protected:
    virtual std::shared_ptr<Editor> createPasteEditor_(ADocument* document, PasteEditorCreationOptions options) = 0;
    virtual Err pasteAligned_(ADocument* document, Transaction* transaction, PasteAlignedMode mode, ElementId level,
                              WeakPointer<DBView> view, const GView* gView, ClipboardType clipboard, bool finish,
                              const PreservationFlags& preserve) = 0;
    virtual bool canPasteAligned_(PasteAlignedMode mode) const = 0;
    virtual bool canPasteAlignedToView_(const ADocument* document, const DBView* view, PasteAlignedMode mode) const = 0;
    virtual bool canPlaceMultiple_(const DBView* view) const = 0;
};

} // namespace tlv
