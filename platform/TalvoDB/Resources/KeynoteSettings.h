#pragma once

#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Resources/ExternalResourceHolder.h"
#include "TalvoDB/Resources/ExternalResourceLoading.h"

namespace tlv {

/// The document's keynote table: the resource it comes from, and its rows as they were read last. The rows live in
/// the document, so that keynotes read the same with the table's server gone. One of it a document.
class KeynoteSettings : public Element, public ExternalResourceHolder {
    TLV_RUNTIME_CLASS(KeynoteSettings, Element);

public:
    KeynoteSettings() = default;

    /// Null when the document has none.
    static const KeynoteSettings* find(const ADocument& document);
    /// Making one needs a transaction.
    static KeynoteSettings& getOrCreate(ADocument& document);

    const ExternalResourceReference& getTableReference() const { return m_table; }
    const Arr<KeynoteEntry>& getEntries() const { return m_entries; }

    /// Reads the table through its server. When it loaded, the rows and the loaded version are taken over, which needs
    /// a transaction; otherwise nothing changes. The answer tells what came of it.
    ExternalResourceLoadData loadTable(ExternalResourceLoadOperation operation,
                                       ExternalResourceUtils::LoadWhen when = ExternalResourceUtils::LoadWhen::Always);
    /// Another table: it is read at once, and only a table that loads replaces the one there was.
    ExternalResourceLoadData chooseTable(const ExternalResourceReference& table);

    ExternalResourceReferenceMap getExternalResourceReferences() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    bool takeOver(const ExternalResourceLoadData& loaded);

    ExternalResourceReference m_table;
    Arr<KeynoteEntry> m_entries;
};

} // namespace tlv
