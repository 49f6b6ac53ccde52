#include "ExternalResourceLoading.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Resources/ExternalResourceErrorAppInfo.h"
#include "TalvoDB/Resources/ExternalResourceServiceUtils.h"
#include "TalvoDB/Resources/IExternalResourceServer.h"

#include <exception>

namespace tlv::ExternalResourceUtils {
namespace {

/// The server's own words when it threw something that carries them.
AString describeFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return {};
    }
}

} // namespace

ExternalResourceLoadData loadExternalResource(const ADocument& document, const ExternalResourceReference& reference,
                                              ExternalResourceLoadOperation operation, LoadWhen when)
{
    ExternalResourceLoadData data(GUIDvalue::generate(), reference, {operation, document.getSavePath()});
    IExternalResourceServer* server = ExternalResourceServiceUtils::getServerById(reference.getServerId());
    if (!server) {
        data.setLoadStatus(ExternalResourceLoadStatus::ServerNotAvailable);
        return data;
    }
    ExternalResourceErrorAppInfo::of(document).recordServer(reference.getServerId());

    try {
        if (when == LoadWhen::IfNotCurrent && !reference.getLoadedVersion().empty() &&
            server->getCurrentVersion(reference) == reference.getLoadedVersion()) {
            data.setLoadStatus(ExternalResourceLoadStatus::ResourceAlreadyCurrent);
            return data;
        }
        ExternalResourceLoadContent& content = *data.getLoadContentForWrite();
        server->loadResource(data.getLoadRequestId(), reference, data.getLoadContext(), content);
        data.setLoadStatus(content.getLoadStatus());
        if (content.getLoadStatus() == ExternalResourceLoadStatus::Success)
            data.getExternalResourceReference().setLoadedVersion(content.getVersion());
    } catch (...) {
        // The user hears of it as a failure of the add-in, with the server's own words.
        Owner<ExternalResourceLoadContent> failed = ExternalResourceLoadContent::createFor(reference.getResourceType());
        failed->setFailureReason(describeFailure(std::current_exception()));
        data.setLoadContent(std::move(failed));
        data.setLoadStatus(ExternalResourceLoadStatus::ServerFailure);
    }
    return data;
}

} // namespace tlv::ExternalResourceUtils
