/*
 * Turns the results of loading a document's links and external resources into dialogs and calls to
 * add-in UI servers. One event drives it all: the link results to report here are picked first,
 * then the add-in dialogs are shown, then the loads are grouped by resource server and handed to
 * the matching UI servers. The links named by those loads join the first ones, and a single report
 * closes the sequence. Nothing is kept between events; the static methods pass everything along as
 * arguments and results.
 */
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Events/SelfRegisteringEventObserver.h"
#include "ExternalResourceVendorMessage.h"
#include "IExternalResourceUIServer.h"
#include "ShellMFC/Links/TalvoLinkUI.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Links/ExternalResourceUINotificationEvent.h"
#include "TalvoDB/Resources/ExternalResourceErrorAppInfo.h"

namespace tlv {
namespace {

/// Tells the user what came of loading a document's links and resources.
class ExternalResourceUINotificationManager final
    : public SelfRegisteringEventObserver<ExternalResourceUINotificationEvent> {
    void handleEvent(ExternalResourceUINotificationEvent& event) override { onNotification(event); }

    static void onNotification(ExternalResourceUINotificationEvent& event)
    {
        ADocument* document = event.getDocument();
        if (!document) {
            dbgWarn("No document for the External Resource UI event.");
            return;
        }
        // Tested before anything is collected or shown, so the results of a linked document open
        // no dialog and reach no UI server.
        if (document->isLinked())
            return;
        Map<AString, LinkLoadResult> links = linksToReport(event);
        Arr<IExternalResourceUIServer*> uiServers;
        collectExternalResourceUIServers(uiServers);
        const Set<ExternalResourceLoadData> loads = event.getLinkLoadData_();
        if (!loads.empty()) {
            showAddinDialogs(*document, loads);
            // The returned map lives until the loop ends, so its results can be moved out. emplace
            // keeps an entry that links already has under the same path, so a result picked by
            // linksToReport wins over one found here.
            for (auto& [path, result] : serveUIServers(*document, groupByServer(loads), uiServers))
                links.emplace(path, std::move(result));
        }
        reportLinks(*document, links, event.reportsAsMap());
    }

    /// The loads that a server's UI servers are to hear of, by server; a server that is missing hears nothing.
    static Map<GUIDvalue, OwnerArr<ExternalResourceLoadData>> groupByServer(const Set<ExternalResourceLoadData>& loads)
    {
        // A server gets an entry only when a load is pushed for it, so one whose loads were all
        // skipped is absent and its UI servers are not called.
        Map<GUIDvalue, OwnerArr<ExternalResourceLoadData>> byServer;
        for (const ExternalResourceLoadData& load : loads) {
            if (!load.getLoadRequestId().isValid()) {
                dbgWarn("it looks like an invalid GUID was created for this loading request.");
                continue;
            }
            const ExternalResourceType& type = load.getExternalResourceType();
            // This only warns; the load still goes on to the checks below.
            if (!ExternalResourceUtils::isSupportedResourceType_(type))
                dbgWarn("External resource load data has no type");
            // Within these checks a load is dropped in two cases: its link content has no result,
            // or the link leads back to its host. Absent content, or content of another kind, is
            // noted and the load is still passed on.
            if (ExternalResourceUtils::isFileBasedResourceType_(type) && type != BuiltInExternalResourceTypes::Image) {
                const ExternalResourceLoadContent* content = load.getLoadContent_();
                if (!content) {
                    dbgWarn("External resource has no Load Content.");
                } else if (const auto* linkContent = dynamic_cast<const LinkLoadContent*>(content)) {
                    const LinkLoadResult* result = linkContent->getLinkLoadResult();
                    if (!result) {
                        dbgWarn("This link has no load result");
                        continue;
                    }
                    if (result->type == LinkLoadResultType::LinksToItsHost)
                        continue;
                } else {
                    dbgWarn("The link doesn't have a LinkLoadContent");
                }
            }
            // Loads whose server is not available are left to showMissingAddinsDialog. The others
            // are copied, because the set's elements are const and the UI servers take an array of
            // owned loads.
            if (load.getLoadStatus() != ExternalResourceLoadStatus::ServerNotAvailable)
                byServer[load.getExternalResourceReference().getServerId()].push_back(
                    std::make_unique<ExternalResourceLoadData>(load));
        }
        return byServer;
    }

    /// Hands each server's loads to its UI servers, and answers the links that those loads name.
    static Map<AString, LinkLoadResult>
    serveUIServers(ADocument& document, const Map<GUIDvalue, OwnerArr<ExternalResourceLoadData>>& byServer,
                   const Arr<IExternalResourceUIServer*>& uiServers)
    {
        Map<AString, LinkLoadResult> found;
        for (const auto& [serverId, loads] : byServer) {
            // A fresh set for each resource server, since findUIServersForDBServer adds to what it
            // is given.
            Set<IExternalResourceUIServer*> servers;
            findUIServersForDBServer(uiServers, serverId, servers);
            for (IExternalResourceUIServer* server : servers) {
                // The guard is per UI server: one that throws adds no links of its own, and the
                // next is still called. A resource server without any UI server adds no links
                // either, because collecting happens in this loop.
                try {
                    server->handleLoadResourceResults(&document, loads);
                    collectLinkResults(loads, found);
                } catch (...) {
                    dbgWarn("An exception was thrown by the UI server", DbgWarnSeverity::Info);
                }
            }
        }
        return found;
    }

    static void collectLinkResults(const OwnerArr<ExternalResourceLoadData>& loads, Map<AString, LinkLoadResult>& found)
    {
        for (const Owner<ExternalResourceLoadData>& load : loads) {
            if (!load) {
                dbgWarn("Cannot get ExternalResourceLoadData!");
                continue;
            }
            const ExternalResourceType& type = load->getExternalResourceType();
            // Only loads that should carry a link result go further. Images, material textures and
            // decal images are passed over without a warning, as is a load marked already current.
            if (!ExternalResourceUtils::isFileBasedResourceType_(type) || type == BuiltInExternalResourceTypes::Image ||
                type == BuiltInExternalResourceTypes::MaterialTexture ||
                type == BuiltInExternalResourceTypes::DecalImage || load->m_alreadyCurrent)
                continue;
            // The cast gives null both for absent content and for content of another kind, so one
            // test covers the two.
            const auto* content = dynamic_cast<const LinkLoadContent*>(load->getLoadContent_());
            if (!content) {
                dbgWarn("If the ExternalResourceLoadData is for a Talvo link, then it will contain a LinkLoadContent "
                        "object!");
                continue;
            }
            const LinkLoadResult* result = content->getLinkLoadResult();
            if (!result) {
                dbgWarn("Cannot get LinkLoadResult!");
                continue;
            }
            // Assignment lets the last result for a path win. When two UI servers serve the same
            // loads, the second pass writes the same paths again instead of adding entries.
            found[result->getModelName().getPath()] = *result;
        }
    }

    static void showAddinDialogs(const ADocument& document, const Set<ExternalResourceLoadData>& loads)
    {
        bool isExplicit = false;
        AString resourcePath, modelName;
        // Asked once, so that both dialogs name the same resource and model. Each dialog then
        // picks its own loads by status and stays closed if it finds none, so one event can show
        // both, one or neither.
        findExplicitLoadInfo(loads, &isExplicit, &resourcePath, &modelName);
        const ExternalResourceErrorAppInfo* record = &ExternalResourceErrorAppInfo::of(document);
        showMissingAddinsDialog(record, loads, isExplicit, &resourcePath, &modelName);
        showAddinErrorDialog(record, loads, isExplicit, &resourcePath, &modelName);
    }

    /// The links of the built-in server, and those that lead back to their host, are reported here; an add-in's
    /// server reports its own.
    static Map<AString, LinkLoadResult> linksToReport(ExternalResourceUINotificationEvent& event)
    {
        Map<AString, LinkLoadResult> links;
        for (const auto& [key, result] : event.getLinkLoadResultsMap_()) {
            const ExternalResourceReference* reference = result.getExternalResourceReference();
            // A result without a reference counts as an ordinary link and is reported here. A
            // result from an add-in's server is left out, unless it leads back to its host;
            // groupByServer drops that kind, so it has to be kept here.
            if (!reference || reference->isUsingBuiltInLocalServer_() ||
                result.type == LinkLoadResultType::LinksToItsHost)
                links.emplace(key, result);
        }
        return links;
    }

    static void reportLinks(ADocument& document, const Map<AString, LinkLoadResult>& links, bool asMap)
    {
        if (links.empty())
            return;
        // One link gets the single report unless the event asks for a map. With asMap false, one
        // link goes to reportLinkLoadResult and two go to reportLinkLoadResults; with asMap true,
        // even one goes to the latter.
        if (!asMap && links.size() == 1)
            TalvoLinkUI::reportLinkLoadResult(&links.begin()->second);
        else
            TalvoLinkUI::reportLinkLoadResults(&document, links);
    }
};

// The only instance. It has no data members of its own and exists to receive the event through its
// base class.
ExternalResourceUINotificationManager externalResourceNotifications;

} // namespace
} // namespace tlv
