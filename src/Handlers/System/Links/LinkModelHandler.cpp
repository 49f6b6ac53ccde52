// Linking another model into the project: a link type for the file or the server's resource, and one instance of it
// at the origin.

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
#include "TalvoUI/ExternalResources/ExternalResourceBrowser.h"

namespace tlv {
namespace {

// Names the transaction that adds the link.
constexpr ResourceId linkModelName{"IDS_LINK_MODEL_UNDO", 33837};

/// The resource's link type in the document, if it is linked already.
TlxLinkSymbol* findLinkTo(ADocument& document, const ExternalResourceReference& resource)
{
    // Both sides of the comparison are normalized, so two spellings that normalize alike count as
    // the same model. Nested links are passed over: a model that is present only through another
    // link still gets a link type of its own.
    const AString wanted = normalizedLinkPath(TlxLinkSymbol::linkPathOf(resource));
    for (const ElementId id : document.idsOf<TlxLinkSymbol>())
        if (auto* link = document.getElement<TlxLinkSymbol>(id);
            link && !link->getIsNestedLink() && normalizedLinkPath(link->getLinkPath()) == wanted)
            return link;
    return nullptr;
}

// Changes the document, so it must be called inside the open transaction; a rollback then removes
// the new type again. The type is named after the file name in the resource's path.
TlxLinkSymbol& addLinkType(ADocument& document, const ExternalResourceReference& resource)
{
    auto& link = document.add<TlxLinkSymbol>(FilePath(resource.getPathForUser().utf8()).fileName());
    link.setResourceReference(resource);
    // The first call only reads the user's data, which may not exist. The data is changed only if
    // it says that new links are to stay unloaded for this user, and execute sees the effect
    // through wantsLoaded.
    if (const auto* own = TlxLinkSymbolLocallyUnloadData::getDataForCurrentUser_(document);
        own && own->getLocallyUnloadNewTlxLinkSymbols())
        TlxLinkSymbolLocallyUnloadData::getOrCreateDataForCurrentUser(&document)->setLocallyUnloaded(link.getId(),
                                                                                                     true);
    return link;
}

/// A model of a resource server, when one offers any, or else a file of this computer.
std::optional<ExternalResourceReference> chooseModelToLink()
{
    constexpr ExternalResourceType linkedModel = BuiltInExternalResourceTypes::TalvoLink;
    if (anyServerOffersResources(linkedModel)) {
        ExternalResourceBrowseOutcome outcome = browseExternalResources(linkedModel, true);
        // Unless the user asks for a local file, the browser's answer is final. An empty choice is
        // returned as it is, and does not lead on to the file prompt.
        if (!outcome.wantsLocalFile)
            return std::move(outcome.chosen);
    }
    const std::optional<ModelPath> chosen = DesktopPromptFileName::promptForOpen(
        OpenFolder::Models, AString::loadString(ResourceId("IDS_LINK_MODEL_FILTER")));
    if (!chosen)
        return std::nullopt;
    // The path is made canonical before it enters the reference, so the same file reached in
    // different ways can be matched by findLinkTo.
    return ExternalResourceReference::forLocalFile(linkedModel,
                                                   FileUtil::canonicalPath(chosen->asFilePath()).asAString());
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
        // Asked before the transaction opens, so cancelling leaves the document untouched.
        const std::optional<ExternalResourceReference> chosen = chooseModelToLink();
        if (!chosen)
            return Err::Success;
        ADocument& document = *context.getADocument();

        // Collects the outcome while the transaction runs, and is raised only after the commit or
        // the rollback.
        ExternalResourceUINotificationEvent event(&document, false);
        Transaction transaction(TransactionIdentity(), &document, linkModelName);
        // Linking a model a second time reuses its type, and just adds another instance.
        TlxLinkSymbol* link = findLinkTo(document, *chosen);
        if (!link)
            link = &addLinkType(document, *chosen);
        // A link that stays unloaded is refused its host as one that loads is: it would load in another copy.
        ExternalResourceLoadData served;
        // Only load is given the data to fill. When the link is merely checked, no load request is
        // recorded, and nothing is added to the event below.
        const LinkLoadResult result = link->wantsLoaded() ? LinkedModels::get().load(document, *link, &served)
                                                          : LinkedModels::get().checkAgainstItsHost(document, *link);
        // Stored before the result is tested, so the event tells of failures too. The link's name
        // must be read here: a type added in this transaction is gone after the rollback.
        event.getLinkLoadResultsMap_()[link->getName()] = result;
        if (served.getLoadRequestId().isValid())
            event.addLoadData(std::move(served));
        if (!result.isSuccess()) {
            // Takes back the new link type along with everything else done since the transaction
            // began. The command still returns Success, because the event carries the failure.
            transaction.rollBack();
            event.raise();
            return Err::Success;
        }
        document.add<TlxLinkInstance>(*link, XYZ{});
        // The instance is committed before the redraw and the event, so both find the finished
        // document.
        transaction.commit();
        LinkedModels::redrawInstancesOf(document);
        event.raise();
        return Err::Success;
    }
};

const RegisteredHandler<LinkModelHandler> linkModel{Cmd::LinkModel};

} // namespace
} // namespace tlv
