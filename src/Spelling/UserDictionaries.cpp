/*
 * Locates, creates, watches and rewrites the user dictionaries of the spell checker: a custom one
 * and an architectural one for the language in use. locateCustomDicts() settles both paths,
 * creates absent files and records their modification times. areDictsModified() and
 * mergeOutsideAdditions() compare the files with those times to notice changes made elsewhere.
 * writeCustomDictionaryToFile() merges such changes into the open lexicon, reads its words back,
 * writes them as UTF-16 and records the new time, so the paths must be located before it runs.
 */
#include "UserDictionaries.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Options/SpellingOptions.h"
#include "Bedrock/Text/National.h"
#include "TalvoUI/Spelling/SpellingCorrector.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tlv {
namespace {

constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;
constexpr char16_t byteOrderMark = 0xFEFF;

// While set, the dictionary paths from the options are ignored. The architectural file then comes
// from the current directory, but the custom one does so only while FYI::filePlaying() is true as
// well.
DebugModes::DebugMode lexiconsFromCurrentDirectory{
    "GetUserLexiconsFromCurrentDirectory", DebugModes::Category::Behaviour,
    "Force the spell checker to get the user lexicons from the current directory."};

AString userDataFile(const AString& name)
{
    return (AutoName::userDataDirectory() / FilePath(name)).asAString();
}

AString currentDirectoryFile(const AString& name)
{
    return (FileUtil::currentDirectory() / FilePath(name)).asAString();
}

// Writes the low byte of each unit first, whatever the byte order of the machine: the byte order
// mark 0xFEFF becomes FF FE, and "A" becomes 41 00.
std::string littleEndianBytes(const AString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.length()) * 2);
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

} // namespace

