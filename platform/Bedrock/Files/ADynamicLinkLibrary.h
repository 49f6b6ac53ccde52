#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/Expected.h"
#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Files/FilePath.h"

namespace tlv {

/// A shared library loaded into the process, and unloaded with the object.
///
/// Code in the library runs as soon as it loads: its static initializers. Load only what the user has agreed to.
class ADynamicLinkLibrary : NonCopyable {
public:
    /// The error is the loader's own account of why the library did not load.
    static Expected<Owner<ADynamicLinkLibrary>, AString> load(const FilePath& path);
    ~ADynamicLinkLibrary();

    const FilePath& path() const { return m_path; }

    /// The address of an exported symbol, or null.
    void* symbol(const char* name) const;

    /// The symbol as a pointer to a function of this type, or null.
    template <class Function>
    Function* function(const char* name) const
    {
        return reinterpret_cast<Function*>(symbol(name));
    }

private:
    ADynamicLinkLibrary(FilePath path, void* handle) : m_path(std::move(path)), m_handle(handle) {}

    FilePath m_path;
    void* m_handle;
};

} // namespace tlv
