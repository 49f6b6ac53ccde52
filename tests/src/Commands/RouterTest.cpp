/*
 * Tests how ACommandRouter finds the handler for a command and context, decides whether it may
 * run, and surrounds the run with transaction, regeneration and rollback. The Router tests
 * register handlers as local variables, so a handler's scope is the stretch in which the command
 * has it. Commands enter either directly through the router, mostly by way of run(), or through
 * the DLLAccess_TalvoUI entry points, which answer with a bool instead of an Err. Outcomes are
 * read from model snapshots, the undo history and the warning log, so a refused command can be
 * shown to have changed nothing.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "ScriptedHandler.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Siblings/DLLAccess_KitDB.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandRouter.h"
#include "TalvoUI/Commands/DocCommandHandler.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct QuietEditor : Editor {
    ResourceId statusPrompt() const override { return getNoStatusPrompt(); }
};

// Has the signature of Script::editor, so it can be passed there as it is. The context is not
// used, which is why an empty one will do when a test calls it directly.
std::shared_ptr<Editor> makeQuietEditor(const ACommandContext&)
{
    return std::make_shared<QuietEditor>();
}

// The context must hold a TestElement, because the cast result is used without a check.
Element* toLeader(const ACommandContext& context)
{
    return context.getElement()->getDocument()->getElement(kindCast<TestElement>(context.getElement())->leader());
}

class Router : public testing::Test {
protected:
    // Without arguments this gives a context with a document but neither element nor view. A test
    // that wants no document at all passes {} instead.
    ACommandContext on(Element* element = nullptr, DBView* view = nullptr) const
    {
        ACommandContext context(document.get(), view);
        context.setElement(element);
        return context;
    }

    // The null last argument means that the caller has no place for an editor. A handler that
    // wants to return one is therefore refused here, and those tests call the router themselves.
    static Err run(const ACommandContext& context)
    {
        return ACommandRouter::onCommand(context, {command()}, true, nullptr);
    }

    // Must stay ahead of the members below, which are initialised from it in order of declaration.
    TestDocument document;
    TestElement& first = document.add(1);
    // The value 2 is also what this element gets when it follows first, since a follower
    // regenerates to its leader's value plus one: 1 + 1 = 2.
    TestElement& second = document.add(2);
    UndoMgr& history = document->getUndoMgr();
    DLLAccess_TalvoUI& access = *DLLAccess_TalvoUI::getInstance();
};

// The handler sets first to 10 and asks for regeneration itself, yet second stays at 2 until the
// handler has returned. Then it becomes 10 + 1 = 11, and the request made inside the handler and
// the R_Regenerate flag together cost a single regeneration.
TEST_F(Router, ACommandIsOneNamedUndoStepAndIsRegeneratedOnce)
{
    document.edit([&] { second.setLeader(first.getId()); });
    const std::string before = modelSnapshot(*document);
    // Read after the edit above, so that regenerations caused by setting the leader are not
    // counted.
    const int regenerations = second.regenerations();
    const auto raise = [&](const ACommandContext& context) {
        first.setValue(10);
        context.getADocument()->regenerate();
        EXPECT_EQ(second.value(), 2) << "regeneration is held back";
        return Err::Success;
    };
    // Registered for Cmd::Cancel instead of testCommand, because the undo step takes its name from
    // the command and that name is compared below.
    const Scripted<> handler(
        Cmd::Cancel,
        Script{.need = H::N_Document, .request = H::R_UndoTransaction | H::R_Regenerate, .execute = raise});

    EXPECT_TRUE(access.onDocumentCommand(document.get(), nullptr, nullptr, Cmd::Cancel, CommandMode::Execute, nullptr,
                                         nullptr, false, true));
    EXPECT_EQ(second.value(), 11);
    EXPECT_EQ(second.regenerations(), regenerations + 1);
    EXPECT_EQ(history.undoName(), "Cancel");

    const std::string after = modelSnapshot(*document);
    history.undo();
    EXPECT_EQ(modelSnapshot(*document), before);
    history.redo();
    EXPECT_EQ(modelSnapshot(*document), after);
}

// Covers two ways to fail: the handler returns Failure after a harmless change to 5, or it returns
// Success but leaves a value that cannot be regenerated. Both are rolled back without an undo
// step. The router still answers Success, which therefore means that the command was dealt with,
// not that the model changed.
TEST_F(Router, AFailedCommandLeavesNoTraceAndStillCountsAsRun)
{
    const FailureLog failures;
    const std::string before = modelSnapshot(*document);
    const int steps = history.undoCount();
    for (const auto& [value, result] : {std::pair(5.0, Err::Failure), {TestElement::unsolvable, Err::Success}}) {
        const auto change = [&, value = value, result = result](const ACommandContext&) {
            first.setValue(value);
            return result;
        };
        const Scripted<> handler(
            testCommand,
            Script{.need = H::N_Document, .request = H::R_UndoTransaction | H::R_Regenerate, .execute = change});
        EXPECT_EQ(run(on()), Err::Success);
        EXPECT_EQ(modelSnapshot(*document), before);
        EXPECT_EQ(history.undoCount(), steps);
    }
}

// A read-only document lets no transaction begin, so execute is not called at all. As with a
// failed command, the result is still Success; only ran and the unchanged value 1 show the
// difference.
TEST_F(Router, AHandlerThatNeedsItsOwnTransactionDoesNotRunWhereNoneCanBegin)
{
    bool ran = false;
    const Scripted<> handler(
        testCommand,
        Script{.need = H::N_Document, .request = H::R_UndoTransaction, .execute = [&](const ACommandContext&) {
                   ran = true;
                   first.setValue(7);
                   return Err::Success;
               }});
    // As a linked model is.
    document->setReadOnly(true);
    EXPECT_EQ(run(on()), Err::Success);
    document->setReadOnly(false);
    EXPECT_FALSE(ran);
    EXPECT_EQ(first.value(), 1);
}

// The script leaves need at N_Nothing, so the handler gets no document even though on() supplied
// one. It then closes the document while the router still has view and temporary element updates
// to do for it.
TEST_F(Router, TheHandlerSeesOnlyWhatItNeedsAndTheDocumentMayBeAbsentOrGo)
{
    const auto close = [&](const ACommandContext& context) {
        EXPECT_EQ(context.getADocument(), nullptr);
        // False on the second run, when the document has already been closed.
        if (document.get())
            TalvoApplication::get().closeDocument(*document);
        return Err::Success;
    };
    const Scripted<> handler(testCommand,
                             Script{.request = H::R_UpdateAllViews | H::R_UpdateTempElements, .execute = close});
    EXPECT_EQ(run(on()), Err::Success);
    EXPECT_EQ(document.get(), nullptr);
    EXPECT_EQ(run({}), Err::Success);
}

// Each case registers a handler, runs the command and then updates a menu item with the same
// context. Err::Disabled is the one error that disables the item; after NoHandler or
// ContextMismatch it is left neither enabled nor disabled.
TEST_F(Router, DecidesWhetherACommandIsEnabled)
{
    DBView& assembly = document.add<DBView>(ViewType::ThreeD);
    document.edit([&] { assembly.setFact(viewShowsAssembly, true); });

    struct Case {
        const char* what;
        Script script;
        ACommandContext context;
        Err expected;
    };
    // Handlers here are registered for no element class, so a context with an element finds none.
    // An error from isEnabled becomes Disabled, as BadInput does, except for ContextMismatch,
    // which comes through unchanged. A need that the context lacks gives ContextMismatch, whereas
    // a regeneration request without a document gives Disabled.
    const Case cases[] = {
        {"placeholder", {.will = H::W_DoNothing}, on(), Err::NoHandler},
        {"system handler for an element", {}, on(&first), Err::NoHandler},
        {"no view", {.need = H::N_DBView}, on(), Err::ContextMismatch},
        {"no pick", {.need = H::N_Pick}, on(), Err::ContextMismatch},
        {"nothing to regenerate", {.request = H::R_Regenerate}, {}, Err::Disabled},
        {"wrong view", {.views = RejectedViewRules::rejectAllViewTypes()}, on(), Err::Disabled},
        {"assembly view", {}, on(nullptr, &assembly), Err::Disabled},
        {"says no", {.enabled = false}, on(), Err::Disabled},
        {"fails to say", {.enabled = Unexpected(Err::BadInput)}, on(), Err::Disabled},
        {"passes", {.enabled = Unexpected(Err::ContextMismatch)}, on(), Err::ContextMismatch},
    };
    for (const Case& test : cases) {
        // Lives for one pass, so the next case can register its own script under the same id.
        const Scripted<> handler(testCommand, test.script);
        EXPECT_EQ(run(test.context), test.expected) << test.what;
        ActionUI item;
        ACommandRouter::onUpdateCommand(command(), test.context, &item, true);
        EXPECT_EQ(item.isDisabled(), test.expected == Err::Disabled) << test.what;
        EXPECT_FALSE(item.isEnabled()) << test.what;
    }

    // The context of the "assembly view" case, refused above, is accepted once the document says
    // that an assembly is being edited.
    const Scripted<> handler(testCommand);
    document->setFact(assemblyIsBeingEdited, true);
    EXPECT_EQ(run(on(nullptr, &assembly)), Err::Success);
}

TEST_F(Router, ChecksAndCaptionsTheItem)
{
    // Returns the item as the update left it. The entry point must answer true even when the item
    // ends up disabled, because a handler was found for it.
    const auto updated = [&](const Script& script, bool active, bool allowEditor) {
        const Scripted<> handler(testCommand, script);
        ActionUI item;
        EXPECT_TRUE(access.onDocumentCommand(document.get(), nullptr, nullptr, testCommand, CommandMode::Update, &item,
                                             nullptr, active, allowEditor));
        return item;
    };
    // A disabled item still receives its check mark and caption, so being disabled must not cut
    // the update short.
    const ActionUI disabled =
        updated({.will = H::W_Execute | H::W_ReturnCaption | H::W_ReturnChecked, .enabled = false}, false, true);
    EXPECT_TRUE(disabled.isDisabled() && disabled.isChecked());
    EXPECT_EQ(disabled.caption(), "Caption");
    // Being active does not make a plain command checkable. A command that returns an editor is
    // checked while active, and is disabled where editors are not allowed.
    EXPECT_FALSE(updated({}, true, true).isCheckable());
    EXPECT_TRUE(updated({.will = H::W_ReturnEditor}, true, true).isChecked());
    EXPECT_TRUE(updated({.will = H::W_ReturnEditor}, false, false).isDisabled());
}

TEST_F(Router, HandsAnEditorBackInsideTheCallersTransaction)
{
    std::shared_ptr<Editor> editor;
    Transaction transaction;
    bool withoutTransaction = true;
    // The router works on the caller's transaction through these pointers: it starts it, names it
    // after Cmd::Modify rather than the command being run, and clears withoutTransaction to say
    // that it did.
    const ACommandRouter::TransactionArgs args{command(), &transaction, &Cmd::Modify, &withoutTransaction};
    {
        const Scripted<> handler(
            testCommand,
            Script{.will = H::W_ReturnViewEditor, .request = H::R_UndoTransaction, .editor = makeQuietEditor});
        WarningLog log;
        // Two refusals with different causes: run() offers no place for the editor, and the empty
        // context has no document for the requested transaction.
        EXPECT_EQ(run(on()), Err::ContextMismatch);
        EXPECT_EQ(ACommandRouter::onCommand({}, args, true, &editor), Err::Disabled);
        EXPECT_THAT(log.take(), ElementsAre(HasSubstr("not prepared to accept"), HasSubstr("ADocument not passed in")));

        EXPECT_EQ(ACommandRouter::onCommand(on(), args, true, &editor), Err::Success);
        EXPECT_TRUE(editor && editor->isViewEditor() && transaction.hasStarted() && !withoutTransaction);
        EXPECT_EQ(transaction.getName().getString(), "Modify");
        // The router leaves the transaction open together with the editor, so the caller has to
        // end it. Here that also makes it ready for the second call, which uses the same args.
        transaction.rollBack();
    }
    // A handler may decline by returning null. That still counts as Success, but the editor left
    // from the first call is cleared and no transaction stays open.
    const Scripted<> declining(
        testCommand,
        Script{.will = H::W_ReturnEditor, .request = H::R_UndoTransaction, .editor = [](auto&) { return nullptr; }});
    EXPECT_EQ(ACommandRouter::onCommand(on(), args, true, &editor), Err::Success);
    EXPECT_FALSE(editor || transaction.hasStarted());
}

TEST_F(Router, FollowsRedirectsButNotInCircles)
{
    DBView& view = document.add<DBView>();
    const Element* reached = nullptr;
    const auto note = [&](const ACommandContext& context) {
        reached = context.getElement();
        return Err::Success;
    };
    // The good route is first to second to view. The redirect lambda reads this map on each call,
    // so changing an entry reroutes the command without a new registration.
    Map<const Element*, Element*> targets{{&first, &second}, {&second, &view}};
    const Scripted<DBView> target(testCommand, Script{.need = H::N_Element, .execute = note});
    const Scripted<TestElement> passOn(
        ACommand::wildcard(),
        Script{.will = H::W_Redirect, .need = H::N_Element, .redirect = [&](const ACommandContext& context) {
                   return targets[context.getElement()];
               }});

    EXPECT_EQ(run(on(&first)), Err::Success);
    EXPECT_EQ(reached, &view);

    WarningLog log;
    // In place of the view, first closes a loop of two, second points to itself, and null leads
    // nowhere. None of them may hang or reach the target.
    for (Element* wrongTarget : std::initializer_list<Element*>{&first, &second, nullptr}) {
        targets[&second] = wrongTarget;
        EXPECT_EQ(run(on(&first)), Err::Failure);
    }
    targets[&second] = &view;
    // Promises a check mark that the view's handler does not offer. It is registered for
    // testCommand itself and is used ahead of the wildcard handler, which is still registered.
    const Scripted<TestElement> boastful(
        testCommand, Script{.will = H::W_Redirect | H::W_ReturnChecked, .redirect = [&](auto&) { return &view; }});
    EXPECT_EQ(run(on(&first)), Err::Failure);
    EXPECT_THAT(log.take(),
                ElementsAre("Infinite redirection in ACommand routing. Element class TestElement visited twice",
                            "Handler must do something.", HasSubstr("more capable than the target")));
}

// The bad element comes last in each list, behind two good ones, so work done on first and second
// would show in the snapshot if it were kept.
TEST_F(Router, ABatchIsAllOrNothing)
{
    // Changes the element before judging it: 95 becomes 105 and only then fails. The failing
    // element thus needs the rollback as much as those before it.
    const auto addTen = [](const ACommandContext& context) {
        auto& element = *kindCast<TestElement>(context.getElement());
        element.setValue(element.value() + 10);
        return element.value() < 100 ? Err::Success : Err::Failure;
    };
    const Scripted<TestElement> handler(testCommand, Script{.need = H::N_Element, .execute = addTen});
    const ElementId tooLarge = document.add(95).getId();
    const ElementId view = document.add<DBView>().getId();
    const std::string before = modelSnapshot(*document);
    const int steps = history.undoCount();

    WarningLog log;
    for (const auto& [last, result] : {std::pair(tooLarge, Err::Failure),
                                       {ElementId(), Err::BadInput},
                                       {ElementId(999), Err::NoHandler},
                                       {view, Err::NoHandler}}) {
        EXPECT_EQ(ACommandRouter::onMultiElementCommand(command(), on(), {first.getId(), second.getId(), last}),
                  result);
        EXPECT_EQ(modelSnapshot(*document), before);
    }
    // Without a document the entry point answers false and adds the last of the five warnings.
    EXPECT_FALSE(access.onMultiElementCommand(nullptr, nullptr, nullptr, testCommand, {}));
    EXPECT_THAT(log.take(), ElementsAre("Element Command Handler failed", "Missing element id!", "Missing element!",
                                        "Missing or invalid handler!", "Missing element!"));

    // An empty list succeeds without an undo step, so only the batch after it counts towards steps
    // + 1. That batch gives 11 + 12 = 23.
    EXPECT_EQ(ACommandRouter::onMultiElementCommand(command(), on(), {}), Err::Success);
    EXPECT_TRUE(
        access.onMultiElementCommand(document.get(), nullptr, nullptr, testCommand, {first.getId(), second.getId()}));
    EXPECT_EQ(first.value() + second.value(), 23);
    EXPECT_EQ(history.undoCount(), steps + 1);
}

// A handler for Element also serves a TestElement, unless one for the derived class says that it
// is invisible. The wildcard redirect adds what the leader offers. A command with a handler but no
// place in the menu layout is left out.
TEST_F(Router, TheContextMenuHoldsWhatTheElementOrItsLeaderOffers)
{
    const CoreId inFlyout(51830), hiddenByDerived(10229), ofLeader(12524), notInLayout = testCommand;
    const Scripted<Element> base({inFlyout, hiddenByDerived, notInLayout});
    const Scripted<TestElement> hiding(hiddenByDerived, Script{.visible = false});
    const Scripted<TestElement> passOn(ACommand::wildcard(),
                                       Script{.will = H::W_Redirect, .need = H::N_Element, .redirect = toLeader});
    const Scripted<DBView> leaders(ofLeader);
    // The leader has to be a DBView for the handler registered on that class to apply.
    document.edit([&] { first.setLeader(document->add<DBView>().getId()); });

    Set<ACommand> shown, excluded;
    ACommandRouter::lookupContextMenuCommands(on(&first), shown, excluded);
    const ACommand flyout = command(inFlyout).getParent().getParent();
    // Showing a command inside a flyout also requires the flyout and the terminators of both menu
    // levels.
    for (const ACommand entry :
         {command(inFlyout), flyout, flyout.getTerminator(), flyout.getParent().getTerminator(), command(ofLeader)})
        EXPECT_TRUE(shown.contains(entry)) << entry.transactionId().value();
    EXPECT_FALSE(shown.contains(command(hiddenByDerived)) || shown.contains(command(notInLayout)));
}

TEST_F(Router, ADocumentHandlerWorksThroughItsController)
{
    // The using declarations keep the base overloads of execute and isEnabled visible, which the
    // overrides taking a Controller would otherwise hide.
    struct Clear : DocCommandHandler<> {
        using DocCommandHandler::execute;
        using DocCommandHandler::isEnabled;
        Ns need() const override { return N_Document; }
        Ws will() const override { return W_Execute; }
        Rs request() const override { return R_UndoTransaction; }
        bool isEnabled(Controller& controller) const override
        {
            return controller.getADocument()->findFirst<TestElement>();
        }
        Err execute(Controller& controller) const override
        {
            // Removes what isEnabled looks for, so the second run is Disabled. The third run has
            // no document, and the unmet need is reported as ContextMismatch instead.
            controller.homeProject()->deleteElementsAndChildren(controller.homeProject()->idsOf<TestElement>());
            return Err::Success;
        }
    };
    const RegisteredHandler<Clear> handler(testCommand);
    EXPECT_EQ(run(on()), Err::Success);
    EXPECT_EQ(run(on()), Err::Disabled);
    EXPECT_EQ(run({}), Err::ContextMismatch);
}

TEST(KillEditorCheck, SeesItsEditorGoAndInsistsOnBeingAsked)
{
    WarningLog log;
    std::shared_ptr<Editor> editor = makeQuietEditor({});
    std::shared_ptr<Editor> successor;
    // The check does not keep the editor alive, so resetting the only owner below counts as the
    // editor's end. It also looks at the successor's slot and warns when a new editor has turned
    // up there.
    const KillEditorCheck check(editor, &successor);
    EXPECT_FALSE(check.wasKilled());
    editor.reset();
    successor = makeQuietEditor({});
    EXPECT_TRUE(check.wasKilled());
    {
        // Destroyed at the closing brace without a call to wasKilled(), which is what the second
        // warning is about.
        const KillEditorCheck unasked(successor);
    }
    EXPECT_THAT(log.take(), ElementsAre(HasSubstr("ignoring new editor"), HasSubstr("must check wasKilled()")));
}

} // namespace
} // namespace tlv
