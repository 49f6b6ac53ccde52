/*
 * Turns the text of a journal into a list of records and plays them in order. `fromText` parses
 * the whole text first, so a garbled line stops the journal before a record has run. From then on
 * `m_next` is the one position: the replay loop moves it with `playNext`, and code set off by an
 * action moves the same position with `read`, nested inside the outer call. Both pass through
 * `consume`, which notes the line, copies the record into the recording and turns a
 * JournalFormatError into a counted error.
 */
#include "JournalPlayer.h"

#include "JournalVersion.h"
#include "ManageJournals.h"
#include "NameRegistry.h"

#include <algorithm>
#include <utility>

namespace tlv {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Without a '\n' the rest of the text is the line, and `min` keeps the removal within it: for "ab"
// it takes min(3, 2) = 2 characters.
std::string_view takeLine(std::string_view& text)
{
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

bool holdsRecord(std::string_view line)
{
    const auto first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] != '#';
}

// A name without a data class is no directive, so it ends the searches in `peek` and `isAhead`.
bool isDirectiveEntry(const JournalEntry& entry)
{
    const JournalDataClass* recordClass = JournalDataClass::find(entry.name());
    return recordClass && recordClass->isDirective();
}

} // namespace

// The registry gets the address of this object, so it must stay where it is until the destructor
// takes it out.
JournalAction::JournalAction(std::string name, JournalReader play) : m_name(std::move(name)), m_play(std::move(play))
{
    NameRegistry<JournalAction>::add(m_name, this);
}

JournalAction::~JournalAction()
{
    NameRegistry<JournalAction>::remove(m_name, this);
}

const JournalAction* JournalAction::find(std::string_view name)
{
    return NameRegistry<JournalAction>::find(name);
}

Owner<JournalPlayer> JournalPlayer::fromText(std::string_view text, const AString& path)
{
    Owner<JournalPlayer> player(new JournalPlayer);
    player->m_path = path;
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    // A run that died while its journal grew leaves the room for the line that it was writing empty.
    text = text.substr(0, text.find_last_not_of('\0') + 1);

    int lineNumber = 0;
    try {
        do
            player->addLine(takeLine(text), ++lineNumber);
        while (!text.empty());
        if (player->m_version.empty())
            throw JournalFormatError("the journal is empty");
    } catch (const JournalFormatError& error) {
        ManageJournals::instance().count({path, lineNumber, error.what(), JournalErrorSeverity::Severe});
        return nullptr;
    }
    // A missing `End` does not refuse the journal: its records still play, and `playNext` reports
    // the cut after the last. The count is at least 1 here, which leaves 0 to mean that nothing is
    // to be reported.
    if (!player->m_sawEnd)
        player->m_cutOffAtLine = lineNumber;
    return player;
}

void JournalPlayer::addLine(std::string_view line, int lineNumber)
{
    // Blank lines and comments leave before the checks, so they may also follow `End`.
    if (!holdsRecord(line))
        return;
    if (m_sawEnd)
        throw JournalFormatError("a record follows End");
    if (AString(line).utf8() != line)
        throw JournalFormatError("the line is not UTF-8 text");

    JournalEntry entry = JournalEntry::parse(line, lineNumber);
    // An empty version means that no heading was read yet, so the first record must be one.
    if (m_version.empty())
        readHeading(entry);
    else if (entry.name() == journalEndName)
        m_sawEnd = true;
    else
        m_entries.push_back(std::move(entry));
}

void JournalPlayer::readHeading(const JournalEntry& heading)
{
    if (heading.name() != journalHeadingName)
        throw JournalFormatError(
            AString::format("not a journal: it must begin with \"%s %s\"", journalHeadingName, currentJournalVersion));
    m_version = heading.at(0).asString().utf8();
    m_lineNumber = heading.lineNumber();
    if (!isJournalVersion(m_version))
        throw JournalFormatError(AString::format("\"%s\" is not a journal version", m_version));
    // Older journals are accepted. The order is that of decimal fractions: "2.21" is newer than
    // "2.200" and is refused.
    if (journalVersionIsOlder(currentJournalVersion, m_version))
        throw JournalFormatError(AString::format("the journal's version %s is newer than this program's, %s", m_version,
                                                 currentJournalVersion));
}

bool JournalPlayer::playNext()
{
    if (!atEnd()) {
        // The result of `consume` is dropped: a record that failed is counted, and the replay goes
        // on with the next.
        consume([this](const JournalEntry& entry) { playEntry(entry); });
        return true;
    }
    if (m_cutOffAtLine != 0) {
        // The line is set first because `reportError` reads it from the player; the exchange with
        // 0 makes a second call silent.
        m_lineNumber = std::exchange(m_cutOffAtLine, 0);
        FYI::reportError("the journal is cut off: it has no End record", JournalErrorSeverity::Severe);
    }
    return false;
}

void JournalPlayer::playEntry(const JournalEntry& entry)
{
    if (const JournalAction* action = JournalAction::find(entry.name()))
        action->play(entry);
    else if (isDirectiveEntry(entry))
        remember(*JournalDataClass::find(entry.name()), entry)->executeDirective();
    else
        throw JournalFormatError(AString::format("unknown record, or one that nothing asked for: %s", entry.toLine()));
}

const JournalEntry* JournalPlayer::peek() const
{
    const auto found = std::find_if_not(m_entries.begin() + m_next, m_entries.end(), isDirectiveEntry);
    return found == m_entries.end() ? nullptr : &*found;
}

bool JournalPlayer::isAhead(std::string_view name) const
{
    // The name is compared before the kind, so a directive can be looked for too. With directives
    // D1 and D2 and then records R1 and R2 waiting, D2 and R1 are ahead but R2 is not.
    for (std::size_t i = m_next; i < m_entries.size(); ++i) {
        if (m_entries[i].name() == name)
            return true;
        if (!isDirectiveEntry(m_entries[i]))
            break;
    }
    return false;
}

bool JournalPlayer::read(std::string_view name, const JournalReader& reader)
{
    // A directive may read records of its own, so look again after each.
    while (isAhead(name)) {
        if (m_entries[m_next].name() == name)
            return consume(reader);
        // The entry in front has another name, yet `name` is ahead, so it is a directive; playing
        // it moves `m_next` on, and the loop ends.
        playNext();
    }
    return false;
}

bool JournalPlayer::consume(const JournalReader& reader)
{
    // Moved on before `reader` runs, so that nested reads start at the following record. The
    // reference holds only while `m_entries` does not grow.
    const JournalEntry& entry = m_entries[m_next++];
    m_lineNumber = entry.lineNumber();
    // Written before `reader` runs, so this line precedes whatever the record sets off, even a
    // crash.
    ManageJournals::instance().writeLine(entry.toLine());
    try {
        reader(entry);
        return true;
    } catch (const JournalFormatError& error) {
        // Takes the line from the entry, as nested reads may have moved `m_lineNumber` on.
        ManageJournals::instance().count({m_path, entry.lineNumber(), error.what(), JournalErrorSeverity::Severe});
        return false;
    }
}

std::shared_ptr<JournalData> JournalPlayer::remember(const JournalDataClass& recordClass, JournalEntry entry)
{
    std::shared_ptr<JournalData> record = recordClass.instantiate();
    record->serialize(entry);
    // Replaces the earlier record of this class; if `serialize` throws, that one stays.
    return m_latest[&recordClass] = record;
}

} // namespace tlv
