#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Files/FilePath.h"

namespace tlv {

class ADocument;

struct ProjectTemplate {
    AString name;
    FilePath path;
};

/// The shelves on which the family templates are kept.
enum class TemplateShelf { Families, TitleBlocks, Annotations, ConceptualMass };

/// What new documents start from.
namespace ManageDocTemplates {

FilePath projectTemplatesDirectory();
FilePath templatesDirectory(TemplateShelf shelf);

/// The profile's list (section "Templates", keys "Template1" and up); without one, those that come with the program.
Arr<ProjectTemplate> getDefaultTemplates();

/// Empty when there is none.
FilePath getFirstDefaultTemplate();

/// The template of the last new project; before the first, the first default template.
FilePath getRecentTemplateFileName();
void setRecentTemplateFileName(const FilePath& path);

/// Gives a document without any view, which no window could show, a level with its plan and a 3D view.
void ensureView(ADocument& document);

} // namespace ManageDocTemplates
} // namespace tlv
