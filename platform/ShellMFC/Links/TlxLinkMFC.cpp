/*
 * Lets the user point a link at another file. The chosen path is tried by reading a model from it,
 * and the link is changed only if that works.
 */
#include "TlxLinkMFC.h"

#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Documents/DesktopPromptFileName.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Links/ExternalResourceUINotificationEvent.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"

namespace tlv {

Err TlxLinkMFC::findFile(TlxLinkSymbol& link, ExternalResourceUINotificationEvent& results)
{
    const std::optional<ModelPath> path = DesktopPromptFileName::promptForOpen(OpenFolder::Models, {});
    if (!path)
        return Err::Failure;

    // The path is stored before the file is read, so that a failed attempt also names its file in
    // the results.
    LinkLoadResult& result = results.getLinkLoadResultsMap_()[link.getName()];
    result.path = path->getPath();
    if (const Stored<ModelFile> file = ModelFile::read(path->asFilePath()); !file) {
        const bool missing = file.error().error == StoreError::NotFound;
        result.type = missing ? LinkLoadResultType::NotFound : LinkLoadResultType::NotAModel;
        return Err::Failure;
    }
    // The fact and the resource reference are set from the same path and must agree.
    link.setFact(linkFilePath, result.path);
    link.setResourceReference(
        ExternalResourceReference::forLocalFile(BuiltInExternalResourceTypes::TalvoLink, result.path));
    return Err::Success;
}

Err TlxLinkMFC::findIFCFile(TlxLinkSymbol&, ExternalResourceUINotificationEvent&)
{
    stdMessageBox(ResourceId("IDS_REFUSED_IFC_LINK"));
    return Err::Failure;
}

} // namespace tlv
