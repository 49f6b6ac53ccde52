#pragma once

namespace tlv {

class ADocument;
class GPicker;

/// Picks among the elements of a document. It reports only elements that exist and that the picker's filter allows.
class DBPicker {
public:
    explicit DBPicker(const ADocument* document) : m_document(document) {}

    /// Fills `picker` from its view, which must show this document.
    void traverse(GPicker& picker) const;

private:
    const ADocument* m_document;
};

} // namespace tlv
