// Commands that are checked, refused and cancelled, and one that checks the interface from outside and journals how
// many checks held. A check that fails throws, and so fails the command.

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Events/EventArgs.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoUI/Api/AddInInterface.h"
#include "TalvoUI/Api/CommandEventArgs.h"
#include "TalvoUI/Api/FabricationPartBrowserChangedEventArgs.h"
#include "TalvoUI/Api/UIView.h"
#include "TalvoUI/ModScope/SelectionChangedEventArgs.h"

#include <functional>
#include <stdexcept>
#include <string>

using namespace tlv;

namespace {

// Set from `talvoAddInStart` until `talvoAddInStop`; the observers and checks dereference it
// without a test.
AddInContext* context = nullptr;
CoreId checkedCommand, refusedCommand, cancelledCommand, selfTestCommand;
// Made at start and deleted at stop, so the connections last as long as the add-in runs.
Arr<Connection>* observers = nullptr;
// Counts the checks that held in the current run; `selfTest` sets it back to zero.
int checks = 0;

void expect(bool holds, const std::string& what)
{
    if (!holds)
        throw std::runtime_error("The check failed: " + what);
    ++checks;
}

// Passes when `call` throws `Exception` or a type derived from it; an exception of another type
// goes through to the caller. `parameter` is compared only for kinds of `ArgumentException` and
// otherwise ignored. A call that passes adds exactly one to `checks`.
template <class Exception>
void expectThrows(const std::function<void()>& call, const std::string& parameter, const std::string& what)
{
    try {
        call();
    } catch (const Exception& exception) {
        if constexpr (std::is_base_of_v<ArgumentException, Exception>)
            expect(exception.getParameterName().utf8() == parameter, what + " names " + parameter);
        else
            expect(true, what);
        return;
    }
    // Reached only when nothing was thrown. It stands outside the `try`, so the error it raises
    // cannot be caught as the expected exception.
    expect(false, what + " throws");
}

void checkEventArgs(ADocument* document)
{
    const CanExecuteEventArgs question(document, selfTestCommand, context->getAddInId());
    expect(question.getCanExecute() && !question.getIsChecked() && !question.getIsAllowedInEditMode() &&
               question.getSelectedCategoryIds().empty(),
           "a new question's defaults");
    expect(question.getEventType() == EventType::Command, "the kind of a command event");
    expect(!BeforeExecutedEventArgs(document, selfTestCommand, context->getAddInId()).mayModifyDocument(),
           "the document is locked before a run");

    CanExecuteEventArgs original(document, selfTestCommand, context->getAddInId());
    original.getSelectedCategoryIdsForWrite().insert(ElementId(-2000011));
    // Copied while the original holds one category. The second goes into the copy alone, which
    // leaves one in the original and two in the copy; shared storage would show two in both.
    CanExecuteEventArgs copy = original;
    copy.getSelectedCategoryIdsForWrite().insert(ElementId(-2000023));
    expect(original.getSelectedCategoryIds().size() == 1, "a copy has categories of its own");
    CanExecuteEventArgs moved = std::move(copy);
    // Reading `copy` after the move is intended: the check is that its categories went over to
    // `moved` and left it empty.
    expect(moved.getSelectedCategoryIds().size() == 2 && copy.getSelectedCategoryIds().empty(),
           "a move takes the categories");
}

void checkNullArguments(ADocument* document)
{
    // The parameter names are checked too, so renaming one in the interface makes this fail.
    expectThrows<ArgumentNullException>([] { UIView view(nullptr); }, "pCView", "a view without a window");
    expectThrows<ArgumentNullException>([] { FabricationPartBrowserChangedEventArgs browser(nullptr); }, "aDocument",
                                        "a browser event without a document");
    expectThrows<ArgumentNullException>([&] { SelectionChangedEventArgs event(document, nullptr); }, "modScope",
                                        "a selection event without a scope");
}

void checkFinishOfASwapOut(ADocument* document)
{
    FabricationPartBrowserChangedEventArgs browser(document);
    std::size_t mappingsSeen = 0;
    // The observer must be connected before the swap-out ends, because the mappings can be seen
    // only during that event and are gone afterwards. It writes to a local variable by reference,
    // so the connection is local as well and, being declared later, is destroyed first.
    const Connection seeing =
        observe<const FabricationPartBrowserChangedEventArgs>([&](const FabricationPartBrowserChangedEventArgs& event) {
            if (event.getOperation() == FabricationPartBrowserOperation::FinishServiceSwapOutMode)
                mappingsSeen = event.getServiceSwapOutPartTypeMappings().size();
        });
    browser.startServiceSwapOutMode(3, {ElementId(7)}, ConnectorDomainType::Piping, {ConnectorProfileType::Round}, {},
                                    false, false);
    // The single mapping, from 7 to 8, is what makes `mappingsSeen` 1 below; it would stay 0 if
    // the event came without mappings or not at all.
    browser.updateServiceSwapOutPartTypeMappings({{ElementId(7), {ElementId(8)}}}, {});
    browser.finishServiceSwapOutMode();
    expect(mappingsSeen == 1, "the end of a swap-out is seen with its mappings");
    expect(browser.getServiceSwapOutPartTypeMappings().empty() &&
               browser.getServiceSwapOutDomain() == ConnectorDomainType::Undefined,
           "the mappings go after the end of a swap-out");
}

void checkAViewAfterItsWindow(const ADocument* document)
{
    OwnerArr<UIView> views = context->getUIViews(document);
    // One window gets closed below, and with two or more the document still has one left.
    expect(views.size() >= 2, "the document has two windows");
    // The `UIView` belongs to `views`, so it can still be questioned after its window has closed.
    UIView& first = *views.front();
    first.Close();
    expect(!first.getViewId().isValid(), "a closed window has no view");
    expect(first.GetWindowRectangle() == nullptr, "a closed window has no rectangle");
    expectThrows<InternalException>([&] { first.Zoom(2); }, {}, "zooming a closed window");
}

// A full run journals 14: five checks of event arguments, three of null arguments, two of the
// swap-out and four of the closed window. The result is set last, so a failed check leaves no
// count. The window check closes a window of the document and therefore comes after the others.
void selfTest(ExecutedEventArgs& event)
{
    checks = 0;
    ADocument* document = event.getDocument();
    checkEventArgs(document);
    checkNullArguments(document);
    checkFinishOfASwapOut(document);
    checkAViewAfterItsWindow(document);
    CommandJournalData result{{"checks", AString(std::to_string(checks))}};
    event.setJournalData(result);
}

bool isOurs(const CommandEventArgs& event, CoreId command)
{
    // Both ids are compared, since the observers may also hear of commands that are not this
    // add-in's.
    return event.getAddInId() == context->getAddInId() && event.getCommandId() == command;
}

} // namespace

