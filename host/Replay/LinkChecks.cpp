// Checks of a journal that tell what a link has loaded.

#include "JournalCheck.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"

namespace tlv {
namespace {

/// `Check LinkLoaded "annex.tlx" true`: whether the link of that name has its model loaded.
const JournalCheck linkLoadedCheck{"LinkLoaded", [](const CheckQuery& query) {
                                       const auto* link = kindCast<TlxLinkSymbol>(query.findElement(0));
                                       return link && link->getOtherADoc(false);
                                   }};

} // namespace
} // namespace tlv
