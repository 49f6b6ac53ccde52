/*
 * Projects views to flat drawings on paper and writes them to a file. Both exports go through
 * `flattenView`, one for the view on a sheet's base viewport, the other for a set of views.
 */
#include "FlatExport.h"

#include "ShapeKit/Lengths.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoDB/Views/ViewScene.h"
#include "TalvoDB/Views/Viewport.h"

#include <algorithm>

namespace tlv {

FlatDrawing flattenView(const DBView& view)
{
    // Paper millimetres for one foot of the model: 304.8 at scale 1, 3.048 at scale 100. The lower
    // bound of 1 keeps a zero scale from dividing.
    const double paperPerFoot = 1 / millimeters(1) / std::max(view.getViewScale(), 1);
    const GNodePtr picture = ViewScene::of(view)->picture(view.getCamera());
    return FlatDrawing::project(*picture, view.getCamera(), paperPerFoot, view.getTitle());
}

Err exportDBDrawing(ADocument& document, const ExportFileData& request, ElementId drawing, bool* cancelled)
{
    if (cancelled)
        *cancelled = false;
    // Each step passes a null on, so one test covers a wrong id, a sheet without viewports and a
    // viewport without a view.
    const auto* sheet = document.getElement<DBViewSheet>(drawing);
    const Viewport* viewport = sheet ? sheet->getBaseViewport() : nullptr;
    const DBView* view = viewport ? viewport->getDBView_() : nullptr;
    if (!view)
        return Err::BadInput;
    const AString name = document.getTitleNoExtension() + " - " + request.label + "." + request.extension;
    return saveFlatDrawings(request.folder / FilePath(name), request.kind, {flattenView(*view)}) ? Err::Success
                                                                                                 : Err::Failure;
}

bool exportViewsFlat(ADocument& document, const FilePath& path, FlatKind kind, const Set<ElementId>& views)
{
    Arr<FlatDrawing> drawings;
    for (ElementId id : views) {
        const DBView* view = document.getElement<DBView>(id);
        // Nothing is written until all views are flattened, so a missing one leaves the file at
        // `path` untouched.
        if (!view)
            return false;
        drawings.push_back(flattenView(*view));
    }
    return saveFlatDrawings(path, kind, drawings);
}

} // namespace tlv
