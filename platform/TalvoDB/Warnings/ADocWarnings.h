#pragma once

#include "Bedrock/Objects/ProxyLink.h"
#include "WarningList.h"

namespace tlv {

struct ChangedIds;

/// The document's warnings about conditions that last, such as walls that overlap: saved with the model, and dropped
/// as soon as what they say is no longer so. Each is checked again when one of its elements changes, against the
/// neighbours that a spatial index finds. `document.service<ADocWarnings>()`, or `ADocWarnings::of`.
class ADocWarnings final : public WarningList, public ReferenceableClass {
public:
    explicit ADocWarnings(ADocument& document);
    ~ADocWarnings() override;

    static ADocWarnings& of(const ADocument& document);

    /// Saved in the document's own fields. Loading drops warnings about elements that the file lacks, once the
    /// elements are read.
    void visitFields(FieldVisitor& visit);

    /// Checks again what a committed change, an undo or a redo touched.
    void onChanged(const ChangedIds& ids);
    void dropMissingElements();

private:
    struct WallIndex;

    void checkWall(ElementId id);
    WallIndex& index();

    ADocument& m_document;
    Owner<WallIndex> m_index;
};

} // namespace tlv
