// Before a print or an export, the user hears of resources that their servers have in a newer version than the one
// the document read, and may stop there to reload them first.

#include "Bedrock/Events/SelfRegisteringEventObserver.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Text/StringUtil.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/PrintExportEvents.h"
#include "TalvoDB/Resources/ExternalResourceHolder.h"

#include <algorithm>

namespace tlv {
namespace {

/// At most this many resources are named; the rest are counted.
constexpr std::size_t namedOldResources = 6;

constexpr ResourceId additionalResources{"String_Talvo_AdditionalLinks", 11363};

/// Linked models and images are checked as they load; fabrication configurations are the fabrication tools' own.
bool isCheckedBeforePrinting(const ExternalResourceType& type)
{
    return !ExternalResourceUtils::isFileBasedResourceType(type) &&
           type != BuiltInExternalResourceTypes::FabricationConfiguration;
}

/// The paths of the document's resources whose server has a newer version, each once whatever its case.
Set<AString> findOldResources(const ADocument& document)
{
    Arr<AString> paths;
    for (const ElementId id : ExternalResourceUtils::getAllExternalResourceReferences(document)) {
        const ExternalResourceHolder* holder = ExternalResourceHolder::of(document.getElement(id));
        if (!holder || !holder->refersToExternalResourceReferences())
            continue;
        for (const auto& [type, reference] : holder->getExternalResourceReferences()) {
            if (!isCheckedBeforePrinting(type) || !reference.serverExists_() ||
                reference.getResourceVersionStatus() != ResourceVersionStatus::OutOfDate)
                continue;
            const AString& path = reference.getInSessionPath();
            if (std::ranges::none_of(paths, [&](const AString& kept) { return kept.compareNoCase(path) == 0; }))
                paths.push_back(path);
        }
    }
    return Set<AString>(paths.begin(), paths.end());
}

void checkForOldResources(ADocument* document, TalvoEventArgs& event)
{
    if (event.isCancelled() || !document)
        return;
    const Set<AString> old = findOldResources(*document);
    if (old.empty())
        return;
    const AString names = StringUtil::createAndXMoreString(namedOldResources, old, {}, additionalResources);
    if (ATaskDialog::show("TaskDialog_Update_Resources", {{"resourceNames", names}}) != ButtonId::Choice1)
        event.cancel();
}

class OldResourcesOnPrint final : public SelfRegisteringEventObserver<DocumentPrintingEventArgs> {
    void handleEvent(DocumentPrintingEventArgs& event) override { checkForOldResources(event.getDocument(), event); }
};

class OldResourcesOnExport final : public SelfRegisteringEventObserver<FileExportingEventArgs> {
    void handleEvent(FileExportingEventArgs& event) override
    {
        // The database export writes tables, not what the resources show.
        if (event.getExportKind() == ExportKind::Database)
            return;
        checkForOldResources(event.getDocument(), event);
    }
};

/// "WarnIfPrintOrExportWithOldExternalResources": hears both events from load to unload.
struct WarnIfOldExternalResourcesOnPrintOrExport {
    OldResourcesOnPrint printing;
    OldResourcesOnExport exporting;
};

const WarnIfOldExternalResourcesOnPrintOrExport warnIfOldExternalResourcesOnPrintOrExport;

} // namespace
} // namespace tlv
