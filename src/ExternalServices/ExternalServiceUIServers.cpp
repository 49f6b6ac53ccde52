/*
 * Forwards the program's calls to the add-in's overrides ending in an underscore, with pointer
 * arguments checked for null first. The services that run these dialogs ignore the bool answer, so
 * whatever a dialog decides has to be written into the data object.
 */
#include "TalvoUI/ExternalServices/ExternalServiceUIServers.h"

#include "Bedrock/Api/PublicEntry.h"

namespace tlv {

bool IIFCEntityTreeUIServer::showDialog(IFCExternalServiceUIData* data)
{
    return PublicEntry().notNull(data, "data").filtered([&] { return showDialog_(data); });
}

bool IMacroManagerUIServer::showMacroManagerDialog(MacroManagerUIData* data)
{
    return PublicEntry().notNull(data, "data").filtered([&] { return showMacroManagerDialog_(data); });
}

bool IRevisionsOnSheetUIServer::showDialog(RevisionsOnSheetUIServiceData* data)
{
    return PublicEntry().notNull(data, "data").filtered([&] { return showDialog_(data); });
}

GUIDvalue ISiteLinkerUIServer::getDBServerId() const
{
    return PublicEntry().filtered([&] { return getDBServerId_(); });
}

bool ISiteLinkerUIServer::showLinkDlg(ADocument* document, bool reload, SiteLinkerUIData* data)
{
    // Both pointers are checked before the add-in's code runs; `reload` goes through as given.
    return PublicEntry().notNull(document, "document").notNull(data, "data").filtered([&] {
        return showLinkDlg_(document, reload, data);
    });
}

bool IViewSheetSetUIServer::showDialog(ADocument* document, ViewSheetSetUIData* data)
{
    return PublicEntry().notNull(document, "document").notNull(data, "data").filtered([&] {
        return showDialog_(document, data);
    });
}

} // namespace tlv
