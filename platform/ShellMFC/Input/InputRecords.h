#pragma once

#include "Bedrock/Journal/JournalEntry.h"
#include "Bedrock/Resources/CoreId.h"

namespace tlv {

struct MouseEvent;

/// A command as the journal names it: by its symbolic name, or else its number.
JournalValue commandValue(CoreId command);
/// Throws `JournalFormatError` for a name that no command has.
CoreId commandNamedBy(const JournalValue& value);

// The journal's lines for input. The actions that replay them live beside these.
JournalEntry commandRecord(CoreId command);
JournalEntry mouseRecord(const MouseEvent& event, double pixelSize);
JournalEntry mouseLeaveRecord();
JournalEntry characterRecord(unsigned character, unsigned flags);
JournalEntry metaKeyRecord(unsigned key, bool down, unsigned flags);

} // namespace tlv
