/*
 * Closes an owned document through the application once the last reference sharing its ownership
 * record lets go.
 */
#include "ProjectRef.h"

#include "TalvoDB/Document/TalvoApplication.h"

namespace tlv {

void ProjectRef::acceptToOwn(const ProjectRef& other)
{
    // An existing record is shared, since a second one would close the document while the first
    // still held it.
    std::shared_ptr<Ownership> ownership = other.m_ownership;
    if (!ownership && other.get())
        ownership = std::make_shared<Ownership>(other.get());
    m_document = other.m_document;
    m_ownership = std::move(ownership);
}

ProjectRef::Ownership::~Ownership()
{
    if (ADocument* owned = document.get())
        TalvoApplication::get().closeDocument(*owned);
}

} // namespace tlv
