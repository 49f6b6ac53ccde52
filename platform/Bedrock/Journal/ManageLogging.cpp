/*
 * Passes the call to the journal manager, which keeps its provisional record.
 */
#include "ManageLogging.h"

#include "ManageJournals.h"

namespace tlv {

void ManageLogging::flushComments()
{
    ManageJournals::instance().keepProvisionalRecord();
}

} // namespace tlv
