// What commands do with the link that is selected in the project browser.

#include "ProjectBrowserUtils.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Documents/DesktopPromptFileName.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"

namespace tlv::ProjectBrowserUtils {
namespace {

template <class T>
T factOfSelectedLink(const ADocument& document, Fact<T> key)
{
    const auto* link = kindCast<TlxLinkSymbol>(getSingleSelectedType(document));
    return link ? link->fact(key) : T();
}

/// A file of this computer; a resource of another server has no file to open here.
AString pathOfSelectedLink(const ADocument& document)
{
    const auto* link = kindCast<TlxLinkSymbol>(getSingleSelectedType(document));
    if (!link)
        return {};
    const ExternalResourceReference& reference = link->getResourceReference();
    return reference.isValid() && !reference.isUsingBuiltInLocalServer_() ? AString() : link->getLinkPath();
}

} // namespace

bool isOpenLinkedFileEnabled(const ADocument& document)
{
    return !pathOfSelectedLink(document).empty() && !factOfSelectedLink(document, linkIsGeneratedFromIFC);
}

Err openLinkedFile(ADocument& document)
{
    const ModelPath path(FilePath(pathOfSelectedLink(document).utf8()));
    return DesktopPromptFileName::openDocumentFileForUI(path).isValidProject() ? Err::Success : Err::Failure;
}

/// A central model, on a server or in a file, is shared by its nature; a model file says so by the fact.
bool isManageLinkedWorksetsEnabled(const ADocument& document)
{
    return factOfSelectedLink(document, linkIsWorkshared) ||
           CentralAddress::isCentralPath(pathOfSelectedLink(document).utf8());
}

Err manageLinkedWorksets(ADocument&)
{
    stdMessageBox(ResourceId("IDS_REFUSED_LINKED_WORKSETS"));
    return Err::Failure;
}

bool isUpdateLinkSaveLocationsEnable(const ADocument& document)
{
    return factOfSelectedLink(document, linkHasUnsavedLocations);
}

Err linkSaveLocations(ADocument&)
{
    stdMessageBox(ResourceId("IDS_REFUSED_LINK_LOCATIONS"));
    return Err::Failure;
}

} // namespace tlv::ProjectBrowserUtils
