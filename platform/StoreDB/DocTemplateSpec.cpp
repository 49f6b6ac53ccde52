/*
 * Maps document kinds to file suffixes and display names through one table, which is read in both
 * directions. Several suffixes may lead to one kind, but a kind leads back only to its first row:
 * a "tgx" path gives `ProjectTemplate`, whose standard suffix is "ttx".
 */
#include "DocTemplateSpec.h"

#include <algorithm>

namespace tlv {
namespace {

struct FileKind {
    DocumentKind kind;
    const char* suffix;
    ResourceId name;
};

/// The first row of a kind has its standard suffix.
constexpr FileKind fileKinds[] = {
    {DocumentKind::Project, "tlx", ResourceId("DocumentKind_Project")},
    {DocumentKind::ProjectTemplate, "ttx", ResourceId("DocumentKind_ProjectTemplate")},
    {DocumentKind::ProjectTemplate, "tgx", ResourceId("DocumentKind_ProjectTemplate")},
    {DocumentKind::Family, "tqf", ResourceId("DocumentKind_Family")},
    {DocumentKind::FamilyTemplate, "tqt", ResourceId("DocumentKind_FamilyTemplate")},
};

const FileKind& fileKindOf(DocumentKind kind)
{
    // The result of the search is not tested, so every `DocumentKind` passed in must have a row in
    // the table.
    return *std::ranges::find(fileKinds, kind, &FileKind::kind);
}

} // namespace

std::optional<DocTemplateSpec> DocTemplateSpec::ofPath(const FilePath& path)
{
    // An extension without a row gives no kind, which callers must handle.
    const auto* row = std::ranges::find_if(fileKinds, [&](const FileKind& k) { return path.hasExtension(k.suffix); });
    return row == std::end(fileKinds) ? std::nullopt : std::optional(DocTemplateSpec(row->kind));
}

AString DocTemplateSpec::getStdSuffix() const
{
    return fileKindOf(m_kind).suffix;
}

AString DocTemplateSpec::getName() const
{
    return AString::loadString(fileKindOf(m_kind).name);
}

AString DocTemplateSpec::getFilter() const
{
    return AString::formatRes(ResourceId("DocumentKind_Filter"), getName(), getStdSuffix());
}

} // namespace tlv
