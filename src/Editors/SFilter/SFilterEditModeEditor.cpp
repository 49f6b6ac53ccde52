/*
 * Wraps one run of an add or remove tool in a transaction group. Loading starts the group and
 * links the tool as a child; when the child ends, the group is assimilated and a posted command
 * asks for the next run or for the end of the mode. An abort rolls the group back instead. The
 * inverted display is turned on for adding, and both ways out turn it off.
 */
#include "SFilterEditModeEditor.h"

#include "Bedrock/Resources/CommandIds.h"
#include "SFilterPickEditors.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Filters/SFilterEditModeMgr.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

/// Runs one add or remove tool as its child, inside a transaction group.
class SFilterEditModeEditor final : public Editor {
public:
    SFilterEditModeEditor(ADocument* document, CoreId command) : m_document(document), m_command(command) {}

    ResourceId statusPrompt() const override { return getNoStatusPrompt(); }
    bool restartOnViewSwitch() const override { return false; }

    EditorResult onLoadEditor() override
    {
        const SFilterEditModeMgr* manager = sFilterEditModeMgr(m_document);
        // This exit comes before the selection is cleared and the group is started, so it leaves
        // nothing to undo.
        if (!manager)
            return EditorResult::NoChange;
        ModScopeUtil::getModScope(m_document)->clearSelected();

        std::shared_ptr<SFilterPickEditor> tool;
        if (adds())
            tool = std::make_shared<AddToSFilterEditor>(m_document, manager->getEditedElemId());
        else
            tool = std::make_shared<RemoveFromSFilterEditor>(m_document, manager->getEditedElemId());
        // The callback holds a bare `this`, so it must not be called once this editor is gone.
        tool->setOnFinishMode([this] { m_finishesMode = true; });
        m_group.start(TransactionIdentity(), m_document);
        showInverted(adds());
        std::shared_ptr<Editor> child = std::move(tool);
        linkSubEditor(&child);
        return EditorResult::Continue;
    }

    EditorResult onChildFinished(EditorResult result) override
    {
        showInverted(false);
        m_group.assimilate();
        // `NoChange` posts nothing, which breaks the cycle of runs.
        if (result != EditorResult::NoChange)
            postCommand(m_finishesMode ? Cmd::FinishSFilterEditMode : m_command);
        return result;
    }

    void onAbortEditor() override
    {
        showInverted(false);
        m_group.rollBack();
    }

private:
    bool adds() const { return m_command == Cmd::AddToSFilter; }

    void showInverted(bool inverted) const
    {
        SFilterEditModeMgr* manager = sFilterEditModeMgr(m_document);
        // Without a manager, or with the state already as wanted, the views are asked only for
        // what changed; a flip asks for everything.
        const bool changes = manager && manager->inverted() != inverted;
        if (changes)
            manager->inverted(inverted);
        m_document->updateAllViews(changes ? ViewUpdate::Everything : ViewUpdate::Changed);
    }

    ADocument* m_document;
    CoreId m_command;
    TransactionGroup m_group;
    bool m_finishesMode = false;
};

} // namespace

std::shared_ptr<Editor> makeSFilterAddEditor(ADocument* document)
{
    return std::make_shared<SFilterEditModeEditor>(document, Cmd::AddToSFilter);
}

std::shared_ptr<Editor> makeSFilterRemoveEditor(ADocument* document)
{
    return std::make_shared<SFilterEditModeEditor>(document, Cmd::RemoveFromSFilter);
}

} // namespace tlv
