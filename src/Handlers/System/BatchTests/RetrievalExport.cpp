#include "RetrievalExport.h"

#include "BatchTestFramework.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoDB/Views/FlatExport.h"
#include "TalvoDB/Views/ViewType.h"
#include "TalvoDB/Views/Viewport.h"

#include <algorithm>

namespace tlv {
namespace {

/// The view types exported, by the number that a view reports, and the labels that name their files.
struct ExportedViewType {
    int type;
    const char* label;
};

constexpr ExportedViewType exportedViewTypes[] = {
    {1, "Plan"}, {2, "RPlan"}, {3, "Elev"}, {4, "3d"}, {6, "Drafting"}, {10, "AnonDrafting"},
};

struct FormatInfo {
    FlatKind kind;
    ResourceId extension;
    const char* returnedFalse;
    const char* threw;
};

constexpr FormatInfo krz{FlatKind::KRZ, ResourceId("IDS_KRZ_EXT", 33191),
                         "Couldn't export view, exportToKRZ() return an Error for krz retrieval tests!.",
                         "Couldn't export view, exception was thrown in export process for krz retrieval tests."};
constexpr FormatInfo hbq{FlatKind::HBQ, ResourceId("IDS_HBQ_EXT", 33190),
                         "Couldn't export view, exportToHBQ() return an Error for hbq retrieval tests!.",
                         "Couldn't export view, exception was thrown in export process for hbq retrieval tests."};
constexpr FormatInfo dgn{FlatKind::DGN, ResourceId("IDS_DGN_EXT", 38884),
                         "Couldn't export view, exportToDGN() return an Error for dgn retrieval tests!.",
                         "Couldn't export view, exception was thrown in export process for dgn retrieval tests."};

/// The view that a drawing shows first, when the drawing, its viewport and the view are all placed.
const DBView* placedViewOf(const ADocument& document, ElementId drawing)
{
    const auto* sheet = document.getElement<DBViewSheet>(drawing);
    const Viewport* viewport = sheet ? sheet->getBaseViewport() : nullptr;
    const DBView* view = viewport ? viewport->getDBView_() : nullptr;
    if (!view || sheet->isUnplaced_() || viewport->isUnplaced_() || view->isUnplaced_())
        return nullptr;
    return view;
}

void exportViewSet(ADocument* document, const AString& folder, const Set<ElementId>& views, const FormatInfo& format)
{
    if (views.empty())
        return;
    if (!document) {
        dbgWarn("Invalid ADocument pointer!");
        return;
    }
    AString name = document->getTitleForDisplay().replaced(".tlx", "");
    if (format.kind == FlatKind::DGN && name.empty()) {
        name = "unnamed-project";
        dbgWarn("Doc's title is empty. I have to use a default string.", DbgWarnSeverity::Info);
    }
    const AString path = AString::format("%s%s.%s", folder, name, AString::loadString(format.extension));
    try {
        if (!exportViewsFlat(*document, path, format.kind, views))
            dbgWarn(format.returnedFalse);
    } catch (const std::exception&) {
        dbgWarn(format.threw);
    }
}

} // namespace

void exportViewSetToDGN(ADocument* document, const AString& folder, const Set<ElementId>& views)
{
    exportViewSet(document, folder, views, dgn);
}

void exportViewSetToHBQ(ADocument* document, const AString& folder, const Set<ElementId>& views)
{
    exportViewSet(document, folder, views, hbq);
}

void exportViewSetToKRZ(ADocument* document, const AString& folder, const Set<ElementId>& views)
{
    exportViewSet(document, folder, views, krz);
}

void exportRetrievalViews(ADocument* document)
{
    if (!document)
        return;
    const bool together = DebugModes::UseNewKRZHBQForRetrievalTests.isSet();
    const AString folder = AutoName::journalDirectory().asAString() + "/";
    Arr<int> pending;
    for (const ExportedViewType& exported : exportedViewTypes)
        pending.push_back(exported.type);
    Set<ElementId> picked;

    const auto exportWalk = [&] {
        for (const ElementId drawing : document->getAllDBDrawings()) {
            const DBView* view = placedViewOf(*document, drawing);
            const int type = view ? static_cast<int>(view->getViewType()) : -1;
            if (!view || std::ranges::find(pending, type) == pending.end())
                continue;
            std::erase(pending, type);
            picked.insert(view->getId());
            if (together)
                continue;
            const char* label = std::ranges::find(exportedViewTypes, type, &ExportedViewType::type)->label;
            for (const FormatInfo* format : {&krz, &hbq}) {
                const ExportFileData request{folder, AString::loadString(format->extension), label, format->kind};
                bool cancelled = false;
                if (failed(exportDBDrawing(*document, request, drawing, &cancelled)) || cancelled) {
                    dbgWarn("Couldn't export view, or debugTestRetrievalExport was cancelled.");
                    return;
                }
            }
        }
    };
    exportWalk();
    if (together) {
        exportViewSetToHBQ(document, folder, picked);
        exportViewSetToKRZ(document, folder, picked);
    }
    exportViewSetToDGN(document, folder, picked);
}

} // namespace tlv
