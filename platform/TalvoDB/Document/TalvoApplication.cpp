/*
 * Keeps the open documents in one list and announces their coming and going. A new document is
 * filled and regenerated before it is listed, and a closing one is announced before it leaves the
 * list.
 */
#include "TalvoApplication.h"

#include "DocumentEvents.h"
#include "DocumentScopes.h"
#include "TalvoDB/Categories/GraphicsStyle.h"

#include <algorithm>

namespace tlv {

TalvoApplication& TalvoApplication::get()
{
    static TalvoApplication application;
    return application;
}

ADocument& TalvoApplication::createDocument(DocumentKind kind)
{
    return createDocument(kind, [](ADocument&) {});
}

ADocument& TalvoApplication::createDocument(DocumentKind kind, const std::function<void(ADocument&)>& fill)
{
    Owner<ADocument> owned(new ADocument(kind));
    ADocument& document = *owned;
    {
        const UnrecordedChangeScope building(document);
        fill(document);
        ObjectStyles::ensure(document);
        document.regenerate(RegenerateOptions("TalvoApplication::createDocument"));
    }
    // Listed before the event, so that observers already find the document through `documents`.
    m_documents.push_back(std::move(owned));
    DocumentConstructed(&document).raise();
    return document;
}

void TalvoApplication::closeDocument(ADocument& document)
{
    DocumentDestroyed(&document).raise();
    // Searched after the event, since an observer that opens or closes documents could invalidate
    // an earlier iterator.
    const auto entry = std::ranges::find(m_documents, &document, &Owner<ADocument>::get);
    if (entry == m_documents.end())
        return;
    // Held here past the erase, the document is destroyed on return, when the list no longer names
    // it.
    const Owner<ADocument> closing = std::move(*entry);
    m_documents.erase(entry);
}

void TalvoApplication::closeAllDocuments()
{
    while (!m_documents.empty())
        closeDocument(*m_documents.back());
}

Arr<ADocument*> TalvoApplication::documents() const
{
    Arr<ADocument*> documents;
    for (const Owner<ADocument>& document : m_documents)
        documents.push_back(document.get());
    return documents;
}

ADocument* TalvoApplication::findDocument(const ModelPath& path) const
{
    // An empty path finds nothing, even where a document's save path is empty too.
    const auto entry = std::ranges::find(m_documents, path, &ADocument::getSavePath);
    return path.isEmpty() || entry == m_documents.end() ? nullptr : entry->get();
}

} // namespace tlv
