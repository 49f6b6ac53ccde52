/*
 * Holds the one set of command line settings, created on first use.
 */
#include "ManageCommandLine.h"

namespace tlv {

ManageCommandLine& ManageCommandLine::instance()
{
    static ManageCommandLine commandLine;
    return commandLine;
}

} // namespace tlv
