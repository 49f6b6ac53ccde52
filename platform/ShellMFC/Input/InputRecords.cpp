/*
 * Translates between input and journal lines, in both directions. The record functions turn a
 * command, a mouse event or a key into an entry of words and numbers; the play functions read the
 * same positions back and pass the input to the input manager, or a command to the editing
 * manager. Both directions share the word tables, so what one writes the other can read. An entry
 * that cannot be understood or carried out ends in a `JournalFormatError`.
 */
#include "InputRecords.h"

#include "Bedrock/Journal/JournalPlayer.h"
#include "ManageWorkstationInput.h"
#include "ShellMFC/Editing/ManageEditing.h"

#include <QList>
#include <QString>

namespace tlv {
namespace {

using Kind = MouseEvent::Kind;

// One row of a table that is searched by value when recording and by word when replaying, so both
// must be unique within a table.
template <class Value>
struct Word {
    const char* word;
    Value value;
};

constexpr Word<Kind> kindWords[] = {
    {"Move", Kind::Move},
    {"LeftDown", Kind::LButtonDown},
    {"LeftUp", Kind::LButtonUp},
    {"LeftDouble", Kind::LButtonDblClk},
    {"MiddleDown", Kind::MButtonDown},
    {"MiddleUp", Kind::MButtonUp},
    {"MiddleDouble", Kind::MButtonDblClk},
    {"RightDown", Kind::RButtonDown},
    {"RightUp", Kind::RButtonUp},
    {"RightDouble", Kind::RButtonDblClk},
    {"Wheel", Kind::Wheel},
};

constexpr Word<unsigned> modifierWords[] = {{"Shift", MouseEvent::Shift}, {"Ctrl", MouseEvent::Control}};

constexpr Word<unsigned> characterWords[] = {
    {"Backspace", Char::Backspace}, {"Tab", Char::Tab},     {"Enter", Char::Enter},
    {"Escape", Char::Escape},       {"Space", Char::Space},
};

constexpr Word<unsigned> metaKeyWords[] = {
    {"Shift", MetaKey::Shift},
    {"Ctrl", MetaKey::Control},
    {"Left", MetaKey::Left},
    {"Up", MetaKey::Up},
    {"Right", MetaKey::Right},
    {"Down", MetaKey::Down},
    {"NumpadLeft", MetaKey::NumpadLeft},
    {"NumpadUp", MetaKey::NumpadUp},
    {"NumpadRight", MetaKey::NumpadRight},
    {"NumpadDown", MetaKey::NumpadDown},
};

constexpr const char* leaveWord = "Leave";
constexpr std::size_t valuesInPoint = 3;

// Null means that the table has no word for the value; `characterRecord` relies on this to tell
// named characters from those written as themselves.
template <class Value, std::size_t Count>
const char* wordFor(const Word<Value> (&words)[Count], Value value)
{
    for (const Word<Value>& entry : words) {
        if (entry.value == value)
            return entry.word;
    }
    return nullptr;
}

template <class Value, std::size_t Count>
Value valueOf(const Word<Value> (&words)[Count], const JournalValue& word)
{
    Arr<AString> known;
    for (const Word<Value>& entry : words) {
        if (word.asString() == entry.word)
            return entry.value;
        // Gathered only for the error message, which lists the words that would have been
        // accepted.
        known.push_back(entry.word);
    }
    throw JournalFormatError(AString::format("\"%s\" is none of %s.", word.asString(), AString::join(known, ", ")));
}

// Held buttons in `flags` are not written: a replay works them out again from the button events
// themselves.
JournalEntry withModifiers(JournalEntry entry, unsigned flags)
{
    for (const auto& [word, flag] : modifierWords) {
        if (flags & flag)
            entry.add(JournalValue::word(word));
    }
    return entry;
}

// Everything from `position` to the end must be a modifier word, so a stray extra value throws
// instead of being ignored. With none left the result is 0.
unsigned modifiersFrom(const JournalEntry& entry, std::size_t position)
{
    unsigned flags = 0;
    for (; position < entry.positionalCount(); ++position)
        flags |= valueOf(modifierWords, entry.at(position));
    return flags;
}

XYZ pointFrom(const JournalEntry& entry, std::size_t position)
{
    return {entry.at(position).asDouble(), entry.at(position + 1).asDouble(), entry.at(position + 2).asDouble()};
}

/// The input manager, for a record that needs a view to go to.
ManageWorkstationInput& replayedInput()
{
    // The input manager quietly drops input when no view is active, so the replay has to be
    // stopped here.
    if (!ManageEditing::instance().getActiveCanvas())
        throw JournalFormatError("No view is open to take this input.");
    return ManageWorkstationInput::instance();
}

void playMouse(const JournalEntry& entry)
{
    // Tested first because `Leave` is not in `kindWords` and `valueOf` would throw on it.
    if (entry.at(0).asString() == leaveWord)
        return replayedInput().mouseLeave();
    const Kind kind = valueOf(kindWords, entry.at(0));
    // The kind is at position 0, the point at 1 to 3 and the modifiers from 4 on. Only wheel
    // records carry a delta, so it is not asked for otherwise.
    replayedInput().mouse(kind, pointFrom(entry, 1), modifiersFrom(entry, 1 + valuesInPoint),
                          kind == Kind::Wheel ? entry.get("delta").asInt() : 0);
}

void playCharacter(const JournalEntry& entry)
{
    const auto typed = QString::fromStdString(entry.at(0).asString().utf8()).toUcs4();
    // Counted in code points, so that a character that takes two UTF-16 units is still one. "a"
    // stands for itself and gives 97; "Enter" has five code points, is looked up and gives 13.
    const unsigned character = typed.size() == 1 ? typed.front() : valueOf(characterWords, entry.at(0));
    replayedInput().character(character, modifiersFrom(entry, 1));
}

JournalReader metaKeyPlayer(bool down)
{
    return [down](const JournalEntry& entry) {
        replayedInput().metaKey(valueOf(metaKeyWords, entry.at(0)), down, modifiersFrom(entry, 1));
    };
}

// These entries name no kind, so the point starts at position 0 and the modifiers at 3.
JournalReader clickPlayer(void (ManageWorkstationInput::*gesture)(const XYZ&, unsigned))
{
    return [gesture](const JournalEntry& entry) {
        (replayedInput().*gesture)(pointFrom(entry, 0), modifiersFrom(entry, valuesInPoint));
    };
}

void playDrag(const JournalEntry& entry)
{
    replayedInput().drag(pointFrom(entry, 0), pointFrom(entry, valuesInPoint), modifiersFrom(entry, 2 * valuesInPoint));
}

void playCommand(const JournalEntry& entry)
{
    const CommandOutcome outcome = ManageEditing::instance().sendCommand(commandNamedBy(entry.at(0)));
    // A command that could not run would leave the replay in another state than the recording, so
    // it stops here.
    if (outcome == CommandOutcome::Disabled || outcome == CommandOutcome::NoHandler)
        throw JournalFormatError(AString::format("The command %s is not available here.", entry.at(0).asString()));
}

// The names must match those that the record functions write. The click and drag actions are
// shorthands, which the input manager breaks up into single mouse events.
const JournalAction inputActions[] = {
    {"Command", playCommand},
    {"Mouse", playMouse},
    {"Key", playCharacter},
    {"KeyDown", metaKeyPlayer(true)},
    {"KeyUp", metaKeyPlayer(false)},
    {"Click", clickPlayer(&ManageWorkstationInput::click)},
    {"DoubleClick", clickPlayer(&ManageWorkstationInput::doubleClick)},
    {"RightClick", clickPlayer(&ManageWorkstationInput::rightClick)},
    {"Drag", playDrag},
};

} // namespace

JournalValue commandValue(CoreId command)
{
    return JournalValue::word(command.getCoreDescriptor());
}

CoreId commandNamedBy(const JournalValue& value)
{
    const AString name = value.asString();
    // Text that reads as an integer is taken for the command's number, and anything else for its
    // symbolic name.
    const CoreId command = name.toInt() ? CoreId(*name.toInt()) : CoreId::fromDescriptor(name);
    if (!command.isValid())
        throw JournalFormatError(AString::format("There is no command %s.", name));
    return command;
}

JournalEntry commandRecord(CoreId command)
{
    return JournalEntry("Command").add(commandValue(command));
}

JournalEntry mouseRecord(const MouseEvent& event, double pixelSize)
{
    // Seven decimals keep the line readable; a close look needs more for a replay to find the pixel again.
    constexpr double usualPrecision = 1e7;
    constexpr double stepsInAPixel = 1000;
    // Aims at steps of at most a thousandth of a pixel, rounded up to a power of ten. For a pixel
    // of 0.00003, 1000 / 0.00003 is about 3.3e7, which gives 1e8 and so eight decimals; for a
    // pixel of 0.01 it is 1e5, and the usual 1e7 stands.
    const double precision = std::max(usualPrecision, std::pow(10, std::ceil(std::log10(stepsInAPixel / pixelSize))));
    JournalEntry entry("Mouse");
    entry.add(JournalValue::word(wordFor(kindWords, event.kind)));
    // Adding 0.0 turns a negative zero, as left by rounding -0.00000001, into a plain 0.
    for (const double coordinate : {event.point.x, event.point.y, event.point.z})
        entry.add(std::round(coordinate * precision) / precision + 0.0);
    entry = withModifiers(std::move(entry), event.flags);
    if (event.kind == Kind::Wheel)
        entry.add("delta", event.wheelDelta);
    return entry;
}

JournalEntry mouseLeaveRecord()
{
    return JournalEntry("Mouse").add(JournalValue::word(leaveWord));
}

JournalEntry characterRecord(unsigned character, unsigned flags)
{
    const char* word = wordFor(characterWords, character);
    const char32_t codePoint = character;
    // A character without a word is written as its own UTF-8 text, which `playCharacter`
    // recognizes by its being a single code point.
    const JournalValue value =
        word ? JournalValue::word(word) : JournalValue(AString(QString::fromUcs4(&codePoint, 1).toStdString()));
    return withModifiers(JournalEntry("Key").add(value), flags);
}

JournalEntry metaKeyRecord(unsigned key, bool down, unsigned flags)
{
    return withModifiers(JournalEntry(down ? "KeyDown" : "KeyUp").add(JournalValue::word(wordFor(metaKeyWords, key))),
                         flags);
}

} // namespace tlv
