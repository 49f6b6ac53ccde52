/*
 * Registers a helper for cells that adds nothing, and checks the document and the id list before
 * handing a call to its overridable hook.
 */
#include "CellInterfaceDMHelper.h"

#include "Bedrock/Api/PublicEntry.h"

namespace tlv {
namespace {

// The class can be registered itself because its hooks have empty bodies; making one of them pure
// virtual would break this line.
const HelperFactory<CellInterfaceDMHelper, CellInterface> defaultCellInterfaceDMHelperFactory;

} // namespace

void CellInterfaceDMHelper::createControls(ADocument* document, Arr<ElementId>* controlIds, ElementId view,
                                           const GView* gView, RestrictTempElemCreation restriction) const
{
    // `gView` is not checked, so the hook receives it as given.
    PublicEntry().notNull(document, "ADoc").notNull(controlIds, "ControlIds");
    createControls_(document, controlIds, view, gView, restriction);
}

void CellInterfaceDMHelper::createControlsForPicks(const Arr<Pick>& picks, ADocument* document,
                                                   Arr<ElementId>* controlIds, ElementId view, const GView* gView,
                                                   RestrictTempElemCreation restriction) const
{
    PublicEntry().notNull(document, "ADoc").notNull(controlIds, "ControlIds");
    createControlsForPicks_(picks, document, controlIds, view, gView, restriction);
}

} // namespace tlv
