/*
 * Registers the commands that save, save under another name, save as a template and close. They
 * share one handler class, and each registration gives it a function that takes the document and
 * returns whether it succeeded.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Documents/DesktopPromptFileName.h"
#include "TalvoUI/Commands/ACommandHandler.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

/// A command on the active document as a whole. Its action tells the user what goes wrong.
class DocumentFileHandler final : public ACommandHandler {
public:
    using Action = bool (*)(ADocument&);

    explicit DocumentFileHandler(Action action) : m_action(action) {}

    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // All four commands, closing included, are disabled while the document is in failure mode.
        return !context.getADocument()->isInFailureMode();
    }

    Err execute(const ACommandContext& context) const override
    {
        // A false from the action becomes `Err::Failure` with no message here.
        return m_action(*context.getADocument()) ? Err::Success : Err::Failure;
    }

private:
    Action m_action;
};

// An `Action` takes only the document, so this supplies the kind that `saveAs` also needs; here
// the document keeps its own.
bool saveUnderAnotherName(ADocument& document)
{
    return DesktopPromptFileName::saveAs(document, document.getKind());
}

bool saveAsTemplate(ADocument& document)
{
    // A family becomes a family template, any other document a project template.
    const DocumentKind kind = document.isFamilyOwned() ? DocumentKind::FamilyTemplate : DocumentKind::ProjectTemplate;
    return DesktopPromptFileName::saveAs(document, kind);
}

const RegisteredHandler<DocumentFileHandler> saveCommand{Cmd::Save, &DesktopPromptFileName::save};
const RegisteredHandler<DocumentFileHandler> saveAsCommand{Cmd::SaveAs, &saveUnderAnotherName};
const RegisteredHandler<DocumentFileHandler> saveAsTemplateCommand{Cmd::SaveAsTemplate, &saveAsTemplate};
const RegisteredHandler<DocumentFileHandler> closeCommand{Cmd::FileClose, &DesktopPromptFileName::close};

} // namespace
} // namespace tlv
