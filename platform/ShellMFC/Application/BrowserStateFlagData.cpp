/*
 * Defines the journal class under which the flag is recorded as "WasShown".
 */
#include "BrowserStateFlagData.h"

namespace tlv {

const JournalDataClass BrowserStateFlagData::s_class{journalFactory<BrowserStateFlagData>, "WasShown", "1.0",
                                                     JournalRole::Data};

} // namespace tlv
