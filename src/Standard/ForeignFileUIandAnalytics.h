#pragma once

namespace tlv {

class AString;

namespace ForeignFileUIandAnalytics {

struct Answer {
    bool accepted = false;
    bool suppress = false; ///< Not to be asked about this file again; only ever with `accepted`.
};

/// Asks whether to open a file that another program saved, and notes the answer in the journal.
Answer okToOpenForeignFile(const AString& fileName);

} // namespace ForeignFileUIandAnalytics
} // namespace tlv
