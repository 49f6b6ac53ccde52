// The developers' one-shot repairs and checks of the open model, and their aids for tests.

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Files/ADynamicLinkLibrary.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalData.h"
#include "Bedrock/Journal/JournalEntry.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Analysis/AnalyticalModel.h"
#include "TalvoDB/Analysis/Light.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Debug/ElementDump.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementState.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Groups/ElementGroup.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/DBView3d.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/ViewUI/ViewChanges.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <algorithm>
#include <chrono>

namespace tlv {
namespace {

/// The name of the plug-in of developers' commands, looked for only among the program's own libraries.
constexpr char debugPluginFile[] = "libTlxDbg.so";
/// What the plug-in exports: it runs its command on the document and view.
constexpr char debugPluginEntry[] = "tlxDbgCommand";
using DebugPluginCommand = void(ADocument*, DBView*);

/// The view types that are never deleted: those of no type, and of the two kinds that this model does not make.
bool isUndeletableViewType(ViewType type)
{
    constexpr int undeletable[] = {0, 7, 12};
    return std::ranges::find(undeletable, static_cast<int>(type)) != std::end(undeletable);
}

class ModelFixCommand : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }
};

class GeomTableCheckHandler final : public ModelFixCommand {
public:
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    Err execute(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        ADumpContext& output = dbgOut();
        int unsound = 0;
        for (const ElementId id : document.elements().all()) {
            if (!runElementConsistencyChecks(output, *document.getElement(id)))
                ++unsound;
        }
        output.Flush();
        FYI::fyiComment(AString::format("Geometry table check: %d of %d elements are unsound", unsound,
                                        static_cast<int>(document.elements().size())));
        return Err::Success;
    }
};

class RemoveInvalidWallControlJoinsHandler final : public ModelFixCommand {
public:
    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        int removed = 0;
        for (const ElementId id : document.idsOf<Wall>())
            removed += document.getElement<Wall>(id)->removeInvalidJoins();
        FYI::fyiComment(AString::format("Invalid wall joins removed: %d", removed));
        return Err::Success;
    }
};

/// Views, types and levels of one class share no name: the second and later get a number.
class UniqifyElementNamesHandler final : public ModelFixCommand {
public:
    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        Set<std::pair<std::string, AString>> taken;
        Arr<Element*> renamed;
        for (const ElementId id : document.elements().all()) {
            Element* element = document.getElement(id);
            if (!isKind<DBView>(element) && !isKind<ElementType>(element) && !isKind<Level>(element))
                continue;
            if (element->getName().empty())
                continue;
            if (!taken.insert({element->getClassName(), element->getName()}).second)
                renamed.push_back(element);
        }
        for (Element* element : renamed) {
            for (int number = 2;; ++number) {
                const AString candidate = AString::format("%s %d", element->getName(), number);
                if (taken.insert({element->getClassName(), candidate}).second) {
                    element->setName(candidate);
                    break;
                }
            }
        }
        FYI::fyiComment(AString::format("Element names made unique: %d renamed", static_cast<int>(renamed.size())));
        return Err::Success;
    }
};

/// The light goes in with its own transaction, and is kept whatever the regeneration says of the rest.
class AddLightHandler final : public ModelFixCommand {
public:
    Rs request() const override { return R_Nothing; }
    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        Transaction transaction(TransactionIdentity(), &document, commandId());
        makeNewLightElement(document, XYZ(0, 0, 10));
        if (document.regenerate(RegenerateOptions("AddLightHandler::execute")) != Err::Success) {
            transaction.rollBack();
            return Err::Failure;
        }
        transaction.commit();
        document.updateAllViews();
        return Err::Success;
    }
};

