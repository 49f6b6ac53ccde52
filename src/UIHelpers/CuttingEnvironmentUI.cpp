/*
 * Checks the pointers that a paste request needs and forwards it to the pure virtual hook that
 * each kind of clipboard contents implements.
 */
#include "CuttingEnvironmentUI.h"

#include "Bedrock/Api/PublicEntry.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {

Err CuttingEnvironmentUI::pasteAligned(ADocument* document, Transaction* transaction, PasteAlignedMode mode,
                                       ElementId level, WeakPointer<DBView> view, const GView* gView,
                                       ClipboardType clipboard, bool finish, const PreservationFlags& preserve)
{
    // `level`, `view` and `gView` are not checked here, so the hook has to allow for an empty
    // view.
    PublicEntry().notNull(document, "ADoc").notNull(transaction, "Trans");
    return pasteAligned_(document, transaction, mode, level, view.get(), gView, clipboard, finish, preserve);
}

bool CuttingEnvironmentUI::canPasteAlignedToView(const ADocument* document, const DBView* view,
                                                 PasteAlignedMode mode) const
{
    // Unlike in `pasteAligned`, the view is required, since the question is about that view.
    PublicEntry().notNull(document, "ADoc").notNull(view, "DBView");
    return canPasteAlignedToView_(document, view, mode);
}

bool CuttingEnvironmentUI::canPlaceMultiple(const DBView* view) const
{
    PublicEntry().notNull(view, "DBView");
    return canPlaceMultiple_(view);
}

} // namespace tlv
