/*
 * The profile is asked first for the templates of new documents, and the installed folder stands
 * in when it lists none. The first default template is in turn the fallback for the recent one. A
 * document that came without views is given what a window needs.
 */
#include "ManageDocTemplates.h"

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Options/Options.h"
#include "DocTemplateSpec.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Views/DBView3d.h"
#include "TalvoDB/Views/DBViewPlan.h"

namespace tlv {
namespace {

constexpr const char* templatesSection = "Templates";
constexpr const char* recentTemplateKey = "Recent";

// Keys are numbered from 1 without gaps, the next number being the count so far plus one. The
// first empty key ends the list: with `Template1`, `Template2` and `Template4` set, two paths are
// found.
Arr<FilePath> templatesInProfile()
{
    Arr<FilePath> paths;
    for (;;) {
        const AString path =
            getOptions()->getProfileString(templatesSection, AString::format("Template%d", paths.size() + 1));
        if (path.empty())
            return paths;
        paths.emplace_back(path);
    }
}

} // namespace

FilePath ManageDocTemplates::projectTemplatesDirectory()
{
    return AutoName::installedDirectory() / "templates";
}

FilePath ManageDocTemplates::templatesDirectory(TemplateShelf shelf)
{
    // The order must follow `TemplateShelf`, whose value is the index: `TitleBlocks` is 1 and
    // gives "Title Blocks". A new shelf needs its folder at the same place.
    static constexpr const char* folders[] = {"Families", "Title Blocks", "Annotations", "Conceptual Mass"};
    return projectTemplatesDirectory() / folders[static_cast<int>(shelf)];
}

Arr<ProjectTemplate> ManageDocTemplates::getDefaultTemplates()
{
    Arr<FilePath> paths = templatesInProfile();
    if (paths.empty()) {
        const AString pattern = "*." + DocTemplateSpec(DocumentKind::ProjectTemplate).getStdSuffix();
        paths = FileUtil::listFiles(projectTemplatesDirectory(), pattern);
    }
    Arr<ProjectTemplate> templates;
    // The name shown is the file name without folder and extension, so templates from different
    // folders can share one.
    for (const FilePath& path : paths)
        templates.push_back({path.stem(), path});
    return templates;
}

FilePath ManageDocTemplates::getFirstDefaultTemplate()
{
    const Arr<ProjectTemplate> templates = getDefaultTemplates();
    return templates.empty() ? FilePath() : templates.front().path;
}

FilePath ManageDocTemplates::getRecentTemplateFileName()
{
    // The first default template is worked out on each call, even when the profile has a recent
    // one, because it is passed along as the default.
    return getOptions()->getProfileString(templatesSection, recentTemplateKey, getFirstDefaultTemplate().asAString());
}

void ManageDocTemplates::setRecentTemplateFileName(const FilePath& path)
{
    getOptionsForWrite()->writeProfileString(templatesSection, recentTemplateKey, path.asAString());
}

void ManageDocTemplates::ensureView(ADocument& document)
{
    // One view of whatever kind is enough to leave the document untouched.
    if (document.findFirst<DBView>())
        return;
    // An existing level is reused; a new one is added only when there is none, since the plan
    // needs a level to refer to.
    const Level* level = document.findFirst<Level>();
    if (!level)
        level = &document.add<Level>(AString::loadString(ResourceId("Store_FirstLevel")));
    document.setActiveViewId(document.add<DBViewPlan>(level->getName(), level->getId()).getId());
    DBView3d::getOrCreateDefault(document);
}

} // namespace tlv