class DebugDeleteAllViewsHandler final : public ModelFixCommand {
public:
    Rs request() const override { return R_Nothing; }
    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        if (document.isWorksharingEnabled()) {
            stdMessageBox(ResourceId("String_Talvo_PleaseDisableWorksets", 11120));
            return Err::Success;
        }
        // A tool that still ran would roll the new 3D view back with its own changes when the view is activated.
        ManageEditing::instance().completeEditing(&document);
        const AString unnamed = AString::loadString(ResourceId("IDS_UNNAMED_VIEW", 10682));
        ElementId kept;
        Arr<ElementId> doomed;
        for (const ElementId id : document.getAllDBViews()) {
            const auto* view = document.getElement<DBView>(id);
            if (!view || isUndeletableViewType(view->getViewType()))
                continue;
            if (view->getViewType() == ViewType::ThreeD && view->getName() == unnamed)
                kept = id;
            else
                doomed.push_back(id);
        }
        if (!kept.isValid()) {
            Transaction creation(TransactionIdentity(), &document, Cmd::DebugNew3dView);
            kept = DBView3d::getOrCreateDefault(document).getId();
            putViewerInModScope(&document, kept);
            if (document.regenerate(RegenerateOptions("DebugDeleteAllViewsHandler::execute")) != Err::Success) {
                creation.rollBack();
                return Err::Failure;
            }
            creation.commit();
        }
        ManageViewWindows::instance().gotoDBView(document, kept);

        Transaction deletion(TransactionIdentity(), &document, ResourceId("ID_DEBUG_DELETE_ALL_VIEWS", 33201));
        document.deleteElementsAndChildren(doomed);
        if (document.regenerate(RegenerateOptions("DebugDeleteAllViewsHandler::execute")) != Err::Success) {
            deletion.rollBack();
            return Err::Failure;
        }
        deletion.commit();
        document.updateAllViews();
        return Err::Success;
    }
};

class SelectPhysicalHandler final : public ModelFixCommand {
public:
    Ns need() const override { return N_Document | N_DBView | N_GView; }
    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        ModScope* scope = ModScopeUtil::getModScope(&document);
        if (!scope)
            return Err::Success;
        const Arr<ElementId> selected = scope->getSelectedElements();
        HashSet<ElementId> chosen(selected.begin(), selected.end());
        Arr<ElementId> result = selected;
        int added = 0;
        int removed = 0;
        for (const ElementId id : selected) {
            const auto* analytical = document.getElement<AnalyticalModel>(id);
            const ElementId physical = analytical ? analytical->getElementId_() : ElementId();
            if (!physical.isValid())
                continue;
            if (chosen.insert(physical).second) {
                result.push_back(physical);
                ++added;
            }
            if (chosen.erase(id) > 0)
                ++removed;
        }
        if (added == 0 && removed == 0)
            return Err::Success;
        std::erase_if(result, [&](ElementId id) { return !chosen.contains(id); });
        FYI::fyiComment(AString::format("ID_DEBUG_SELECT_PHYSICAL: added %d, removed %d", added, removed));
        scope->setSelectedElements(result);
        scope->updateTempElements(context.getDBView()->getId(), context.getGView(), RestrictTempElemCreation::Default);
        return Err::Success;
    }
};

class DebugForceViewElementsUpdateHandler final : public ModelFixCommand {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Rs request() const override { return R_Nothing; }
    Err execute(const ACommandContext& context) const override
    {
        DBView& view = *context.getDBView();
        const auto start = std::chrono::steady_clock::now();
        view.regenerate();
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        FYI::fyiComment(AString::format("DEBUG: View elements update took %g seconds\n", seconds.count()));
        context.getADocument()->updateAllViews();
        return Err::Success;
    }
};

/// Written by the checking form of the command; the replay compares the element with what was recorded.
class ElementStateJournalData final : public JournalData {
public:
    static const JournalDataClass s_class;

    ElementStateJournalData() = default;
    explicit ElementStateJournalData(const Element& element)
        : m_element(element.getId().value()), m_fields(describeFields(element))
    {
    }

