/*
 * Takes each add-in folder through its manifest, interface version, library path, id and consent
 * before the library is loaded and started. Consent comes from the bundled folder, a replayed
 * journal, the checksum kept in the profile, or the user; the last two are journaled, and a replay
 * reads them back in place of asking. Records that start-up did not take up reach the journal
 * action here, which finds the loader through one static pointer.
 */
#include "AddInLoader.h"

#include "Bedrock/Core/Sha256.h"
#include "Bedrock/Files/ADynamicLinkLibrary.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Options/Options.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoUI/Api/AddInSession.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>

namespace tlv {
namespace {

/// The profile's section of trusted add-ins: each key an id, its value the checksum of the library trusted.
constexpr const char* trustSection = "TrustedAddIns";

/// `AddIn ID NAME ANSWER`: what was decided about an add-in at start-up.
constexpr const char* decisionRecord = "AddIn";

/// The answers of a decision record.
namespace Decision {
constexpr const char* trusted = "trusted"; ///< trusted before, and not asked
constexpr const char* always = "always";   ///< trusted from now on
constexpr const char* once = "once";       ///< loaded this time only
constexpr const char* refused = "no";
} // namespace Decision

// Set by a loader's constructor and cleared by its destructor, so that the free function
// playDecision can reach it.
const AddInLoader* runningLoader = nullptr;

// Tests for the one answer that refuses: "trusted", "always" and "once" all mean that the add-in
// loads.
bool isLoadingDecision(const AString& answer)
{
    return answer != Decision::refused;
}

// The order is fixed, as the readers go by position: id at 0, name at 1, answer at 2.
JournalEntry decisionEntry(const AddInManifest& manifest, const char* answer)
{
    return JournalEntry(decisionRecord)
        .add(JournalValue::word(manifest.id.asAString()))
        .add(JournalValue::word(manifest.name))
        .add(JournalValue::word(answer));
}

/// In a replay, the journal's decision about this add-in, if it comes next; consumed.
std::optional<AString> playedDecision(const AddInManifest& manifest)
{
    JournalPlayer* player = FYI::filePlaying();
    const JournalEntry* next = player ? player->peek() : nullptr;
    // The entry is only peeked at until it proves to be this add-in's, so a record of another one
    // stays in the journal for its own turn. An id that does not parse matches no manifest.
    if (!next || next->name() != decisionRecord || GUIDvalue::parse(next->at(0).asString().utf8()) != manifest.id)
        return std::nullopt;
    std::optional<AString> answer;
    player->read(decisionRecord, [&](const JournalEntry& entry) { answer = entry.at(2).asString(); });
    return answer;
}

/// A decision that the start-up did not take up: the add-in it loads is not here.
void playDecision(const JournalEntry& entry)
{
    const std::optional<GUIDvalue> id = GUIDvalue::parse(entry.at(0).asString().utf8());
    if (!id)
        throw JournalFormatError(AString::format("%s is not the id of an add-in.", entry.at(0).asString()));
    const AddInLoader* loader = AddInLoader::current();
    // A refusal passes, as it needs no add-in; a loading answer passes only when the current
    // loader has that id started.
    if (isLoadingDecision(entry.at(2).asString()) && !(loader && loader->isLoaded(*id)))
        throw JournalFormatError(
            AString::format("The journal needs the add-in %s, which is not loaded.", entry.at(1).asString()));
}

const JournalAction decisionAction{decisionRecord, playDecision};

Arr<FilePath> subfolders(const FilePath& folder)
{
    Arr<FilePath> found;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder.native(), error)) {
        if (entry.is_directory(error))
            found.push_back(entry.path().string());
    }
    // Directory order is unspecified, while the first add-in of an id wins and replayed decisions
    // are matched in sequence, so the order must be the same in every run.
    std::sort(found.begin(), found.end());
    return found;
}

