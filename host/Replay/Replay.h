#pragma once

#include "Bedrock/Core/Err.h"

#include <functional>

namespace tlv {

class AString;

/// Lets the program do what it would between two actions of a person: idle work, and painting.
void pauseBetweenActions();

/// Plays a journal up to its end or its first error. The errors are counted in `ManageJournals`. `atStart` runs once
/// the journal is being played, before its first record, as the program's own start-up does.
Err replayJournal(const AString& path, const std::function<void()>& atStart = {});
/// The same for a journal that the user chose: it begins once that command has ended, and an error is shown.
Err replayJournalForUser(const AString& path);

/// The same for the journal that is being played already.
Err playRemainingRecords();

} // namespace tlv
