/*
 * Holds one set of load and store options for the whole process, which the returned ScopedValue
 * replaces for as long as it lives.
 */
#include "DocumentLoadStoreOptions.h"

namespace tlv {
namespace {

DocumentLoadStoreOptions currentLoadStoreOptions;

} // namespace

const DocumentLoadStoreOptions& getLoadStoreOptions_()
{
    return currentLoadStoreOptions;
}

ScopedValue<DocumentLoadStoreOptions> temporarilySetLoadStoreOptions_(const DocumentLoadStoreOptions& options)
{
    return {currentLoadStoreOptions, options};
}

} // namespace tlv
