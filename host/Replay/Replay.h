#pragma once

#include "Bedrock/Core/Err.h"

namespace tlv {

class AString;

/// Lets the program do what it would between two actions of a person: idle work, and painting.
void pauseBetweenActions();

/// Plays a journal up to its end or its first error. The errors are counted in `ManageJournals`.
Err replayJournal(const AString& path);
/// The same for a journal that the user chose: it begins once that command has ended, and an error is shown.
Err replayJournalForUser(const AString& path);

/// The same for the journal that is being played already.
Err playRemainingRecords();

} // namespace tlv
