#pragma once

#include "TalvoDB/Document/ADocument.h"

#include <functional>

namespace tlv {

/// The model layer's side of the application: it owns the open documents.
class TalvoApplication {
public:
    static TalvoApplication& get();

    /// Adds an empty document and raises `DocumentConstructed`.
    ADocument& createDocument(DocumentKind kind = DocumentKind::Project);

    /// The same for a document that `fill` builds before anyone hears of it. When `fill` throws, nobody ever does.
    ADocument& createDocument(DocumentKind kind, const std::function<void(ADocument&)>& fill);

    /// Raises `DocumentDestroyed` and destroys the document, saved or not.
    void closeDocument(ADocument& document);
    void closeAllDocuments();

    /// In the order in which they were opened.
    Arr<ADocument*> documents() const;
    ADocument* findDocument(const ModelPath& path) const;

    /// Whether an event that is being raised to add-ins has one of the bits of `limits` in its code.
    bool isAPITempLimited(unsigned limits) const { return (m_apiTempLimits & limits) != 0; }

private:
    friend class TalvoEventArgs;

    TalvoApplication() = default;

    OwnerArr<ADocument> m_documents;
    unsigned m_apiTempLimits = 0;
};

} // namespace tlv