AString fileDate(const FilePath& path)
{
    const QDateTime modified = QFileInfo(QString::fromStdString(path.native())).lastModified();
    return AString(modified.toString(Qt::ISODate).toStdString());
}

} // namespace

// Members are destroyed in reverse order, so the session goes while the library is still held.
// `stop` points into that library and must not outlive it.
struct AddInLoader::Loaded {
    AddInManifest manifest;
    Owner<ADynamicLinkLibrary> library;
    AddInSession session;
    AddInEntryPoint::Stop* stop;

    // The session's identity is read from the member `manifest`, since `manifest_` has been moved
    // from by then.
    Loaded(AddInManifest manifest_, Owner<ADynamicLinkLibrary> library_, AddInEntryPoint::Stop* stop_)
        : manifest(std::move(manifest_)),
          library(std::move(library_)),
          session(AddInIdentity{manifest.id, manifest.name}),
          stop(stop_)
    {
    }
};

AString fileChecksum(const FilePath& path)
{
    const std::optional<std::string> bytes = FileUtil::readFile(path);
    return bytes ? AString(sha256Hex(*bytes)) : AString();
}

AddInLoader::AddInLoader(Settings settings) : m_options(std::move(settings))
{
    runningLoader = this;
}

AddInLoader::~AddInLoader()
{
    while (!m_loaded.empty()) {
        Loaded& last = *m_loaded.back();
        try {
            last.stop();
        } catch (...) {
            // It goes regardless; its commands and servers are taken back with its session.
        }
        // Destroys the session and then lets the library go, before the next add-in is stopped.
        m_loaded.pop_back();
    }
    // A loader made later may have taken the pointer over; it is then left alone.
    if (runningLoader == this)
        runningLoader = nullptr;
}

const AddInLoader* AddInLoader::current()
{
    return runningLoader;
}

void AddInLoader::trustAlways(const GUIDvalue& id, const FilePath& library)
{
    // An unreadable library has an empty checksum, and nothing is written for it.
    if (const AString checksum = fileChecksum(library); !checksum.empty())
        getOptionsForWrite()->writeProfileString(trustSection, id.asAString(), checksum);
}

FilePath AddInLoader::bundledFolder()
{
    return AutoName::installedDirectory() / "addins";
}

Arr<FilePath> AddInLoader::standardFolders(const Arr<FilePath>& extra)
{
    // The order decides who gets a contested id: a bundled add-in comes before the user's, and
    // both before `extra`.
    Arr<FilePath> folders{bundledFolder(), AutoName::userDataDirectory() / "addins"};
    folders.insert(folders.end(), extra.begin(), extra.end());
    return folders;
}

bool AddInLoader::isLoaded(const GUIDvalue& id) const
{
    return std::ranges::any_of(m_loaded, [&](const Owner<Loaded>& loaded) { return loaded->manifest.id == id; });
}

void AddInLoader::loadAll()
{
    for (const FilePath& folder : m_options.folders) {
        if (!FileUtil::dirExists(folder))
            continue;
        // A folder with a manifest is itself an add-in and is not searched further. Otherwise the
        // search goes one level down: addins/Sample/manifest.json is found,
        // addins/more/Sample/manifest.json is not.
        if (FileUtil::fileExists(folder / AddInManifest::fileName)) {
            consider(folder);
            continue;
        }
        for (const FilePath& below : subfolders(folder)) {
            if (FileUtil::fileExists(below / AddInManifest::fileName))
                consider(below);
        }
    }
}

