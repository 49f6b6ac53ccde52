#pragma once

#include "Bedrock/Objects/ProxyLink.h"
#include "TalvoDB/Document/ADocument.h"

#include <memory>

namespace tlv {

/// Refers to an open document, and knows when it has been closed.
///
/// A reference may also own its document: when the last reference that shares that ownership is released, the
/// document is closed, unsaved and without a question, whatever it holds.
class ProjectRef {
public:
    ProjectRef() = default;
    explicit ProjectRef(ADocument* document) : m_document(document) {}

    void referTo(ADocument* document) { *this = ProjectRef(document); }
    void referTo(const ProjectRef& other) { *this = other; }

    /// Refers to the document of `other`, and owns it from now on.
    void acceptToOwn(const ProjectRef& other);
    /// Lets go of the document, which closes it when this was its last owner.
    void release() { *this = ProjectRef(); }

    bool isValidProject() const { return get() != nullptr; }
    ADocument* get() const { return m_document.get(); }
    ADocument* operator->() const { return get(); }

private:
    /// Closes the document when it goes.
    struct Ownership {
        explicit Ownership(ADocument* document) : document(document) {}
        ~Ownership();
        ProxyLink<ADocument> document;
    };

    ProxyLink<ADocument> m_document;
    std::shared_ptr<Ownership> m_ownership;
};

} // namespace tlv
