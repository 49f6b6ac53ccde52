#pragma once

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Links/TlxLinkInstance.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoUI/Commands/ACommandContext.h"

namespace tlv {

/// The link type that a command on a link acts on: the context's element, or the type of the instance that it is.
/// A context without one is a broken expectation of the router, and says so.
class TlxLinkContext {
public:
    explicit TlxLinkContext(const ACommandContext& context) : m_document(context.getADocument())
    {
        Element* element = context.getElement();
        if (auto* instance = kindCast<TlxLinkInstance>(element))
            element = m_document ? m_document->getElement(instance->getTypeId()) : nullptr;
        m_link = kindCast<TlxLinkSymbol>(element);
        if (!m_document)
            dbgWarn("Where is the ADocument?");
        else if (!m_link)
            dbgWarn("Where is the TlxLinkSymbol?");
    }

    explicit operator bool() const { return m_document && m_link; }
    const TlxLinkSymbol* operator->() const { return m_link; }
    const TlxLinkSymbol& operator*() const { return *m_link; }
    TlxLinkSymbol* forWrite() const { return m_link; }
    ADocument* document() const { return m_document; }

private:
    ADocument* m_document;
    TlxLinkSymbol* m_link = nullptr;
};

} // namespace tlv
