/*
 * Creates projects and families from templates. The project commands differ in where the template
 * path comes from: the first default template, the default template that matches the command's
 * position, a dialog, or the recent template kept in the journal. They meet in newProject, which
 * picks the document kind and calls ManageDocOpen::newDocument. Families take their own way:
 * FamilyNewHandler asks for a template file on a shelf and calls newDocument itself. A cancelled
 * dialog ends in Success with no document made.
 */
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalData.h"
#include "Bedrock/Resources/CommandIds.h"
#include "FileHandler.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Documents/NewProjectDialog.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/ManageDocTemplates.h"
#include "TalvoDB/Document/BatchSupport.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

#include <algorithm>

namespace tlv {
namespace {

// Returns Success whatever newDocument does, in line with the rule of FileHandler, so callers can
// return its result directly.
Err newProject(const FilePath& templatePath, bool asTemplate = false)
{
    // Noted before the document is made, so the journal names the template even if the creation
    // goes wrong.
    FYI::fyiComment(AString::format("Create project with template %s", templatePath.asAString()));
    const DocumentKind kind = asTemplate ? DocumentKind::ProjectTemplate : DocumentKind::Project;
    ManageDocOpen::newDocument(DocTemplateSpec(kind), templatePath);
    return Err::Success;
}

class FileNewHandler final : public FileHandler {
public:
    Err execute(const ACommandContext&) const override
    {
        return newProject(ManageDocTemplates::getFirstDefaultTemplate());
    }
};

class FileNewFromDefaultHandler final : public FileHandler {
public:
    // Enabled only while there is a default template at this command's position.
    Expected<bool> isEnabled(const ACommandContext&) const override { return templatePath().has_value(); }

    Err execute(const ACommandContext&) const override
    {
        // The list is fetched again here, since it may differ from the one isEnabled saw. A
        // template that is gone makes the command do nothing.
        const std::optional<FilePath> path = templatePath();
        return path ? newProject(*path) : Err::Success;
    }

private:
    std::optional<FilePath> templatePath() const
    {
        // The command's place in Cmd::NewFromTemplate is also its place in the template list. The
        // third id gives index 2, which needs at least three templates: with two, 2 < 2 is false
        // and the result is empty. The handler is registered with this same array, so the search
        // finds its id.
        const auto index = std::ranges::find(Cmd::NewFromTemplate, commandId()) - Cmd::NewFromTemplate;
        const Arr<ProjectTemplate> templates = ManageDocTemplates::getDefaultTemplates();
        return index < std::ssize(templates) ? std::optional(templates[index].path) : std::nullopt;
    }
};

class FileNewChooseTemplateHandler final : public FileHandler {
public:
    Err execute(const ACommandContext&) const override
    {
        // The dialog is offered the first default template. Its answer holds both the path and
        // whether the new document is itself to be a project template; no answer means no
        // document.
        const auto choice = askForNewProject({ManageDocTemplates::getFirstDefaultTemplate()});
        return choice ? newProject(choice->templatePath, choice->createAsTemplate) : Err::Success;
    }
};

// A journal class of its own sets this file name apart from the other file names in a journal.
class RecentTemplateNameData final : public JournalDataFileName {
public:
    using JournalDataFileName::JournalDataFileName;

    static const JournalDataClass s_class;
    const JournalDataClass& getJournalDataClass() const override { return s_class; }
};

const JournalDataClass RecentTemplateNameData::s_class{journalFactory<RecentTemplateNameData>, "RecentTemplateFileName",
                                                       "1.786", JournalRole::Data};

class FileNewByTemplateHandler final : public FileHandler {
public:
    Err execute(const ACommandContext&) const override
    {
        // Starts from the recent template of this session. In a replay lookAhead can put the
        // journal's name in its place, so value must be read after that call and not before.
        RecentTemplateNameData recent(ManageDocTemplates::getRecentTemplateFileName().asAString());
        recent.lookAhead();
        return newProject(recent.value());
    }
};

/// Creates a family from a template that the user picks off a shelf.
class FamilyNewHandler final : public FileHandler {
public:
    // Without a suggested name the id stays invalid, and the dialog starts at the shelf's
    // directory with no file proposed.
    explicit FamilyNewHandler(TemplateShelf shelf, ResourceId suggestedName = {})
        : m_shelf(shelf), m_suggestedName(suggestedName)
    {
    }

    Err execute(const ACommandContext&) const override
    {
        // The test is for a cancelled choice, not for an empty path. An empty FilePath is still a
        // value, and goes on to newDocument as a family without a template.
        if (const std::optional<FilePath> path = chooseTemplate())
            ManageDocOpen::newDocument(DocTemplateSpec(DocumentKind::Family), *path);
        return Err::Success;
    }

private:
    /// An empty path for no template; nothing when the user cancels.
    std::optional<FilePath> chooseTemplate() const
    {
        // The question is asked only in this debug mode, since the test of the mode comes first.
        // Any answer but Yes skips the file dialog.
        if (DebugModes::TemplateCreation.isSet() &&
            stdMessageBox(ResourceId("String_Talvo_QueryUseTemplates"), MessageStyle::YesNo) != ButtonId::Yes)
            return FilePath();

        const DocTemplateSpec spec(DocumentKind::FamilyTemplate);
        FilePath start = ManageDocTemplates::templatesDirectory(m_shelf);
        // Turns the directory into the path of a proposed file: the name comes from the resources,
        // and the suffix from the family template kind.
        if (m_suggestedName.isValid())
            start = start / (AString::loadString(m_suggestedName) + "." + spec.getStdSuffix());
        AFileDialog dialog(AFileDialog::Mode::Open, spec.getFilter(), spec.getStdSuffix(), start.asAString());
        dialog.setTitle(AString::loadString(ResourceId("FileDialog_ChooseTemplate")));
        return dialog.doModal() == ButtonId::Ok ? std::optional<FilePath>(dialog.getPathName()) : std::nullopt;
    }

    TemplateShelf m_shelf;
    ResourceId m_suggestedName;
};

const RegisteredHandler<FileNewHandler> newFromFirstTemplate{Cmd::FileNew};
// Registered for the whole array of ids; templatePath tells them apart by commandId.
const RegisteredHandler<FileNewFromDefaultHandler> newFromDefaultTemplate{Cmd::NewFromTemplate};
const RegisteredHandler<FileNewChooseTemplateHandler> newFromChosenTemplate{Cmd::NewProject};
const RegisteredHandler<FileNewByTemplateHandler> newFromRecentTemplate{Cmd::NewFromRecentTemplate};

using NewFamilyCommand = RegisteredHandler<FamilyNewHandler>;

// Detail components and profiles share the shelf of the plain families, and differ from them only
// by the file name proposed in the dialog.
const NewFamilyCommand newFamilyCommands[] = {
    NewFamilyCommand(Cmd::NewFamily, TemplateShelf::Families),
    NewFamilyCommand(Cmd::NewDetailComponent, TemplateShelf::Families, ResourceId("String_Talvo_DetailCompTemplBody")),
    NewFamilyCommand(Cmd::NewProfile, TemplateShelf::Families, ResourceId("String_Talvo_ProfileFamilyTemplBody")),
    NewFamilyCommand(Cmd::NewTitleBlock, TemplateShelf::TitleBlocks),
    NewFamilyCommand(Cmd::NewAnnotationSymbol, TemplateShelf::Annotations),
    NewFamilyCommand(Cmd::NewConceptualMass, TemplateShelf::ConceptualMass),
};

} // namespace
} // namespace tlv
