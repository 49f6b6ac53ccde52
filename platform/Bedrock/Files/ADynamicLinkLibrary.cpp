#include "ADynamicLinkLibrary.h"

#include <dlfcn.h>

namespace tlv {

Expected<Owner<ADynamicLinkLibrary>, AString> ADynamicLinkLibrary::load(const FilePath& path)
{
    // Symbols stay local to the library, so that two add-ins may use the same names.
    void* handle = dlopen(path.native().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        return Unexpected(AString(reason ? reason : "The library could not be loaded."));
    }
    return Owner<ADynamicLinkLibrary>(new ADynamicLinkLibrary(path, handle));
}

ADynamicLinkLibrary::~ADynamicLinkLibrary()
{
    dlclose(m_handle);
}

void* ADynamicLinkLibrary::symbol(const char* name) const
{
    return dlsym(m_handle, name);
}

} // namespace tlv
