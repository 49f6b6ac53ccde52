/*
 * Turns imported content into a model file beside the host project and links that file into the
 * host. The loader fills a new document inside a transaction, the installed saver writes it to a
 * free path, and the document is closed before the host gets a link symbol and an instance.
 * `setSaver` has to have been called beforehand, or every link is refused. Each refusal is
 * reported to the user and comes back as a default ElementId.
 */
#include "ContentDocLinkUtils.h"

#include "Bedrock/Files/FilePath.h"
#include "Bedrock/Files/FileUtil.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Links/LinkedModels.h"
#include "TalvoDB/Links/TlxLinkInstance.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoDB/Resources/ExternalResourceReference.h"
#include "TalvoDB/Transactions/Transaction.h"

namespace tlv {
namespace {

constexpr const char* modelExtension = "tlx";
/// Beyond this many models of one name beside the project, the link is refused.
constexpr int mostNumberedNames = 99;

// A function-local static exists from its first use, so `setSaver` may run at any point of the
// program's start; until then the saver is empty.
ContentDocLinkUtils::Saver& saver()
{
    static ContentDocLinkUtils::Saver installed;
    return installed;
}

ElementId refuse(const AString& why)
{
    UIHook::reportCExceptionMessage(why);
    return ElementId();
}

/// A model file beside the project, named after the source, that does not exist yet.
std::optional<FilePath> freeModelPathBeside(const ADocument& host, const AString& source)
{
    // The save path must be a file path, which the caller has checked.
    const FilePath folder = host.getSavePath().asFilePath().directory();
    const AString stem = FilePath(source).stem();
    // For a source named "Site" the names tried are "Site", "Site 2" and so on up to "Site 99";
    // the first one not taken wins.
    for (int number = 1; number <= mostNumberedNames; ++number) {
        const AString name = number == 1 ? stem : AString::format("%s %d", stem, number);
        const FilePath candidate = FileUtil::unsplit(folder, name, modelExtension);
        if (!FileUtil::fileExists(candidate))
            return candidate;
    }
    return std::nullopt;
}

/// The new model with what the loader brought, or nothing when it brought nothing.
ADocument* fillContentModel(const std::function<bool(ADocument&)>& loader)
{
    ADocument& content = TalvoApplication::get().createDocument(DocumentKind::Project);
    Transaction filling(TransactionIdentity(), &content, "Import");
    const bool filled = loader(content);
    // The commit is attempted only when the loader reports success. On success the document is
    // returned open, and the caller has to close it.
    if (filled && filling.commit() == TransactionStatus::Committed)
        return &content;
    // A loader that brought nothing leaves the transaction open, whereas a failed commit may have
    // ended it already. The rollback comes before the document it works on is closed.
    if (filling.hasStarted())
        filling.rollBack();
    TalvoApplication::get().closeDocument(content);
    return nullptr;
}

} // namespace

void ContentDocLinkUtils::setSaver(Saver installed)
{
    saver() = std::move(installed);
}

ElementId ContentDocLinkUtils::loadContentDocLinkPrototype(ADocument& host,
                                                           const std::function<bool(ADocument&)>& loader,
                                                           const AString& path)
{
    const AString name = FilePath(path).fileName();
    // The checks that need no new document come first, so these refusals leave nothing to clean
    // up.
    if (!host.getSavePath().isFilePath())
        return refuse(AString::format(
            "\"%s\" was not linked: save the project first, for the linked model is saved beside it.", name));
    if (!saver())
        return refuse(AString::format("\"%s\" was not linked: models cannot be saved here.", name));
    const std::optional<FilePath> target = freeModelPathBeside(host, path);
    if (!target)
        return refuse(
            AString::format("\"%s\" was not linked: there are too many models of its name beside the project.", name));

    ADocument* content = fillContentModel(loader);
    if (!content)
        return refuse(AString::format("\"%s\" was not linked: nothing could be brought in from it.", name));
    // The saver answers with the reason for a failure, and an empty optional means that the file
    // was written. The document is closed before the answer is looked at, so it does not stay open
    // either way.
    const std::optional<AString> unsaved = saver()(*content, target->asAString());
    TalvoApplication::get().closeDocument(*content);
    if (unsaved)
        return refuse(AString::format("\"%s\" was not linked: %s", name, *unsaved));

    // The symbol is named by the file name alone, while the resource reference holds the full
    // path.
    auto& link = host.add<TlxLinkSymbol>(target->fileName());
    link.setResourceReference(
        ExternalResourceReference::forLocalFile(BuiltInExternalResourceTypes::TalvoLink, target->asAString()));
    link.setFact(linkIsToContentDocument, true);
    // The model file has been written by now, so this message gives its name, which may carry a
    // number the source did not have.
    if (const LinkLoadResult loaded = LinkedModels::get().load(host, link); !loaded.isSuccess())
        return refuse(AString::format("\"%s\" was saved as %s, but could not be linked.", name, target->fileName()));
    // The caller receives the id of the placed instance, not that of the link symbol.
    const ElementId instance = host.add<TlxLinkInstance>(link, XYZ{}).getId();
    LinkedModels::redrawInstancesOf(host);
    return instance;
}

} // namespace tlv