    void serialize(JournalEntry& entry) override
    {
        entry.field("Element", m_element);
        entry.field("Fields", m_fields);
    }
    void executeDirective() override
    {
        const ADocument* document = ManageEditing::instance().getActiveDocument();
        const Element* element = document ? document->getElement(ElementId(m_element)) : nullptr;
        if (!element)
            FYI::reportError(AString::format("Element state: element %I64d is missing", m_element));
        else if (const AString fields = describeFields(*element); fields != m_fields)
            FYI::reportError(
                AString::format("Element state of %I64d differs: %s, recorded %s", m_element, fields, m_fields));
    }
    const JournalDataClass& getJournalDataClass() const override { return s_class; }

private:
    std::int64_t m_element = -1;
    AString m_fields;
};

const JournalDataClass ElementStateJournalData::s_class{journalFactory<ElementStateJournalData>, "ElementState", "0.0",
                                                        JournalRole::Directive};

void doJournalElementState(const Element& element, bool journalFlag)
{
    if (journalFlag)
        ElementStateJournalData(element).dropDirective();
    else
        FYI::fyiComment(AString::format("Element state: %s %s", dumpElementOneLine(element), describeFields(element)));
}

class JournalElementStateHandler final : public ModelFixCommand {
public:
    explicit JournalElementStateHandler(bool journalFlag) : m_journalFlag(journalFlag) {}

    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return onlySelected(*context.getADocument()) != nullptr;
    }
    Err execute(const ACommandContext& context) const override
    {
        if (const Element* element = onlySelected(*context.getADocument()))
            doJournalElementState(*element, m_journalFlag);
        else
            stdMessageBoxAsIs("Must preselect exactly one element or subelement.");
        return Err::Success;
    }

private:
    static const Element* onlySelected(const ADocument& document)
    {
        const ModScope* scope = ModScopeUtil::getModScope(&document);
        if (!scope || scope->size() != 1)
            return nullptr;
        return document.getElement(scope->getPick(0)->getElementId());
    }

    bool m_journalFlag;
};

/// The plug-in stays loaded once it has been.
class TlxDbgCmdHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Err execute(const ACommandContext& context) const override
    {
        static Owner<ADynamicLinkLibrary> plugin;
        if (!plugin) {
            auto loaded = ADynamicLinkLibrary::load(AutoName::libraryDirectory() / debugPluginFile);
            if (!loaded) {
                stdMessageBox(ResourceId("String_Talvo_TlxdbgNotFound", 9374));
                return Err::Failure;
            }
            plugin = std::move(*loaded);
        }
        auto* command = plugin->function<DebugPluginCommand>(debugPluginEntry);
        if (!command) {
            stdMessageBoxAsIs(AString::format("The debug plug-in %s has no command \"%s\".", plugin->path().asAString(),
                                              debugPluginEntry));
            return Err::Failure;
        }
        command(context.getADocument(), context.getDBView());
        return Err::Success;
    }
};

const RegisteredHandler<GeomTableCheckHandler> geomTableCheck{Cmd::DebugGeomTableCheck};
const RegisteredHandler<TlxDbgCmdHandler> tlxDbgCommand{Cmd::DebugTlxdbgCommand};
const RegisteredHandler<JournalElementStateHandler> journalElementState{Cmd::DebugJournalElementState, false};
const RegisteredHandler<JournalElementStateHandler> checkElementState{Cmd::DebugJournalCheckElementState, true};
const RegisteredHandler<AddLightHandler> addLight{Cmd::DebugAddLight};
const RegisteredHandler<DebugDeleteAllViewsHandler> deleteAllViews{Cmd::DebugDeleteAllViews};
const RegisteredHandler<SelectPhysicalHandler> selectPhysical{Cmd::DebugSelectPhysical};
const RegisteredHandler<RemoveInvalidWallControlJoinsHandler> removeInvalidWallJoins{Cmd::DebugRemoveInvalidWallJoins};
const RegisteredHandler<DebugForceViewElementsUpdateHandler> forceViewUpdate{Cmd::DebugForceViewElementsUpdate};
const RegisteredHandler<UniqifyElementNamesHandler> uniquifyNames{Cmd::DebugUniquifyElementNames};

} // namespace
} // namespace tlv
