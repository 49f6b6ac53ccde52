// Shows the geometries that the model layer recorded while it computed, one keeper element each.

#include "Bedrock/Resources/CommandIds.h"
#include "DbgDrawTempGeomDlg.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/DebugUI/DebugEditorHandler.h"
#include "TalvoUI/Editors/Pick/PickEditor.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

// Creating keepers and the final clean-up run under this one identity and the same title.
const AString createTempGeomTransaction = registerTransaction("CreateTempGeom_1");
constexpr char showDebugGeometry[] = "Show Debug Geometry";

constexpr int keeperCreated = 0;
constexpr int noKeeper = 1;

bool isShowCommand(CoreId command)
{
    return command == Cmd::TempGeomShow || command == Cmd::TempGeomShowNext || command == Cmd::TempGeomShowPrevious;
}

/// Each Show puts the chosen geometry into the document as a keeper element, one undo step each. Unless the bar keeps
/// them, the keepers shown before go in the same step. Leaving the editor removes all keepers but the last.
class DebugDrawTempGeomEditor final : public PickEditor {
public:
    explicit DebugDrawTempGeomEditor(ADocument* document)
    {
        setSelectionPtr(ModScopeUtil::getModScope(document), SelectionMode::ByModifierKeys);
    }

    // The current keeper is not in m_previousKeepers, which is why it survives. With nothing to
    // remove, the early return avoids an empty transaction.
    ~DebugDrawTempGeomEditor() override
    {
        ADocument* document = getADocument();
        if (!document || m_previousKeepers.empty())
            return;
        Transaction transaction(TransactionIdentity(createTempGeomTransaction), document, showDebugGeometry);
        deleteKeeperElems();
        // Regenerated before the commit, so that what follows from the deletion belongs to the
        // same undo step.
        document->regenerate(RegenerateOptions("DebugDrawTempGeomEditor::~DebugDrawTempGeomEditor"));
        transaction.commit();
    }

    ResourceId statusPrompt() const override { return {}; }
    bool restartOnViewSwitch() const override { return false; }
    // Replaces the pick editor's handling, so that releasing the button does not end this editor.
    EditorResult onLButtonUp(MouseEvent*) override { return EditorResult::Continue; }

    EditorResult onLoadEditor() override
    {
        m_bar = std::make_unique<DbgDrawTempGeomDlg>();
        if (!m_bar->createBar())
            return EditorResult::NoChange;
        m_bar->clearLists();
        // The recorded geometries are read on load only; those recorded afterwards do not reach
        // the lists.
        m_bar->addTempGeoms(getAllTempGeomsInfo());
        m_bar->updateData(false);
        return EditorResult::Continue;
    }

    bool onUpdateCommand(CoreId command, ActionUI* ui) override
    {
        if (!isShowCommand(command))
            return false;
        ui->enable();
        return true;
    }

    bool onCommand(CoreId command, EditorResult*) override
    {
        if (!isShowCommand(command))
            return false;
        if (command == Cmd::TempGeomShow) {
            createCurTempGeomKeeperElem(nullptr);
            return true;
        }
        TempGeomInfo info;
        const Err found = command == Cmd::TempGeomShowNext ? getNextTempGeomInfo(&info) : getPreTempGeomInfo(&info);
        // When there is no geometry to step to, the bar and the document stay as they are, and the
        // command still counts as handled.
        if (succeeded(found)) {
            // The bar follows the step, but the keeper is made from info itself and not from what
            // the bar then shows.
            m_bar->selectGeometry(info.group, info.name);
            createCurTempGeomKeeperElem(&info);
        }
        return true;
    }

private:
    /// Leaves the document as it was when there is no such entry, or it has no geometry.
    int createCurTempGeomKeeperElem(const TempGeomInfo* given)
    {
        TempGeomInfo chosen;
        // Null means the bar's choice. `given` is then pointed at the local `chosen`, which lives
        // until the function returns.
        if (!given) {
            AString group, name;
            m_bar->getSelection(&group, &name);
            if (failed(getTempGeomInfo(group, name, &chosen)))
                return noKeeper;
            given = &chosen;
        }
        // Checked before the transaction is opened, so that a missing geometry leaves no undo
        // step.
        if (!given->geometry)
            return noKeeper;

        ADocument& document = *getADocument();
        Transaction transaction(TransactionIdentity(createTempGeomTransaction), &document, showDebugGeometry);
        // The current keeper joins the earlier ones first, so that one deletion covers them all.
        // After showing A, B and C with keeping on, the list holds A and B, and C is current;
        // showing D with keeping off adds C and deletes all three.
        if (m_currentKeeper.isValid())
            m_previousKeepers.push_back(m_currentKeeper);
        if (!m_bar->keepPreviousGeometries())
            deleteKeeperElems();
        m_currentKeeper = GRepKeeperElem::createGRepKeeperElem(document, *given->geometry);
        document.regenerate(RegenerateOptions("DebugDrawTempGeomEditor::createCurTempGeomKeeperElem"));
        transaction.commit();
        return keeperCreated;
    }

    void deleteKeeperElems()
    {
        if (m_previousKeepers.empty())
            return;
        getADocument()->deleteElementsAndChildren(m_previousKeepers);
        // The ids are forgotten once deleted; otherwise the next Show or the destructor would try
        // to delete them again.
        m_previousKeepers.clear();
    }

    Owner<DbgDrawTempGeomDlg> m_bar;
    ElementId m_currentKeeper;
    // Between commands this never contains m_currentKeeper.
    Arr<ElementId> m_previousKeepers;
};

// Constructing this at start-up is what binds the command to the editor; nothing else here refers
// to it.
const RegisteredHandler<DebugEditorHandler<DebugDrawTempGeomEditor>> drawTempGeometry{Cmd::DebugDrawTempGeometry};

} // namespace
} // namespace tlv