namespace UserDictionaries {

std::optional<std::int64_t> modificationTime(const AString& path)
{
    struct stat status {};
    if (path.empty() || ::stat(FilePath(path).c_str(), &status) != 0)
        return std::nullopt;
    // Nanoseconds in one number, so that two times can be compared with a plain test: 5 s and 20
    // ns give 5,000,000,020. An empty path or a failed stat gives no value instead of 0, which
    // would look like a real time.
    return std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

bool canHoldDictionary(const AString& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path file(FilePath(path).native());
    if (!file.has_filename())
        return false;
    // Something that already exists under this name decides at once: a regular file will do, a
    // folder or device will not. The error_code overload keeps a failed query from throwing.
    if (const fs::file_status status = fs::status(file, error); fs::exists(status))
        return fs::is_regular_file(status);
    // The folders that are missing are made; the first one that is there decides.
    for (fs::path folder = file.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        // Climbs to the nearest existing folder, which must allow entries to be made in it. For
        // /a/b/words.dic with only /a present, b is passed over and /a gives the answer.
        if (const fs::file_status status = fs::status(folder, error); fs::exists(status))
            return fs::is_directory(status) && ::access(folder.c_str(), W_OK | X_OK) == 0;
        // The parent of the root is the root itself, so without this test the loop could go on for
        // ever.
        if (folder == folder.parent_path())
            break;
    }
    // Reached by a relative path with no existing folder in it, such as a bare file name; it would
    // be created below the current directory.
    return ::access(".", W_OK | X_OK) == 0;
}

bool createDictionaryFile(const AString& path)
{
    FYI::fyiComment("Creating dictionary file " + path);
    // Must precede open(), which creates the file but not the folders above it.
    FileUtil::createDirectory(FilePath(path).directory());
    // O_EXCL makes the call fail if the file exists by now, so words already in it are neither
    // opened nor truncated.
    const int file = ::open(FilePath(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly);
    if (file < 0) {
        dbgWarn("CreateFile error. Failed to create dictionary file at " + path);
        return false;
    }
    ::close(file);
    return true;
}

bool writeDictionaryFile(const AString& path, const Arr<AString>& words)
{
    AString text;
    text += byteOrderMark;
    // Each word gets a line of its own, ended by CR and LF. An empty list still gives a file,
    // holding just the two bytes of the mark.
    for (const AString& word : words)
        text += word + "\r\n";
    if (!FileUtil::memoryToFile(littleEndianBytes(text), FilePath(path)))
        return false;
    ::chmod(FilePath(path).c_str(), ownerOnly);
    return true;
}

} // namespace UserDictionaries

AString SpellingCorrector::wordListPath()
{
    return userDataFile("wordlist.txt");
}

void SpellingCorrector::getArchDictNameForLang(LanguageCode language, AString& path)
{
    const SpellingLanguageEntry* row = findSpellingLanguage(language);
    AString abbreviation;
    if (row) {
        abbreviation = row->abbreviation;
    } else {
        dbgWarn("Cannot find selected spelling language in the map of spelling dictionaries.");
        abbreviation = National::getTalvoXXX();
    }
    const AString name = AString::format("Talvo%s.dic", abbreviation);
    if (lexiconsFromCurrentDirectory.isSet()) {
        path = currentDirectoryFile(name);
        return;
    }
    // A file in the user's folder takes precedence over the installed one. If neither exists, the
    // user's path is returned so that locateCustomDicts() creates the file there.
    const AString userPath = userDataFile(name);
    const AString installedPath = (AutoName::installedDirectory() / FilePath(name)).asAString();
    if (FileUtil::fileExists(FilePath(userPath)))
        path = userPath;
    else if (FileUtil::fileExists(FilePath(installedPath)))
        path = installedPath;
    else
        path = userPath;
}

void SpellingCorrector::locateCustomDicts()
{
    const bool fromCurrentDirectory = lexiconsFromCurrentDirectory.isSet();
    m_customDictPath = fromCurrentDirectory ? AString() : SpellingOptions::customDictionaryPath();
    m_archDictPath = fromCurrentDirectory ? AString() : SpellingOptions::architecturalDictionaryPath();
    if (m_customDictPath.empty())
        m_customDictPath = FYI::filePlaying() && fromCurrentDirectory
                               ? currentDirectoryFile(UserDictionaries::customDictionaryName)
                               : userDataFile(UserDictionaries::customDictionaryName);
    if (m_archDictPath.empty())
        getArchDictNameForLang(m_languageInUse, m_archDictPath);

    for (const AString* path : {&m_customDictPath, &m_archDictPath})
        if (!path->empty() && !FileUtil::fileExists(FilePath(*path)))
            UserDictionaries::createDictionaryFile(*path);
    // Taken after the files have been created, so that their creation is not mistaken for a change
    // from outside.
    if (const auto time = UserDictionaries::modificationTime(m_customDictPath))
        m_customDictTime = *time;
    if (const auto time = UserDictionaries::modificationTime(m_archDictPath))
        m_archDictTime = *time;
}

bool SpellingCorrector::areDictsModified() const
{
    const auto custom = UserDictionaries::modificationTime(m_customDictPath);
    const auto architectural = UserDictionaries::modificationTime(m_archDictPath);
    // Tests for a different time, not a later one, so a file replaced by an older copy also
    // counts. A file whose time cannot be read does not count as modified.
    return (custom && *custom != m_customDictTime) || (architectural && *architectural != m_archDictTime);
}

void SpellingCorrector::mergeOutsideAdditions(QbSpell_S16 customLexicon)
{
    const auto time = UserDictionaries::modificationTime(m_customDictPath);
    if (!time || *time == m_customDictTime)
        return;
    // Another program wrote the file since: its words join ours before ours are written.
    const QbSpell_S16 onDisk = QbSpell_OpenLex(m_session.sessionId, FilePath(m_customDictPath).c_str(), 0);
    if (onDisk < 0)
        return;
    QbSpell_S32 size = 0;
    QbSpell_S16 format = 0;
    if (QbSpell_GetLexInfo(m_session.sessionId, onDisk, &size, &format, nullptr) == 0 && size > 0) {
        std::u16string listing(static_cast<std::size_t>(size), u'\0');
        const QbSpell_S32 count = QbSpell_GetLex(m_session.sessionId, onDisk, listing.data(), size);
        std::size_t start = 0;
        for (QbSpell_S32 i = 0; i < count && start < listing.size(); ++i) {
            const std::size_t end = listing.find(u'\0', start);
            const std::u16string entry = listing.substr(start, end - start);
            // Keeps what stands before the tab; an entry without a tab is taken whole. Words are
            // added with the ignore action, the one that writeCustomDictionaryToFile() accepts.
            const std::u16string word = entry.substr(0, entry.find(u'\t'));
            QbSpell_AddToLex(m_session.sessionId, customLexicon, word.c_str(), QbSpell::ignoreAction, nullptr);
            start = end + 1;
        }
    }
    QbSpell_CloseLex(m_session.sessionId, onDisk);
}

void SpellingCorrector::writeCustomDictionaryToFile()
{
    const auto found = std::ranges::find(m_session.userLexicons, m_customDictPath, &LexiconEntry::path);
    if (found == m_session.userLexicons.end()) {
        dbgWarn("Unable to find custom dictionary");
        return;
    }
    // Must come before the size is asked for, because merged words enlarge the listing that the
    // buffer below has to hold.
    mergeOutsideAdditions(found->lexiconId);
    QbSpell_S32 size = 0;
    QbSpell_S16 format = 0;
    if (QbSpell_GetLexInfo(m_session.sessionId, found->lexiconId, &size, &format, nullptr) < 0) {
        dbgWarn("Failed to get custom dictionary info.");
        return;
    }
    if (format != QbSpell::textLexicon) {
        dbgWarn("Custom dictionary is not a text lexicon.");
        return;
    }
    std::u16string listing(static_cast<std::size_t>(size), u'\0');
    const QbSpell_S32 count = QbSpell_GetLex(m_session.sessionId, found->lexiconId, listing.data(), size);
    if (count < 0) {
        dbgWarn("Failure while getting custom dictionary contents.");
        return;
    }
    Arr<AString> words;
    std::size_t start = 0;
    // Entries are a word, a tab and an action character, each ended by a null character. An empty
    // entry ends the list early.
    for (QbSpell_S32 i = 0; i < count && start < listing.size() && listing[start] != u'\0'; ++i) {
        const std::size_t end = listing.find(u'\0', start);
        const std::u16string_view entry(listing.data() + start, end - start);
        // Moved on before the checks, so that an entry skipped by continue is not read again.
        start = end + 1;
        const std::size_t tab = entry.find(u'\t');
        if (tab == entry.npos) {
            dbgWarn("Entry in custom dictionary has no tab-character");
            continue;
        }
        // For "beam" the tab is at 4 and the action at 5, so an entry of five characters has no
        // action and is skipped before index 5 is read.
        if (tab + 1 >= entry.size() || entry[tab + 1] != QbSpell::ignoreAction) {
            dbgWarn("Did not expect that the custom dictionary would contain action items other than "
                    "QbSpell_IGNORE_ACTION.");
            continue;
        }
        words.push_back(AString(std::u16string(entry.substr(0, tab))));
    }
    if (!UserDictionaries::writeDictionaryFile(m_customDictPath, words)) {
        dbgWarn("Failed to rewrite custom dictionary with BOM.");
        return;
    }
    // Reached only after a successful write; the returns above leave the flag as it was. The new
    // time is recorded so that our own write is not taken for an outside change.
    m_customDictModified = false;
    if (const auto time = UserDictionaries::modificationTime(m_customDictPath))
        m_customDictTime = *time;
}

} // namespace tlv
