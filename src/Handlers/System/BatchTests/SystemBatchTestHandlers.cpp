// The batch-test commands of the Debug menu, registered in one fixed order.

#include "BatchFileUtils.h"
#include "BatchTestFramework.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "FamilyTests.h"
#include "RetrievalTests.h"
#include "ShellMFC/Documents/ManageViewDocTemplates.h"
#include "TalvoDB/Document/BatchSupport.h"
#include "TalvoUI/Commands/ACommandContext.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

// Serves two commands from one class: the flag given at construction goes unchanged to
// `runRetrievalTest`, false for `TestRetrieval` and true for `TestRetrievalLite`. The result of
// the test isn't reported through the command, which returns `Success` once the call comes back.
class TestRetrievalHandler final : public TestHandler {
public:
    explicit TestRetrievalHandler(bool lite) : m_lite(lite) {}
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext&) const override
    {
        runRetrievalTest(m_lite);
        return Err::Success;
    }

private:
    bool m_lite;
};

/// A folder-tree test over the files of one kind.
class TreeTestHandler final : public TestHandler {
public:
    TreeTestHandler(DocumentKind kind, TreeTest test) : m_kind(kind), m_test(test) {}
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext&) const override
    {
        runTreeTestCommand(m_kind, m_test);
        return Err::Success;
    }

private:
    DocumentKind m_kind;
    TreeTest m_test;
};

/// The family tree test visits family templates while `TemplateCreation` is set.
class TestFamRetrievalTreeHandler final : public TestHandler {
public:
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext&) const override
    {
        // The switch is read at each execution, so turning it on or off changes the next run
        // without registering the handler again. With it set the walk takes `FamilyTemplate`
        // files, otherwise `Family` files; the test is `Retrieval` in both cases.
        const bool templates = DebugModes::TemplateCreation.isSet();
        runTreeTestCommand(templates ? DocumentKind::FamilyTemplate : DocumentKind::Family, TreeTest::Retrieval);
        return Err::Success;
    }
};

// One handler for three family commands, told apart by the flags alone. `m_save` and `m_catalogs`
// shape the run, while `m_checked` only decides whether the menu item can carry a tick.
class FamilyLoadHandler final : public TestHandler {
public:
    FamilyLoadHandler(bool save, bool catalogs, bool checked) : m_save(save), m_catalogs(catalogs), m_checked(checked)
    {
    }

    // `W_ReturnChecked` announces that `isChecked` has an answer, so it is added only for the
    // command built with `checked` set.
    Ws will() const override { return m_checked ? W_Execute | W_ReturnChecked : W_Execute; }

    bool isChecked(const ACommandContext&) const override
    {
        // The tick depends on whether a startup page exists at the moment of asking, not on this
        // handler's flags or on an earlier run.
        return ManageViewDocTemplates::instance().getStartupPage() != nullptr;
    }

    Err execute(const ACommandContext&) const override
    {
        chooseFolderAndTestFamilies(m_save, m_catalogs);
        return Err::Success;
    }

private:
    bool m_save;
    bool m_catalogs;
    bool m_checked;
};

class TestOpenCloseAllTalvoFilesRecursivelyHandler final : public TestHandler {
public:
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext&) const override
    {
        // An empty folder means that none was chosen: nothing is opened, and the command still
        // counts as a success.
        if (const AString folder = askForFolder(); !folder.empty())
            openAllFilesBelowFolder(folder);
        return Err::Success;
    }
};

class TestSaveAllFamiliesHandler final : public TestHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext& context) const override
    {
        // The save takes a reference, so the pointer must be tested before it is dereferenced
        // below. A null document is the one case in these handlers that returns `Failure`.
        ADocument* document = context.getADocument();
        if (!document) {
            dbgWarn("No ADoc");
            return Err::Failure;
        }
        saveAllFamilies(*document);
        return Err::Success;
    }
};

class OpenAllViewsHandler final : public TestHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext& context) const override
    {
        openAllViews(context.getADocument());
        return Err::Success;
    }
};

/// Registers the handlers at load, in the order of the Debug menu's table, and takes them out at unload.
class BatchTestHandlersRegistrar : ACommandRegistrar {
public:
    // `m_handlers` is already constructed when this body runs, so `add` can store into it.
    BatchTestHandlersRegistrar() { registerBatchTestHandlers(); }

private:
    void registerBatchTestHandlers()
    {
        add(Cmd::TestRetrieval, std::make_unique<TestRetrievalHandler>(false));
        add(Cmd::TestRetrievalLite, std::make_unique<TestRetrievalHandler>(true));
        add(Cmd::TestProjRetrievalTree, std::make_unique<TreeTestHandler>(DocumentKind::Project, TreeTest::Retrieval));
        // The flags are save, catalogs and checked, in that order. This entry loads only and
        // carries the tick, `TestLoadSaveFamilies` sets save, and `TestLoadFromFamTypeCatalogs`
        // sets catalogs.
        add(Cmd::TestLoadFamilies, std::make_unique<FamilyLoadHandler>(false, false, true));
        add(Cmd::TestLoadSaveFamilies, std::make_unique<FamilyLoadHandler>(true, false, false));
        add(Cmd::TestOpenCloseAllFilesRecursively, std::make_unique<TestOpenCloseAllTalvoFilesRecursivelyHandler>());
        add(Cmd::TestLoadFromFamTypeCatalogs, std::make_unique<FamilyLoadHandler>(false, true, false));
        add(Cmd::TestSaveAllFamilies, std::make_unique<TestSaveAllFamiliesHandler>());
        add(Cmd::TestFamRetrievalTree, std::make_unique<TestFamRetrievalTreeHandler>());
        add(Cmd::TestProjectTemplateRegenAllTree,
            std::make_unique<TreeTestHandler>(DocumentKind::ProjectTemplate, TreeTest::ProjectTemplateRegenAll));
        add(Cmd::TestFamilyTemplateRegenAllTree,
            std::make_unique<TreeTestHandler>(DocumentKind::FamilyTemplate, TreeTest::FamilyTemplateRegenAll));
        add(Cmd::OpenAllViews, std::make_unique<OpenAllViewsHandler>());
    }

    // Registers a handler and keeps it alive. The registration gets a bare pointer, so the
    // ownership has to stay here for as long as the command can be called.
    void add(CoreId id, Owner<TestHandler> handler)
    {
        // The pointer must be taken before the move, which leaves `handler` empty. Moving the
        // owner doesn't move the object, so the registered pointer stays valid, also when the
        // array grows.
        registerHandler(nullptr, ACommand::fromResourceId(id), handler.get());
        m_handlers.push_back(std::move(handler));
    }

    OwnerArr<TestHandler> m_handlers;
};

// Constructing this object is what registers the commands; no other code in the namespace refers
// to it, and removing it would take the commands out of the menu's reach.
const BatchTestHandlersRegistrar batchTestHandlers;

} // namespace
} // namespace tlv
