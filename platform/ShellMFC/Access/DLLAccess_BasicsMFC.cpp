/*
 * Keeps the instance in a file-level pointer, which the constructor sets and the destructor
 * clears.
 */
#include "DLLAccess_BasicsMFC.h"

namespace tlv {
namespace {

DLLAccess_BasicsMFC* theBasicsMFC = nullptr;

} // namespace

DLLAccess_BasicsMFC::DLLAccess_BasicsMFC()
{
    theBasicsMFC = this;
}

DLLAccess_BasicsMFC::~DLLAccess_BasicsMFC()
{
    // A newer instance that took over stays registered.
    if (theBasicsMFC == this)
        theBasicsMFC = nullptr;
}

DLLAccess_BasicsMFC* DLLAccess_BasicsMFC::getInstance()
{
    return theBasicsMFC;
}

} // namespace tlv
