// The spell-check command, its editor, and the developers' commands that fill the custom dictionary.

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"
#include "TalvoUI/Spelling/SpellingCorrector.h"

namespace tlv {
namespace {

/// Runs the whole check while it is being loaded, so that the user sees only the spelling dialog and the messages.
class CheckSpellingEditor final : public Editor {
public:
    CheckSpellingEditor(ADocument* document, const DBView* view) : m_document(document), m_view(view)
    {
        // Starting an editor ends the selection tool, which takes the selection with it; the check needs it.
        if (const ModScope* scope = document ? ModScopeUtil::getModScopeOrNull(document) : nullptr)
            m_selection = scope->getPicks();
    }

private:
    ResourceId statusPrompt() const override { return getNoStatusPrompt(); }
    bool restartOnViewSwitch() const override { return false; }

    EditorResult onLoadEditor() override
    {
        if (ModScope* scope = m_document ? ModScopeUtil::getModScopeOrNull(m_document) : nullptr;
            scope && scope->isEmpty() && !m_selection.empty())
            scope->setSelectedPicks(m_selection);
        if (m_document && m_view)
            manageSpellingCorrection().getSpellChecker()->correctDocument(m_document, m_view);
        else
            dbgWarn("Spelling could not be started as Document or DBView was missing.");
        return EditorResult::Cancelled;
    }

    ADocument* m_document;
    const DBView* m_view;
    Arr<Pick> m_selection;
};

class CheckSpellingHandler final : public ACommandHandler {
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_ReturnEditor; }
    Rs request() const override { return R_UndoTransaction; }

    RejectedViewRules getRejectedViewRules(const ACommandContext&) const override
    {
        return manageSpellingCorrection().getSpellChecker()->getHandlerRejectedViewRules();
    }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        if (!context.getADocument() || !context.getDBView())
            return false;
        return manageSpellingCorrection().getSpellChecker()->isEnabledInActiveView(context.getADocument(),
                                                                                   context.getDBView()->getViewType());
    }

    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        return std::make_shared<CheckSpellingEditor>(context.getADocument(), context.getDBView());
    }
};

/// Adds to the custom dictionary what the developer's word list, or the document's notes, hold that is misspelt.
class CustomDictionaryFillHandler final : public ACommandHandler {
    Ns need() const override { return commandId() == Cmd::SpellCheckAllTextNotes ? N_Document : N_Nothing; }
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext& context) const override
    {
        const bool allNotes = commandId() == Cmd::SpellCheckAllTextNotes;
        if (allNotes && !context.getADocument())
            return Err::Failure;
        SpellingCorrector* spelling = manageSpellingCorrection().getSpellChecker();
        if (!spelling) {
            dbgWarn("pSpelling is null.");
            return Err::Failure;
        }
        if (allNotes)
            spelling->addAllTextNoteMisspellingsToCustomDict(context.getADocument());
        else
            spelling->addWordListMisspellingsToCustomDict();
        return Err::Success;
    }
};

const RegisteredHandler<CheckSpellingHandler> checkSpellingCommand{Cmd::CheckSpelling};
const RegisteredHandler<CustomDictionaryFillHandler> customDictionaryCommands{
    {Cmd::SpellCheckWordListFile, Cmd::SpellCheckAllTextNotes}};

} // namespace
} // namespace tlv
