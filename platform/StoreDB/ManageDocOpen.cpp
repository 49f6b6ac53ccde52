/*
 * Takes a path or a template to an open document, with the user's consent where it is needed.
 * `standardOpenDocumentFile` sorts out central models, foreign addresses and files already open,
 * then reads, checks, loads and shows the file, connects a local copy, and announces the document
 * last. `newDocument` shares the reading, loading and announcing steps, while
 * `specialOpenDocumentFile` goes around the questions, the showing and the announcement. The
 * helpers report their own failures and answer with something empty, so their callers just return.
 */
#include "ManageDocOpen.h"

#include "Bedrock/Files/ArchiveException.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/FYI.h"
#include "ManageDocTemplates.h"
#include "ModelFile.h"
#include "RecentFiles.h"
#include "TalvoDB/Document/DocumentLoadStoreOptions.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Document/TalvoEventArgs.h"
#include "TalvoDB/Document/UniqueElements.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Hooks/PromptEvents.h"
#include "Worksharing/LocalCopy.h"
#include "Worksharing/WorksharingSession.h"

#include <algorithm>

namespace tlv {
namespace {

void reportOpenFailure(const StoreFailure& failure)
{
    // Written to the journal in every case, because the hooks for a missing or corrupt file are
    // not given the message.
    FYI::fyiComment(failure.message);
    if (failure.error == StoreError::NotFound)
        UIHook::reportFileNotFound(FunctionId());
    else if (failure.error == StoreError::Corrupt)
        UIHook::reportLoadingCorruptDocument();
    else
        UIHook::reportStdMessageOrLog(failure.message);
}

std::optional<ModelFile> readForUser(const FilePath& path)
{
    Stored<ModelFile> file = ModelFile::read(path);
    // Only a file that cannot be read is tried again, for as long as the user agrees. Declining
    // returns without a further report, as the user has just been told; other errors leave the
    // loop and are reported below.
    while (!file && file.error().error == StoreError::CannotRead) {
        if (!UIHook::confirmCantOpenFile(path.asAString()))
            return std::nullopt;
        file = ModelFile::read(path);
    }
    if (file)
        return std::move(*file);
    reportOpenFailure(file.error());
    return std::nullopt;
}

bool hasFittingExtension(const ModelFile& file, const FilePath& path)
{
    const DocTemplateSpec actual(file.header.kind);
    // Empty when the name tells no kind. That never equals `actual`, so such a file is refused
    // too, and the report then names the actual kind.
    const std::optional<DocTemplateSpec> claimed = DocTemplateSpec::ofPath(path);
    if (claimed == actual)
        return true;
    UIHook::reportCannotOpenFileWithWrongExtension(FunctionId(), file.name, claimed.value_or(actual).getName(),
                                                   "." + actual.getStdSuffix());
    return false;
}

bool userAcceptsOrigin(const ModelFile& file)
{
    // Any version other than the current one is asked about, and a refusal here skips the question
    // about the producer.
    if (file.header.version != modelFormatVersion) {
        ConfirmADocVersion question(file.header.version, modelFormatVersion);
        question.raise();
        if (!question.proceed)
            return false;
    }
    return file.header.producer == ModelFileHeader::ownProducer ||
           UIHook::confirmOpenForeignFile(FunctionId(), file.name);
}

ProjectRef showDocument(ADocument* document)
{
    const ProjectRef project(document);
    DocumentWantedEvent(document).raise();
    return project;
}

/// Shows the document; the caller announces it.
ProjectRef loadForUser(const ModelFile& file, const std::function<void(ADocument&)>& prepare)
{
    if (!userAcceptsOrigin(file))
        return {};
    const Stored<ADocument*> document = file.load([&](ADocument& loaded) {
        // Runs first, so that the kind, name or path set by the caller is in place before the view
        // and the unique elements are made.
        prepare(loaded);
        ManageDocTemplates::ensureView(loaded);
        ManageDocOpen::ensureUniqueElements(loaded);
    });
    if (!document) {
        reportOpenFailure(document.error());
        return {};
    }
    return showDocument(*document);
}

/// An empty reference when an observer abandoned the document.
template <class Announcement>
ProjectRef announced(ProjectRef project)
{
    ADocument* document = project.get();
    // A project that is empty already passes straight through, so a failed load is not announced.
    if (!document || announceDocument<Announcement>(*document))
        return project;
    // `announceDocument` has closed the document by now, so the reference is only let go.
    project.release();
    return {};
}

/// "Project 1", or the next such name that no open document has.
AString freeUntitledName(DocTemplateSpec spec)
{
    const Arr<ADocument*> open = TalvoApplication::get().documents();
    for (int number = 1;; ++number) {
        const AString name = AString::format("%s %d", spec.getName(), number);
        // Titles are compared without their extension, so a saved file called "Project 1" takes
        // that name as well. With "Project 1" and "Project 3" open, the answer is "Project 2".
        if (std::ranges::find(open, name, &ADocument::getTitleNoExtension) == open.end())
            return name;
    }
}

/// A workshared model that the options ask to detach opens as a new document of its own, which shares no work.
bool detachIfAsked(ADocument& document, const FilePath& path)
{
    // On false the document is unchanged, and the caller gives it the path of its file. On true it
    // has an untitled name instead, and must not get that path.
    if (getLoadStoreOptions_().detachFromCentral == DetachFromCentral::Keep || !document.isWorksharingEnabled())
        return false;
    document.setFact(worksharingEnabled, false);
    document.setUntitledName(AString::formatRes(ResourceId("Store_Detached"), path.stem()));
    return true;
}

void untitle(ADocument& document, DocTemplateSpec spec)
{
    document.setKind(spec.kind());
    document.setUntitledName(freeUntitledName(spec));
}

} // namespace

template <class Announcement>
bool announceDocument(ADocument& document)
{
    try {
        Announcement(&document).raise();
        return true;
    } catch (const Archive::Exception& abandoned) {
        // Taken before the document is closed, because the message below still needs it.
        const AString title = document.getTitleForDisplay();
        TalvoApplication::get().closeDocument(document);
        if (abandoned.code != Archive::Error::userCancelledLoad)
            UIHook::reportStdMessageOrLog(
                AString::formatRes(ResourceId("Store_OpenAbandoned"), title, Archive::errorName(abandoned.code)));
        return false;
    }
}

// The template's body is in this source file only, so other sources can link just the instances
// listed here. A further kind of announcement needs its own line.
template bool announceDocument<DocumentOpenedEventArgs>(ADocument&);
template bool announceDocument<DocumentCreatedEventArgs>(ADocument&);

void ManageDocOpen::ensureUniqueElements(ADocument& document)
{
    // A document that has its record is left as it is, which makes repeated calls harmless.
    if (UniqueElementsTracking::getAppInfoFW(document))
        return;
    // Remembers what the document held before `ensureFor` runs, so that older elements which
    // merely get registered are not taken for new ones.
    Set<ElementId> held;
    for (const UniqueElementHelper& helper : UniqueElementHelper::all())
        held.insert(document.elements().firstOfClass(helper.getElementClass()));
    UniqueElementsTracking::ensureFor(document);
    LocalCopyState* copy = findLocalCopy(document);
    const UniqueElementsTracking* tracking = UniqueElementsTracking::getAppInfoFW(document);
    if (!copy || !tracking)
        return;
    // The record itself is new, since the function returns early when there is one. If 12 was held
    // before, and the record 58 then registers 12 and 57, the list becomes 58 and 57.
    Arr<ElementId> made{tracking->getId()};
    for (const UniqueElementHelper& helper : UniqueElementHelper::all()) {
        if (const ElementId id = tracking->getRegisteredId(helper.getKey()); id.isValid() && !held.contains(id))
            made.push_back(id);
    }
    // The new elements go into both sets, as changes not yet sent and as additions.
    copy->unsent.insert(made.begin(), made.end());
    copy->unsentAdded.insert(made.begin(), made.end());
}

ProjectRef ManageDocOpen::specialOpenDocumentFile(DocTemplateSpec spec, const AString& openPath,
                                                  const AString& templatePath, bool journalFailure, bool useUnitSystem,
                                                  UnitSystem units)
{
    const auto setUp = [&](ADocument& document) {
        if (useUnitSystem)
            document.setDisplayUnitSystem(units);
        ManageDocTemplates::ensureView(document);
    };
    if (openPath.empty() && templatePath.empty()) {
        return ProjectRef(&TalvoApplication::get().createDocument(spec.kind(), [&](ADocument& document) {
            untitle(document, spec);
            setUp(document);
            UniqueElementsTracking::ensureFor(document);
        }));
    }

    // When both paths are given, the open path wins and the template is ignored.
    const bool opening = !openPath.empty();
    const FilePath path = FileUtil::canonicalPath(opening ? openPath : templatePath);
    const auto fail = [journalFailure](const AString& reason) {
        if (journalFailure)
            FYI::fyiComment(reason);
        return ProjectRef();
    };
    // Applies to a template as well: one that is open in the session cannot serve as the source
    // here.
    if (TalvoApplication::get().findDocument(ModelPath(path)))
        return fail(AString::formatRes(ResourceId("Store_AlreadyOpen"), path.asAString()));
    // A failure to read and a failure to load both end up in `document`, so the last line handles
    // them alike.
    const Stored<ADocument*> document = ModelFile::read(path).and_then([&](const ModelFile& file) {
        return file.load([&](ADocument& loaded) {
            if (opening)
                loaded.setSavePath(ModelPath(path));
            else
                untitle(loaded, spec);
            setUp(loaded);
            ensureUniqueElements(loaded);
        });
    });
    return document ? ProjectRef(*document) : fail(document.error().message);
}

void ManageDocOpen::closeDocumentFile(ProjectRef& project)
{
    // An empty reference is allowed and is simply released.
    if (ADocument* document = project.get())
        TalvoApplication::get().closeDocument(*document);
    project.release();
}

DocTemplateSpec ManageDocOpen::findBestDocTemplateSpec(const AString& path)
{
    return DocTemplateSpec::ofPath(FilePath(path)).value_or(DocTemplateSpec(DocumentKind::Project));
}

ProjectRef ManageDocOpen::standardOpenDocumentFile(const ModelPath& modelPath)
{
    // Either an address that is not a file path, or a file with the extension of a central. The
    // next condition lets only the two known schemes and such files through; other addresses are
    // turned down further below.
    const bool isCentral = !modelPath.isEmpty() && (!modelPath.isFilePath() || modelPath.asFilePath().extension() ==
                                                                                   CentralAddress::fileExtension);
    if (isCentral && (modelPath.getPath().startsWith(CentralAddress::serverScheme) ||
                      modelPath.getPath().startsWith(CentralAddress::cloudScheme) || modelPath.isFilePath())) {
        const std::string address = modelPath.isFilePath() ? FileUtil::canonicalPath(modelPath.asFilePath()).native()
                                                           : modelPath.getPath().utf8();
        return WorksharingSession::openCentral({address});
    }
    if (!modelPath.isFilePath() && !modelPath.isEmpty()) {
        UIHook::reportStdMessageOrLog(AString::formatRes(ResourceId("Store_NotLocal"), modelPath.getPath()));
        return {};
    }
    const FilePath path = FileUtil::canonicalPath(modelPath.asFilePath());
    // Looked up by the canonical path, so that another spelling of the same file finds the open
    // document instead of loading it twice.
    if (ADocument* open = TalvoApplication::get().findDocument(ModelPath(path))) {
        // A linked model is read-only and shown only through its host.
        if (!open->isLinked())
            return showDocument(open);
        UIHook::reportStdMessageOrLog(AString::formatRes(ResourceId("Store_LoadedAsLink"), path.asAString()));
        return {};
    }

    const std::optional<ModelFile> file = readForUser(path);
    if (!file || !hasFittingExtension(*file, modelPath.asFilePath()))
        return {};
    ProjectRef project = loadForUser(*file, [&](ADocument& document) {
        if (!detachIfAsked(document, path))
            document.setSavePath(ModelPath(path));
    });
    // A local copy is connected to its central first, so that what the opening asks can bring it up to date.
    if (project.isValidProject() && findLocalCopy(*project.get())) {
        // Checked before `attach`, so that a second copy of the same user is closed without being
        // connected or announced as opened.
        if (const ADocument* open = WorksharingSession::otherCopyOfTheSameUser(*project.get())) {
            UIHook::reportStdMessageOrLog(AString::formatRes(ResourceId("Worksharing_CopyAlreadyOpen"),
                                                             open->getSavePath().getPath(), path.asAString()));
            closeDocumentFile(project);
            return {};
        }
        WorksharingSession::attach(*project.get());
    }
    project = announced<DocumentOpenedEventArgs>(std::move(project));
    // Tested again because an observer may have abandoned the document during the announcement.
    // Unattended runs leave the user's list alone.
    if (project.isValidProject() && !isUnattendedLoadOrStore())
        RecentFiles::add(path);
    return project;
}

ProjectRef ManageDocOpen::newDocument(DocTemplateSpec spec, const FilePath& templatePath)
{
    const auto makeUntitled = [spec](ADocument& document) {
        document.setKind(spec.kind());
        document.setUntitledName(freeUntitledName(spec));
    };
    if (templatePath.empty()) {
        return announced<DocumentCreatedEventArgs>(
            showDocument(&TalvoApplication::get().createDocument(spec.kind(), [&](ADocument& document) {
                makeUntitled(document);
                ManageDocTemplates::ensureView(document);
                UniqueElementsTracking::ensureFor(document);
            })));
    }

    const std::optional<ModelFile> file = readForUser(templatePath);
    if (!file)
        return {};
    // Only family against non-family has to match. Another difference in kind is accepted, since
    // `makeUntitled` sets the kind from `spec`.
    if (DocTemplateSpec(file->header.kind).isFamily() != spec.isFamily()) {
        UIHook::reportStdMessageOrLog(
            AString::formatRes(ResourceId("Store_WrongTemplate"), file->name, spec.getName()));
        return {};
    }
    // Announced as created, not opened, although its contents come from a file.
    const ProjectRef project = announced<DocumentCreatedEventArgs>(loadForUser(*file, makeUntitled));
    // Only a template that led to a document is remembered, and family templates are not.
    if (project.isValidProject() && !spec.isFamily())
        ManageDocTemplates::setRecentTemplateFileName(templatePath);
    return project;
}

} // namespace tlv
