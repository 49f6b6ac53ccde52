#pragma once

#include "Bedrock/Objects/ProxyLink.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {

/// Refers to an open document, and knows when it has been closed.
class ProjectRef {
public:
    ProjectRef() = default;
    explicit ProjectRef(ADocument* document) : m_document(document) {}

    void referTo(ADocument* document) { *this = ProjectRef(document); }
    void referTo(const ProjectRef& other) { *this = other; }

    bool isValidProject() const { return get() != nullptr; }
    ADocument* get() const { return m_document.get(); }
    ADocument* operator->() const { return get(); }

private:
    ProxyLink<ADocument> m_document;
};

} // namespace tlv
