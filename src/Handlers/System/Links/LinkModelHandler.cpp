// Linking another model into the project: a link type for the file, and one instance of it at the origin.

#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Documents/DesktopPromptFileName.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Links/ExternalResourceUINotificationEvent.h"
#include "TalvoDB/Links/LinkedModels.h"
#include "TalvoDB/Links/TlxLinkInstance.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoDB/Links/TlxLinkSymbolLocallyUnloadData.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

constexpr ResourceId linkModelName{"IDS_LINK_MODEL_UNDO", 33837};

/// The file's link type in the document, if it is linked already.
TlxLinkSymbol* findLinkTo(ADocument& document, const AString& path)
{
    const AString wanted = normalizedLinkPath(path);
    for (const ElementId id : document.idsOf<TlxLinkSymbol>())
        if (auto* link = document.getElement<TlxLinkSymbol>(id);
            link && !link->getIsNestedLink() && normalizedLinkPath(link->getLinkPath()) == wanted)
            return link;
    return nullptr;
}

TlxLinkSymbol& addLinkType(ADocument& document, const AString& path)
{
    auto& link = document.add<TlxLinkSymbol>(FilePath(path.utf8()).fileName());
    link.setResourceReference(ExternalResourceReference::forLocalFile(BuiltInExternalResourceTypes::TalvoLink, path));
    if (const auto* own = TlxLinkSymbolLocallyUnloadData::getDataForCurrentUser_(document);
        own && own->getLocallyUnloadNewTlxLinkSymbols())
        TlxLinkSymbolLocallyUnloadData::getOrCreateDataForCurrentUser(&document)->setLocallyUnloaded(link.getId(),
                                                                                                     true);
    return link;
}

class LinkModelHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const ADocument* document = context.getADocument();
        return document->getKind() == DocumentKind::Project &&
               !TalvoLinkUtils::isLinkLoadUnloadCommandDisabledInDocument(document);
    }

    Err execute(const ACommandContext& context) const override
    {
        const std::optional<ModelPath> chosen = DesktopPromptFileName::promptForOpen(
            OpenFolder::Models, AString::loadString(ResourceId("IDS_LINK_MODEL_FILTER")));
        if (!chosen)
            return Err::Success;
        ADocument& document = *context.getADocument();
        const AString path = FileUtil::canonicalPath(chosen->asFilePath()).asAString();

        ExternalResourceUINotificationEvent event(&document, false);
        Transaction transaction(TransactionIdentity(), &document, linkModelName);
        TlxLinkSymbol* link = findLinkTo(document, path);
        if (!link)
            link = &addLinkType(document, path);
        if (link->wantsLoaded()) {
            const LinkLoadResult result = LinkedModels::get().load(document, *link);
            event.getLinkLoadResultsMap_()[link->getName()] = result;
            if (!result.isSuccess()) {
                transaction.rollBack();
                event.raise();
                return Err::Success;
            }
        }
        document.add<TlxLinkInstance>(*link, XYZ{});
        transaction.commit();
        LinkedModels::redrawInstancesOf(document);
        event.raise();
        return Err::Success;
    }
};

const RegisteredHandler<LinkModelHandler> linkModel{Cmd::LinkModel};

} // namespace
} // namespace tlv