TALVO_ADDIN_ENTRY void talvoAddInStart(AddInContext* started)
{
    // The context comes first because the registrations need it, and the commands come before the
    // observers, which compare events with their ids.
    context = started;
    checkedCommand = context->registerCommand("Checked", "A Checked Command");
    refusedCommand = context->registerCommand("Refused", "A Refused Command");
    cancelledCommand = context->registerCommand("Cancelled", "A Cancelled Command");
    selfTestCommand = context->registerCommand("SelfTest", "Check the Interface");
    observers = new Arr<Connection>;
    observers->push_back(observe<CanExecuteEventArgs>([](CanExecuteEventArgs& event) {
        if (isOurs(event, checkedCommand))
            event.setIsChecked(true);
        // The refused command answers that it cannot run, while the checked one above stays
        // available and only shows a check mark.
        if (isOurs(event, refusedCommand))
            event.setCanExecute(false);
    }));
    observers->push_back(observe<BeforeExecutedEventArgs>([](BeforeExecutedEventArgs& event) {
        if (isOurs(event, cancelledCommand))
            event.cancel();
    }));
    observers->push_back(observe<ExecutedEventArgs>([](ExecutedEventArgs& event) {
        // Tests the cancelling above: had it no effect, this would throw and so make the failure
        // visible.
        if (isOurs(event, cancelledCommand))
            throw std::runtime_error("A cancelled command has run.");
        if (isOurs(event, selfTestCommand))
            selfTest(event);
    }));
}

TALVO_ADDIN_ENTRY void talvoAddInStop()
{
    // The observers go before the context, which `isOurs` dereferences whenever one of them is
    // called.
    delete observers;
    observers = nullptr;
    context = nullptr;
}
