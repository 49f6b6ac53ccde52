/*
 * Asks which template a new project starts from and whether to create a project or a template, and
 * gives nothing unless the user presses Ok. The dialog works on its own copy of the template list,
 * in which m_chosen is an index. doDataExchange moves that index and the kind between members and
 * controls, in either direction.
 */
#include "NewProjectDialog.h"

#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "StoreDB/DocTemplateSpec.h"
#include "StoreDB/ManageDocTemplates.h"

#include <algorithm>

namespace tlv {
namespace {

class NewProjectDialog final : public ADialog {
public:
    explicit NewProjectDialog(const NewProjectChoice& initial)
        : ADialog(ResourceId("Dialog_Talvo_NewProject")),
          m_templates(ManageDocTemplates::getDefaultTemplates()),
          m_asTemplate(initial.createAsTemplate)
    {
        // Added before choose() runs, so that an initial choice without a path finds this entry
        // instead of inserting a new one.
        m_templates.push_back({AString::loadString(ResourceId("NewProject_NoTemplate")), {}});
        choose(initial.templatePath);
    }

    NewProjectChoice choice() const { return {m_templates.at(m_chosen).path, m_asTemplate}; }

private:
    enum : ControlId { templateList = 100, browseButton, projectButton, templateButton };

    void doDataExchange(DataExchange& exchange) override
    {
        // The list is refilled only on the way to the controls, and before the index is exchanged,
        // as a selection needs its items to be there.
        if (!exchange.isSaving()) {
            control(templateList).clearItems();
            for (const ProjectTemplate& entry : m_templates)
                control(templateList).addItem(entry.name);
        }
        exchange.index(templateList, m_chosen);
        // The radio group works with positions: 0 is the project button, 1 the template button. On
        // the way to the controls, kind is only handed over.
        int kind = m_asTemplate ? 1 : 0;
        exchange.radio({projectButton, templateButton}, kind);
        m_asTemplate = kind == 1;
    }

    bool onControl(ControlId id) override
    {
        if (id != browseButton)
            return false;
        AFileDialog browser(AFileDialog::Mode::Open, DocTemplateSpec(DocumentKind::ProjectTemplate).getFilter(), {},
                            ManageDocTemplates::projectTemplatesDirectory().asAString());
        browser.setTitle(AString::loadString(ResourceId("FileDialog_ChooseTemplate")));
        if (browser.doModal() == ButtonId::Ok) {
            // Takes in the kind the user has picked so far, which updateData(false) would
            // otherwise set back. It has to come before choose(), as it also overwrites m_chosen
            // with the list's old selection.
            updateData(true);
            choose(browser.getPathName());
            updateData(false);
        }
        return true;
    }

    void choose(const FilePath& path)
    {
        // A path already listed is selected, not added twice. A new one goes in front and gets
        // index 0, which moves the others up by one; the index is therefore worked out from the
        // iterator that insert returns.
        auto entry = std::ranges::find(m_templates, path, &ProjectTemplate::path);
        if (entry == m_templates.end())
            entry = m_templates.insert(m_templates.begin(), {path.fileName(), path});
        m_chosen = static_cast<int>(entry - m_templates.begin());
    }

    Arr<ProjectTemplate> m_templates;
    int m_chosen = 0;
    bool m_asTemplate;
};

} // namespace

std::optional<NewProjectChoice> askForNewProject(const NewProjectChoice& initial)
{
    NewProjectDialog dialog(initial);
    // The choice is read from the dialog's members after it has closed, so it must be taken while
    // the dialog object still lives.
    return dialog.doModal() == ButtonId::Ok ? std::optional(dialog.choice()) : std::nullopt;
}

} // namespace tlv