void AddInLoader::consider(const FilePath& folder)
{
    const Expected<AddInManifest, AString> manifest = AddInManifest::read(folder);
    if (!manifest) {
        m_options.report(folder.fileName(), manifest.error());
        return;
    }
    // Equality is required, so an add-in made for an older interface is turned down like one made
    // for a newer.
    if (manifest->interfaceVersion != addInInterfaceVersion) {
        m_options.report(manifest->name,
                         AString::format("It was made for version %d of the add-in interface; this is version %d.",
                                         manifest->interfaceVersion, addInInterfaceVersion));
        return;
    }
    const Expected<FilePath, AString> library = manifest->libraryPath();
    if (!library) {
        m_options.report(manifest->name, library.error());
        return;
    }
    // The first sound add-in of an id has it, whether or not the user then lets it load.
    if (!m_seen.insert(manifest->id).second) {
        m_options.report(manifest->name,
                         AString::format("Another add-in has its id %s already.", manifest->id.asAString()));
        return;
    }
    if (userAgrees(*manifest, *library))
        load(*manifest, *library);
}

// The sources of consent are tried in turn, and the first that applies decides.
bool AddInLoader::userAgrees(const AddInManifest& manifest, const FilePath& library)
{
    // What ships with the program is trusted as the program is, in a replay as in the run that recorded it.
    if (FileUtil::canonicalPath(library.directory().directory()) == FileUtil::canonicalPath(bundledFolder()))
        return true;
    // A replay goes by the journal alone, not by this profile's trusted checksums; an add-in
    // without a matching record is not loaded.
    if (FYI::filePlaying()) {
        const std::optional<AString> answer = playedDecision(manifest);
        return answer && isLoadingDecision(*answer);
    }
    ManageJournals& journals = ManageJournals::instance();
    const AString checksum = fileChecksum(library);
    // The test for empty keeps an unreadable library from counting as trusted, whatever the
    // profile holds.
    if (!checksum.empty() && getOptions()->getProfileString(trustSection, manifest.id.asAString()) == checksum) {
        journals.record(decisionEntry(manifest, Decision::trusted));
        return true;
    }
    // Leaves no record, since nobody was asked; a replay that finds none does not load the add-in
    // either.
    if (!m_options.mayAsk)
        return false;

    using namespace ButtonId;
    // The decision record journals the answer.
    const int answer =
        UIHook::confirmUnsignedAddIn(library.fileName(), library.directory().asAString(), fileDate(library), true);
    if (answer == Ok)
        trustAlways(manifest.id, library);
    // Ok means always and Yes means this time only; every other answer refuses.
    const char* decision = answer == Ok ? Decision::always : answer == Yes ? Decision::once : Decision::refused;
    journals.record(decisionEntry(manifest, decision));
    return isLoadingDecision(decision);
}

void AddInLoader::load(const AddInManifest& manifest, const FilePath& path)
{
    auto library = ADynamicLinkLibrary::load(path);
    if (!library) {
        m_options.report(manifest.name, AString::format("Its library does not load: %s", library.error()));
        return;
    }
    auto* start = (*library)->function<AddInEntryPoint::Start>(AddInEntryPoint::start);
    auto* stop = (*library)->function<AddInEntryPoint::Stop>(AddInEntryPoint::stop);
    // Both functions are looked up before either is called, so nothing is started that could not
    // be stopped.
    if (!start || !stop) {
        m_options.report(manifest.name, AString::format("Its library lacks the function %s.",
                                                        start ? AddInEntryPoint::stop : AddInEntryPoint::start));
        return;
    }
    // Held on the heap from the start: the add-in is given the session's address, which stays the
    // same when the owner moves into m_loaded.
    auto loaded = std::make_unique<Loaded>(manifest, std::move(*library), stop);
    try {
        start(&loaded->session);
    } catch (...) {
        loaded->session.withdraw();
        // The library is moved out before `loaded` is destroyed, so its code is still there while
        // the exception, perhaps of a type of its own, is described. `stop` is not called, as the
        // start did not finish.
        m_retired.push_back(std::move(loaded->library));
        m_options.report(manifest.name, AString::format("It failed to start: %s", describeCurrentException()));
        return;
    }
    // Only now does isLoaded answer true for this id.
    m_loaded.push_back(std::move(loaded));
}

} // namespace tlv
