#pragma once

#include "TalvoDB/Document/ADocument.h"

namespace tlv {

/// Points to an element for as long as it is in its document, and the document is open.
template <class Class>
class WeakPointer {
public:
    WeakPointer(Class* element = nullptr)
        : m_document(element ? element->getDocument() : nullptr), m_id(element ? element->getId() : ElementId())
    {
    }

    Class* get() const { return m_document ? m_document->template getElement<Class>(m_id) : nullptr; }

private:
    ProxyLink<ADocument> m_document;
    ElementId m_id;
};

} // namespace tlv
