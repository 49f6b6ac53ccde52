#pragma once

#include <string_view>

namespace tlv {

class AString;
class JournalPlayer;

enum class JournalErrorSeverity {
    Error = 2,  ///< A result differs from the one expected.
    Severe = 3, ///< A step could not be carried out at all.
};

/// What any code may tell the journal, or ask about it.
namespace FYI {

/// Writes a comment into the journal being recorded. Any thread may call this.
void fyiComment(const AString& text);
/// Writes an error into the journal being recorded and counts it. Any error fails a playback.
void reportError(const AString& text, JournalErrorSeverity severity = JournalErrorSeverity::Error);

/// The journal being played, or null.
JournalPlayer* filePlaying();
/// The gate for behaviour that changed with `version`; false outside playback.
bool filePlayingIsOlderThan(std::string_view version);

} // namespace FYI
} // namespace tlv
