#pragma once

#include "Bedrock/Files/FilePath.h"
#include "TalvoDB/Document/ADocument.h"

#include <optional>

namespace tlv {

/// A kind of document as files and dialogs know it.
class DocTemplateSpec {
public:
    explicit DocTemplateSpec(DocumentKind kind) : m_kind(kind) {}

    /// The kind that the extension of `path` stands for.
    static std::optional<DocTemplateSpec> ofPath(const FilePath& path);

    DocumentKind kind() const { return m_kind; }
    bool isFamily() const { return m_kind == DocumentKind::Family || m_kind == DocumentKind::FamilyTemplate; }

    /// Without its dot.
    AString getStdSuffix() const;

    /// "Project", "Family Template".
    AString getName() const;

    /// For a file dialog that shows the files of this kind.
    AString getFilter() const;

    bool operator==(const DocTemplateSpec&) const = default;

private:
    DocumentKind m_kind;
};

} // namespace tlv
