#pragma once

namespace tlv::ManageLogging {

/// Keeps the last record of the journal, which the next passing record would otherwise replace, so that the journal
/// of a run that stops in the next step shows how far it came.
void flushComments();

} // namespace tlv::ManageLogging
