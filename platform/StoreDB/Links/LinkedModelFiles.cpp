// Linked models are model files, read by this layer for the model layer's registry of linked models, and the models of
// content links are written by it. A host that opens loads its links and its keynote table at once, and what came of
// it is raised for the user to hear.

#include "Bedrock/Events/SelfRegisteringEventObserver.h"
#include "Bedrock/Files/FileUtil.h"
#include "StoreDB/ModelFile.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Document/TalvoEventArgs.h"
#include "TalvoDB/Elements/ElementState.h"
#include "TalvoDB/Links/ContentDocLinkUtils.h"
#include "TalvoDB/Links/ExternalResourceUINotificationEvent.h"
#include "TalvoDB/Links/LinkedModels.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoDB/Resources/KeynoteSettings.h"
#include "TalvoDB/Transactions/Transaction.h"

namespace tlv {
namespace {

LinkLoadResultType failureOf(StoreError error)
{
    switch (error) {
    case StoreError::NotFound:
        return LinkLoadResultType::NotFound;
    case StoreError::NewerVersion:
        return LinkLoadResultType::NewerFormat;
    default:
        return LinkLoadResultType::NotAModel;
    }
}

bool isCentralModel(const AString& path)
{
    return CentralAddress::isCentralPath(path.utf8());
}

/// A central is linked as its latest version, read afresh at every load.
Stored<ADocument*> openCentralAsLinked(const AString& path, const std::function<void(ADocument&)>& prepare)
{
    const CentralAddress address{path.contains("://") ? path.utf8()
                                                      : FileUtil::canonicalPath(FilePath(path.utf8())).native()};
    if (!address.isServer() && !FileUtil::fileExists(FilePath(address.path)))
        return Unexpected(StoreFailure{StoreError::NotFound, path});
    try {
        return &WorksharingSession::readLatestVersion(address, prepare);
    } catch (const ModelServerException& failure) {
        return Unexpected(StoreFailure{StoreError::NotAModel, failure.getMessage()});
    } catch (const MalformedData& damage) {
        return Unexpected(StoreFailure{StoreError::NotAModel, AString(damage.what())});
    }
}

/// A linked document is read-only, knows that it is linked, and is shown in no window of its own.
Stored<ADocument*> openAsLinked(const AString& path)
{
    const auto prepare = [&](ADocument& document) {
        document.setFact(documentIsLinked, true);
        document.setReadOnly(true);
        document.setSavePath(
            ModelPath(path.contains("://") ? FilePath(path.utf8()) : FileUtil::canonicalPath(FilePath(path.utf8()))));
    };
    if (isCentralModel(path))
        return openCentralAsLinked(path, prepare);
    const FilePath file(path.utf8());
    return ModelFile::read(file).and_then([&](const ModelFile& model) -> Stored<ADocument*> {
        if (model.header.kind != DocumentKind::Project)
            return Unexpected(StoreFailure{StoreError::NotAModel, path});
        return model.load(prepare);
    });
}

LinkedModels::OpenOutcome openLinkedModel(const AString& path)
{
    const Stored<ADocument*> opened = openAsLinked(path);
    if (!opened)
        return {nullptr, failureOf(opened.error().error)};
    return {*opened, LinkLoadResultType::Loaded};
}

Arr<AString> linkPathsOf(const AString& path)
{
    Arr<AString> paths;
    if (LinkedModels::get().find(path)) {
        const ADocument& loaded = *LinkedModels::get().find(path);
        for (const ElementId id : loaded.idsOf<TlxLinkSymbol>())
            paths.push_back(loaded.getElement<TlxLinkSymbol>(id)->getLinkPath());
        return paths;
    }
    const Stored<ADocument*> opened = openAsLinked(path);
    if (!opened)
        return paths;
    for (const ElementId id : (*opened)->idsOf<TlxLinkSymbol>())
        paths.push_back((*opened)->getElement<TlxLinkSymbol>(id)->getLinkPath());
    TalvoApplication::get().closeDocument(**opened);
    return paths;
}

/// The model of a content link, written as any model file is.
std::optional<AString> saveContentModel(const ADocument& document, const AString& path)
{
    const Stored<void> saved = saveModel(document, FilePath(path.utf8()));
    if (saved)
        return std::nullopt;
    return saved.error().message;
}

class LoadLinksOnOpen final : public SelfRegisteringEventObserver<DocumentOpenedEventArgs> {
public:
    LoadLinksOnOpen()
    {
        LinkedModels::get().setOpener(&openLinkedModel, &linkPathsOf);
        ContentDocLinkUtils::setSaver(&saveContentModel);
    }

private:
    void handleEvent(DocumentOpenedEventArgs& event) override
    {
        ADocument* host = event.getDocument();
        if (!host || host->isLinked())
            return;
        const bool hasLinks = !host->idsOf<TlxLinkSymbol>().empty();
        const KeynoteSettings* keynotes = KeynoteSettings::find(*host);
        const bool hasTable = keynotes && keynotes->getTableReference().isValid();
        if (!hasLinks && !hasTable)
            return;
        ExternalResourceUINotificationEvent results(host, false);
        if (hasLinks) {
            Arr<ExternalResourceLoadData> served;
            results.setLinkLoadResultsMap_(LinkedModels::get().loadLinksOf(*host, &served));
            for (ExternalResourceLoadData& load : served)
                results.addLoadData(std::move(load));
        }
        if (hasTable)
            results.addLoadData(loadKeynoteTable(*host));
        results.raise();
    }

    /// A table that changed since it was read last is read again, as one step that can be undone; a document that
    /// cannot be changed keeps its rows, and is only told.
    static ExternalResourceLoadData loadKeynoteTable(ADocument& host)
    {
        Transaction reading(TransactionIdentity(), &host, ResourceId("IDS_KEYNOTES_RELOAD_UNDO"));
        if (!reading.hasStarted())
            return ExternalResourceUtils::loadExternalResource(host, KeynoteSettings::find(host)->getTableReference(),
                                                               ExternalResourceLoadOperation::Automatic,
                                                               ExternalResourceUtils::LoadWhen::IfNotCurrent);
        ExternalResourceLoadData loaded = KeynoteSettings::getOrCreate(host).loadTable(
            ExternalResourceLoadOperation::Automatic, ExternalResourceUtils::LoadWhen::IfNotCurrent);
        reading.commit();
        return loaded;
    }
};

const LoadLinksOnOpen loadLinksOnOpen;

} // namespace
} // namespace tlv
