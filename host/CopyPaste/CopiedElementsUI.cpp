/*
 * Decides where copied elements may be pasted and pastes them when no cursor is involved; pasting
 * by cursor is handed to a PasteEditor. The checks build on each other: the mode alone, then the
 * mode together with the view, and the aligned paste repeats the second before it touches the
 * model. It works in a transaction that the caller has started and commits.
 */
#include "PasteEditor.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Paste/CopiedElements.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/UIHelpers/CuttingEnvironmentUI.h"

namespace tlv {
namespace {

/// Pastes elements of the model and annotations.
class CopiedElementsUI final : public CuttingEnvironmentUI {
public:
    using CuttingEnvironmentUI::CuttingEnvironmentUI;

private:
    // The cast is unchecked and relies on the factory below, which pairs this class with
    // CopiedElements.
    const CopiedElements& copied() const { return static_cast<const CopiedElements&>(*getCuttingEnvironment()); }

    std::shared_ptr<Editor> createPasteEditor_(ADocument*, PasteEditorCreationOptions options) override
    {
        // The editor shares ownership, so the elements outlive a clipboard that is refilled while
        // it runs.
        return std::make_shared<PasteEditor>(
            std::static_pointer_cast<const CopiedElements>(copied().shared_from_this()), options);
    }

    Err pasteAligned_(ADocument* document, Transaction* transaction, PasteAlignedMode mode, ElementId level,
                      WeakPointer<DBView> viewPointer, const GView*, ClipboardType, bool finish,
                      const PreservationFlags& preserve) override
    {
        const DBView* view = viewPointer.get();
        // Only Level mode needs a valid level from the caller; the other modes overwrite it below.
        if (!view || (mode == PasteAlignedMode::Level && !document->getElement<Level>(level)))
            return Err::BadInput;
        if (!transaction->hasStarted() || !canPasteAlignedToView_(document, view, mode))
            return Err::NotApplicable;

        // CurrentView takes the view's level, while SamePlace passes an empty id.
        if (mode != PasteAlignedMode::Level)
            level = mode == PasteAlignedMode::CurrentView ? view->getLevelId() : ElementId();
        const Err err = copied().paste({.view = *view, .level = level, .preserve = preserve});
        return succeeded(err) && finish ? document->setPasteMode(PasteModeState::None) : err;
    }

    /// An annotation belongs to a view, not to a level.
    bool canPasteAligned_(PasteAlignedMode mode) const override
    {
        return mode != PasteAlignedMode::Level || !copied().hasAnnotations();
    }

    bool canPasteAlignedToView_(const ADocument* document, const DBView* view, PasteAlignedMode mode) const override
    {
        // A wall pasted to the current view needs a plan range there; an annotation does not.
        const bool lacksLevel =
            mode == PasteAlignedMode::CurrentView && copied().hasModelElements() && !view->getPlanRange();
        return view->getDocument() == document && canPasteAligned_(mode) && copied().fitsView(*view) && !lacksLevel;
    }

    bool canPlaceMultiple_(const DBView* view) const override { return copied().fitsView(*view); }
};

const HelperFactory<CopiedElementsUI, CopiedElements> copiedElementsUIFactory;

} // namespace
} // namespace tlv
