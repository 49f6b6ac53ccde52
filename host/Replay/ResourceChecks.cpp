// Checks of a journal that tell what the document has read of its resources.

#include "JournalCheck.h"
#include "TalvoDB/Resources/KeynoteSettings.h"

namespace tlv {
namespace {

/// `Check KeynoteTable "office.txt 6"`: the keynote table's path and the number of rows read from it.
const JournalCheck keynoteTableCheck{"KeynoteTable", [](const CheckQuery& query) {
                                         const KeynoteSettings* settings = KeynoteSettings::find(query.document());
                                         if (!settings)
                                             return AString("none");
                                         return AString::format("%s %d", settings->getTableReference().getPathForUser(),
                                                                int(settings->getEntries().size()));
                                     }};

} // namespace
} // namespace tlv
