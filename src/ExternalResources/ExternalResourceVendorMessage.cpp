/*
 * Builds and shows the messages about add-ins that are missing or that failed while external
 * resources were loaded. findExplicitLoadInfo first settles whether the user asked for the load
 * and which resource and model to name; its answers are then passed to the two dialog functions.
 * Each of those filters the loads by one status, has buildResourceVendorMessage turn them into a
 * vendor text and a resource text, and picks a dialog to suit. Names come from the document's
 * stored add-in record first, and from the server itself only where asking is allowed.
 */
#include "ExternalResourceVendorMessage.h"

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/FYI.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "TalvoDB/Resources/ExternalResourceErrorAppInfo.h"
#include "TalvoDB/Resources/ExternalResourceServiceUtils.h"
#include "TalvoDB/Resources/IExternalResourceServer.h"

#include <algorithm>
#include <functional>

namespace tlv {
namespace {

// Shared by the debug warning and the journal comment, so that both carry the same words.
constexpr const char* serverThrew = "An external resource server threw an exception! Exception handled.";

/// Asks a server one question; one that throws leaves the answer as it was and is noted.
void askGuarded(AString& answer, const std::function<AString()>& question)
{
    try {
        // The assignment happens only after the question has returned, so an exception leaves the
        // answer untouched, usually empty, and the caller's default text takes its place.
        answer = question();
    } catch (const ApplicationException& exception) {
        dbgWarn(serverThrew);
        FYI::fyiComment(AString(serverThrew) + " Exception message follows: " + exception.getMessage());
    } catch (...) {
        dbgWarn(serverThrew);
        FYI::fyiComment(serverThrew);
    }
}

const AString& pathForUser(const ExternalResourceLoadData& load)
{
    return load.getExternalResourceReference().getPathForUser();
}

/// The reference that a load names: a linked model's is that of its load result.
const ExternalResourceReference* referenceOf(const ExternalResourceLoadData& load)
{
    if (load.getExternalResourceType() != BuiltInExternalResourceTypes::TalvoLink)
        return &load.getExternalResourceReference();
    // Any gap on the way, such as absent content, content of another kind or no result, ends in
    // null, which findExplicitLoadInfo takes as a reason to try the next load.
    const auto* content = dynamic_cast<const LinkLoadContent*>(load.getLoadContent_());
    const LinkLoadResult* result = content ? content->getLinkLoadResult() : nullptr;
    return result ? result->getExternalResourceReference() : nullptr;
}

Set<ExternalResourceLoadData> withStatus(const Set<ExternalResourceLoadData>& loads, ExternalResourceLoadStatus status)
{
    Set<ExternalResourceLoadData> chosen;
    for (const ExternalResourceLoadData& load : loads)
        if (load.getLoadStatus() == status)
            chosen.insert(load);
    return chosen;
}

} // namespace

// isExplicit must not be null. Either of the other two may be, and is then not filled in; without
// resourcePath, the first explicit load is enough to set the flag.
void findExplicitLoadInfo(const Set<ExternalResourceLoadData>& loads, bool* isExplicit, AString* resourcePath,
                          AString* modelName)
{
    *isExplicit = false;
    for (const ExternalResourceLoadData& load : loads) {
        if (load.getLoadContext().operation != ExternalResourceLoadOperation::Explicit)
            continue;
        if (!resourcePath) {
            *isExplicit = true;
            break;
        }
        // With a path wanted, an explicit load counts only if it has a reference to name. If none
        // has, the flag stays false and the dialogs use their wording for automatic loads.
        if (const ExternalResourceReference* reference = referenceOf(load)) {
            *resourcePath = reference->getPathForUser();
            *isExplicit = true;
            break;
        }
    }
    if (!modelName)
        return;
    // The model is taken from the first load alone, explicit or not. An empty set, or a calling
    // document without a usable path, gives the general phrase for the current model.
    const ExternalResourceLoadContext* first = loads.empty() ? nullptr : &loads.begin()->getLoadContext();
    if (first && first->callingDocumentHasModelPath() && !first->getCallingDocumentModelPath().isEmpty())
        *modelName = first->getCallingDocumentModelPath().getModelName();
    else
        *modelName = AString::loadString(ResourceId("String_Talvo_TheCurrentModel", 14253));
}

void buildResourceVendorMessage(const ExternalResourceErrorAppInfo* info, bool recordOnly,
                                const Set<ExternalResourceLoadData>& loads, bool* allVendorsUnknown,
                                AString* vendorText, AString* resourceText)
{
    // All three outputs are required. If one is null, none is written, so callers initialise their
    // variables beforehand.
    if (!allVendorsUnknown || !vendorText || !resourceText) {
        dbgWarn("NULL argument(s).");
        return;
    }
    *allVendorsUnknown = true;
    const AString vendorDefault = AString::loadString(ResourceId("String_Talvo_VendorUnknown", 14254));
    const AString linkDefault = AString::loadString(ResourceId("String_Talvo_URLUnknown", 14255));
    const AString addinDefault = AString::loadString(ResourceId("String_Talvo_UnidentifiedAddins", 14256));

    // An array and not a map, because the names are compared without case while the spelling met
    // first is the one shown. The pointers refer to elements of loads, which outlives them.
    Arr<std::pair<AString, Arr<const ExternalResourceLoadData*>>> groups; // by name, without regard to case
    Arr<std::pair<AString, AString>> vendors;
    for (const ExternalResourceLoadData& load : loads) {
        const GUIDvalue& serverId = load.getExternalResourceReference().getServerId();
        const ExternalResourceAddInInfo* known = info ? info->getAddInInfo(serverId) : nullptr;
        AString name = known ? known->name : AString();
        AString vendor = known ? known->vendor : AString();
        AString link = known ? known->informationLink : AString();
        // The server is asked only for what the record lacks, and not at all when recordOnly is
        // set. Each answer is guarded separately, so a failure over the name still leaves the
        // vendor and link to be asked.
        if ((name.empty() || vendor.empty() || link.empty()) && !recordOnly) {
            if (const IExternalResourceServer* server = ExternalResourceServiceUtils::getServerById(serverId)) {
                if (name.empty())
                    askGuarded(name, [&] { return server->getName(); });
                if (vendor.empty())
                    askGuarded(vendor, [&] { return server->getVendorId(); });
                if (link.empty())
                    askGuarded(link, [&] { return server->getInformationLink(); });
            }
        }
        if (name.empty())
            name = addinDefault;
        auto group = std::ranges::find_if(groups, [&](const auto& g) { return g.first.compareNoCase(name) == 0; });
        if (group == groups.end()) {
            // Inserts before the first greater name, which keeps the groups sorted. With Alpha and
            // Delta present, beta goes between them, while ALPHA was already matched above and
            // joins Alpha.
            const auto before =
                std::ranges::find_if(groups, [&](const auto& g) { return name.compareNoCase(g.first) < 0; });
            group = groups.insert(before, {name, {}});
        }
        group->second.push_back(&load);

        // With neither vendor nor link there is nothing to contact, so both default texts are
        // listed and allVendorsUnknown is left as it is.
        if (vendor.empty() && link.empty()) {
            vendors.emplace_back(vendorDefault, linkDefault);
            continue;
        }
        // One known half is enough: a vendor without a link is paired with the default link text,
        // and still counts as known.
        const std::pair<AString, AString> pair{vendor.empty() ? vendorDefault : vendor,
                                               link.empty() ? linkDefault : link};
        // Each known pair is listed once, however many loads share it.
        if (std::ranges::find(vendors, pair) == vendors.end()) {
            vendors.push_back(pair);
            *allVendorsUnknown = false;
        }
    }

    AString resources;
    const AString providedBy = AString::loadString(ResourceId("String_Talvo_ResourcesProvidedBy", 14257));
    for (std::size_t index = 0; index < groups.size(); ++index) {
        // The text starts with a line feed, and a blank line parts the groups. Group A with
        // resource x and group B with y give an empty line, A's heading, x, a blank line, B's
        // heading and y. showMissingAddinsDialog depends on that leading line feed.
        resources += index == 0 ? "\n" : "\n\n";
        resources += providedBy + " " + groups[index].first;
        for (const ExternalResourceLoadData* load : groups[index].second)
            resources += "\n     -" + pathForUser(*load);
    }
    AString vendorList;
    for (std::size_t index = 0; index < vendors.size(); ++index) {
        if (index > 0)
            vendorList += "\n\n";
        vendorList += vendors[index].first + "\n" + vendors[index].second;
    }
    *vendorText = vendorList;
    *resourceText = resources;
}

void showMissingAddinsDialog(const ExternalResourceErrorAppInfo* info, const Set<ExternalResourceLoadData>& loads,
                             bool isExplicit, const AString* resourcePath, const AString* modelName)
{
    if (!info)
        return;
    // Works on a filtered copy that has to stay alive during the call below, where pointers to its
    // elements are held.
    const Set<ExternalResourceLoadData> missing = withStatus(loads, ExternalResourceLoadStatus::ServerNotAvailable);
    if (missing.empty())
        return;
    bool noVendorKnown = true;
    AString vendorText, resourceText;
    // recordOnly is true because these servers are not available to be asked; only the document's
    // record can name them.
    buildResourceVendorMessage(info, true, missing, &noVendorKnown, &vendorText, &resourceText);
    if (noVendorKnown) {
        // The heading line names no add-in worth naming: from the first line feed after it on.
        const int lineEnd = resourceText.length() > 1 ? resourceText.find("\n", 1) : AString::notFound;
        ATaskDialog::show("TaskDialog_External_Resource_Missing_Addins_Vendors_Unknown",
                          {{"resourceDetails", lineEnd == AString::notFound ? AString() : resourceText.mid(lineEnd)}});
    } else if (!isExplicit) {
        // A load the user did not ask for is explained by the model that caused it; an explicit
        // one, below, by the resource asked for.
        ATaskDialog::show("TaskDialog_External_Resource_Missing_Addins",
                          {{"modelName", modelName ? *modelName : AString()},
                           {"vendorInfoStr", vendorText},
                           {"resourceDetails", resourceText}});
    } else {
        ATaskDialog::show("TaskDialog_External_Resource_Missing_Addins_Explicit",
                          {{"resourceName", resourcePath ? *resourcePath : AString()},
                           {"vendorInfoStr", vendorText},
                           {"resourceDetails", resourceText}});
    }
}

void showAddinErrorDialog(const ExternalResourceErrorAppInfo* info, const Set<ExternalResourceLoadData>& loads,
                          bool isExplicit, const AString* resourcePath, const AString* modelName)
{
    if (!info)
        return;
    const Set<ExternalResourceLoadData> failed = withStatus(loads, ExternalResourceLoadStatus::ServerFailure);
    if (failed.empty())
        return;
    bool noVendorKnown = true;
    AString vendorText, resourceText;
    // These servers failed but may still answer for themselves, so gaps in the record are filled
    // by asking them. noVendorKnown is passed because the function requires it; no separate dialog
    // depends on it here, and unknown vendors appear with the default texts.
    buildResourceVendorMessage(info, false, failed, &noVendorKnown, &vendorText, &resourceText);
    if (!isExplicit)
        ATaskDialog::show("TaskDialog_External_Resource_Addin_Error_AutoLoad",
                          {{"modelName", modelName ? *modelName : AString()},
                           {"vendorInfoStr", vendorText},
                           {"resourceDetails", resourceText}});
    else
        ATaskDialog::show("TaskDialog_External_Resource_Addin_Error_ExplicitLoad",
                          {{"resourceName", resourcePath ? *resourcePath : AString()},
                           {"vendorInfoStr", vendorText},
                           {"resourceDetails", resourceText}});
}

} // namespace tlv
