/*
 * Finds the unique elements that a newly created or opened document lacks and makes them again.
 * Two observers that exist while the library is loaded hand the document to the check, which deals
 * first with the entries that need a question and then with the silent ones. Both passes take the
 * same path: refuse another user's local copy, ask if needed, bring a local copy up to date,
 * recreate in one transaction, synchronize. A step that fails leaves as an exception that abandons
 * the opening. The dialogs share one set of arguments, so a pass fills in its names before it
 * shows anything.
 */
#include "UniqueElementRepair.h"

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Events/SelfRegisteringEventObserver.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Options/Options.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "StoreDB/Worksharing/LocalCopy.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoEventArgs.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/UIUtil/ArchiveErrors.h"

#include <algorithm>
#include <exception>
#include <ranges>

namespace tlv {

DebugModes::DebugMode testDeletingUniqueElements(
    "TestDeletingUniqueElements", DebugModes::Category::Testing,
    "List every unique element of a created or opened model to the damage tool, instead of repairing what is missing.");

namespace {

constexpr char titleArgument[] = "title";
constexpr char namesArgument[] = "missingUniqueElementNames";
constexpr char recoverName[] = "RecoverUniqueElements";
constexpr char damageName[] = "DamageUniqueElements";
constexpr int repairAnswer = ButtonId::Choice1;
// Relies on the second choice having the id right after the first. An answer that is neither of
// the two is a third outcome in `handleRecovery`: no repair, but no abandoned opening either.
constexpr int refuseAnswer = ButtonId::Choice1 + 1;

bool isWorksharedLocalCopy(const ADocument& document)
{
    return document.isWorksharingEnabled() && findLocalCopy(document);
}

/// Whether the user who works in a local copy is the one signed in.
bool hasCompatibleUser(const ADocument& document)
{
    const LocalCopyState* copy = findLocalCopy(document);
    // Without a local copy there is no other user to clash with, so the document counts as
    // compatible.
    return !copy || copy->user == getOptions()->getUsernameAsAString();
}

/// Switches the document's checking back on when it goes, whichever way the check ends.
class [[nodiscard]] CheckingSwitchedOnAtEnd : NonCopyable {
public:
    explicit CheckingSwitchedOnAtEnd(ADocument& document) : m_document(document) {}
    ~CheckingSwitchedOnAtEnd() { switchOn(m_document); }

    // Static, so that a failure report can switch checking on before its dialog instead of waiting
    // for a destructor. Missing tracking is passed over here rather than thrown about, because the
    // destructor may run while another exception is unwinding, and a second one leaving it would
    // end the program.
    static void switchOn(ADocument& document)
    {
        if (UniqueElementsTracking* tracking = UniqueElementsTracking::getAppInfoFW(document))
            tracking->turnOnCheckingUniqueElements();
    }

private:
    ADocument& m_document;
};

// The strict form of the lookup: absent tracking becomes a `softwareProblem`, so callers get a
// reference and need no null test.
UniqueElementsTracking& uniqueTrackingOf(ADocument& document)
{
    UniqueElementsTracking* tracking = UniqueElementsTracking::getAppInfoFW(document);
    if (!tracking)
        throwArchiveException(Archive::Error::softwareProblem, "the model keeps no record of its unique elements",
                              document.getTitleNoExtension());
    return *tracking;
}

/// Abandons the opening as the user chose. That is no fault of the program, so, unlike `throwArchiveException`, it
/// posts no debug warning: the user would meet a report for developers, and a replay a dialog that nobody answers.
[[noreturn]] void abandonAsTheUserChose()
{
    throw Archive::Exception{Archive::Error::userCancelledLoad, {}};
}

/// Tells the user that the repair failed, and abandons the opening.
[[noreturn]] void reportFailedRecovery(ADocument& document, const AString& message)
{
    // Done before the dialog opens, so that checking is on again while the user reads it.
    // `handleRecovery` can also be called from outside, where the guard of `checkUniqueElements`
    // does not exist.
    CheckingSwitchedOnAtEnd::switchOn(document);
    dbgWarn(message, DbgWarnSeverity::Info);
    ATaskDialog::show(isWorksharedLocalCopy(document)
                          ? "TaskDialog_Repair_Missing_Unique_Elements_Unsucsessful_Workshared"
                          : "TaskDialog_Repair_Missing_Unique_Elements_Unsucsessful",
                      uniqueElementRepairArguments());
    throwArchiveException(Archive::Error::userCancelledLoad, message);
}

/// Runs one step of the repair, turning what it throws into the failure report.
template <class Step>
void recoveryStep(ADocument& document, Step step)
{
    try {
        step();
    } catch (const Archive::Exception&) {
        // An archive exception already says how the opening ends, so it passes unchanged. Caught
        // further down, a failure that was already reported would show its dialog a second time.
        throw;
    } catch (const ApplicationException& failure) {
        reportFailedRecovery(document, failure.getMessage());
    } catch (const std::exception& failure) {
        // With no text there is nothing to tell the user, so the failure dialog is skipped and the
        // opening ends as a `softwareProblem` that carries the title. Checking must be switched on
        // here because `reportFailedRecovery`, which otherwise does it, is bypassed.
        if (*failure.what() == '\0') {
            CheckingSwitchedOnAtEnd::switchOn(document);
            throwArchiveException(Archive::Error::softwareProblem, {}, document.getTitleNoExtension());
        }
        reportFailedRecovery(document, AString(failure.what()));
    }
}

/// The names of the entries of that silence, in text order, each ended by a line break.
AString missingNamesOf(const Arr<UniqueElementHelper>& entries, bool silent)
{
    Arr<AString> names;
    for (const UniqueElementHelper& entry : entries) {
        if (entry.isSilent() == silent)
            names.push_back(entry.getName());
    }
    // Sorting makes the text independent of the order of the entries: "Levels" and "Grids" give
    // "Grids\r\nLevels\r\n".
    std::ranges::sort(names);
    AString joined;
    for (const AString& name : names)
        joined += name + "\r\n";
    return joined;
}

void refuseOtherUsersCopy(ADocument& document)
{
    if (!isWorksharedLocalCopy(document) || hasCompatibleUser(document))
        return;
    // The copy cannot be null here: `isWorksharedLocalCopy` found it a moment ago, and otherwise
    // the function has returned.
    stdMessageBox(ResourceId("String_Talvo_LocalFileOpenedByWrongUser", 7932), findLocalCopy(document)->user,
                  getOptions()->getUsernameAsAString());
    abandonAsTheUserChose();
}

/// Makes the entries of that silence again, in one transaction. A regeneration or commit that fails is reported.
void recoverInTransaction(ADocument& document, const Arr<UniqueElementHelper>& entries, bool silent)
{
    Transaction transaction(TransactionIdentity(), &document, recoverName);
    for (const UniqueElementHelper& entry : entries) {
        // The list may hold both kinds, so each pass must pick out its own. Without this test the
        // asking pass would also make the silent entries, and the silent pass would make entries
        // that the user had declined.
        if (entry.isSilent() == silent)
            recoveryStep(document, [&] { entry.doRecovery(&document); });
    }
    if (document.regenerate(RegenerateOptions("RecoverUniqueElements::handleRecovery")) != Err::Success)
        reportFailedRecovery(document, "the model could not be regenerated after the repair");
    // Reached only when each chosen entry was made and the regeneration succeeded, since a failure
    // before this throws. The status must be looked at, as a commit can be turned down without an
    // exception.
    if (transaction.commit() != TransactionStatus::Committed)
        reportFailedRecovery(document, "the repair could not be committed");
}

bool answeredYes(const AString& question)
{
    return stdMessageBoxAsIs(question, MessageStyle::YesNo | MessageStyle::Question) == ButtonId::Yes;
}

/// "id,id,..." of the document's elements of the entry's kind, and how many there are.
std::pair<int, AString> elementsOfKind(const ADocument& document, const UniqueElementHelper& entry)
{
    // Goes by class and not by registration, so duplicates and unregistered elements are counted
    // too. Elements 5 and 7 give 2 and "5,7"; none gives 0 and an empty list.
    const Arr<ElementId> ids = document.elements().ofClass(entry.getElementClass());
    AString list;
    for (ElementId id : ids)
        list += (list.empty() ? "" : ",") + AString::format("%I64d", id.value());
    return {static_cast<int>(ids.size()), list};
}

void damageOne(ADocument& document, const UniqueElementHelper& entry)
{
    const AString name = entry.getName();
    const int key = entry.getKey();
    if (answeredYes(AString::format("Skip %s(key: %d)?", name, key)))
        return;
    // Asked whether or not an element exists already, so a developer can produce a duplicate on
    // purpose.
    if (answeredYes(AString::format("Add element %s(key: %d)?", name, key)))
        entry.createElement(document);
    // The registered id is read after the possible creation, so the next questions go by the
    // registration as it stands then. Unregistering is offered only when deletion was declined,
    // and neither is offered without a valid id.
    UniqueElementsTracking& tracking = uniqueTrackingOf(document);
    if (const ElementId id = tracking.getRegisteredId(entry.getKey()); id.isValid()) {
        if (answeredYes(AString::format("Delete element %s(key: %d, id: %I64d)?", name, key, id.value())))
            document.deleteElementAndChildren(id);
        else if (answeredYes(AString::format("Unregister element %s(key: %d, id: %I64d)?", name, key, id.value())))
            tracking.deleteFromRegistry({id}, false);
    }
    // Counted and looked up afresh instead of reusing `id`, so the message tells the state after
    // the answers were carried out.
    const auto [count, ids] = elementsOfKind(document, entry);
    stdMessageBoxAsIs(AString::format("State of element %s(key: %d): registered id %I64d, number of elements %d (%s))?",
                                      name, key, tracking.getRegisteredId(entry.getKey()).value(), count, ids),
                      MessageStyle::Information);
}

} // namespace

NamedArguments& uniqueElementRepairArguments()
{
    static NamedArguments arguments;
    return arguments;
}

bool RecoverUniqueElements::handleRecovery(ADocument& document, bool silentOnly, Arr<UniqueElementHelper> entries,
                                           bool silent)
{
    // Filled in first because the question and the failure dialog both read it. It also replaces
    // the names that an earlier pass left there.
    uniqueElementRepairArguments()[namesArgument] = missingNamesOf(entries, silent);
    refuseOtherUsersCopy(document);
    const bool local = isWorksharedLocalCopy(document);
    if (!silent) {
        const int answer = ATaskDialog::show(local ? "TaskDialog_Repair_Local_Missing_Unique_Elements"
                                                   : "TaskDialog_Repair_Missing_Unique_Elements",
                                             uniqueElementRepairArguments());
        if (answer == refuseAnswer)
            abandonAsTheUserChose();
        // Closing the question leaves the document open and unrepaired. The caller then skips its
        // confirmation but still goes on to the silent entries.
        if (answer != repairAnswer)
            return false;
    }
    WorksharingSession* session = local ? WorksharingSession::of(document) : nullptr;
    // A local copy takes over the central's changes before anything is made, because another user
    // may have repaired the model already. Repairing first could make a second copy of an element
    // that the central holds.
    if (local) {
        recoveryStep(document, [&] {
            if (!session || !session->reloadLatest())
                throw InvalidOperationException(FunctionId(), "the latest changes of the central could not be read");
        });
        // The list passed in dates from before the reload, so it is asked for again. The last
        // argument is false to get missing elements only, whatever the debug mode says. `entries`
        // is taken by value so that it can be replaced here.
        entries = UniqueElementHelper::getUniqueElementsHelpersOfMissingElements(document, silentOnly, false);
    }
    // Empty when the reload brought in everything that was missing. The local copy is still
    // synchronized and the answer is still true.
    if (!entries.empty())
        recoverInTransaction(document, entries, silent);
    if (local) {
        recoveryStep(document, [&] {
            // `session` is not null at this point: for a local copy, the reload step above throws
            // without one.
            if (!session->synchronize({}))
                throw InvalidOperationException(FunctionId(), "the repair could not be sent to the central");
        });
    }
    return true;
}

void DamageUniqueElements(ADocument& document, const Arr<UniqueElementHelper>& entries)
{
    Transaction transaction(TransactionIdentity(), &document, damageName);
    for (const UniqueElementHelper& entry : std::views::reverse(entries))
        damageOne(document, entry);
    transaction.commit();
}

void checkUniqueElements(ADocument& document, bool silentOnly)
{
    // Called only for its exception. It stands before the guard, so a document without tracking
    // ends here with nothing listed and no question asked.
    uniqueTrackingOf(document);
    const CheckingSwitchedOnAtEnd checkingAtEnd(document);
    // With the debug mode set the list holds every unique element, not just the missing ones. That
    // is why the branch below must return before the repair, which would make them all again.
    const Arr<UniqueElementHelper> entries = UniqueElementHelper::getUniqueElementsHelpersOfMissingElements(
        document, silentOnly, testDeletingUniqueElements.isSet());
    if (entries.empty())
        return;
    if (testDeletingUniqueElements.isSet()) {
        DamageUniqueElements(document, entries);
        return;
    }
    uniqueElementRepairArguments()[titleArgument] = document.getTitleNoExtension();
    const auto silentCount = std::ranges::count_if(entries, &UniqueElementHelper::isSilent);
    // With 5 entries of which 2 are silent, the user is asked about 3 and the last pass makes the
    // other 2. If all 5 are silent, no question is asked. The confirmation has to come before the
    // silent pass, which overwrites the names it shows.
    if (silentCount != std::ssize(entries) &&
        RecoverUniqueElements::handleRecovery(document, silentOnly, entries, false))
        ATaskDialog::show("TaskDialog_Repair_Missing_Unique_Elements_Confirmation", uniqueElementRepairArguments());
    if (silentCount != 0)
        RecoverUniqueElements::handleRecovery(document, silentOnly, entries, true);
}

class UniqueElementHelperDocumentCreatedObserver final : public SelfRegisteringEventObserver<DocumentCreatedEventArgs> {
public:
    const char* name() const { return "UniqueElementHelperDocumentCreatedObserver"; }

private:
    void handleEvent(DocumentCreatedEventArgs& event) override
    {
        // A creation that failed or was cancelled may leave no usable document, so both the status
        // and the pointer are tested.
        if (event.getStatus() == DocumentEventStatus::Succeeded && event.getDocument())
            checkUniqueElements(*event.getDocument(), false);
    }
};

class UniqueElementHelperDocumentOpenedObserver final : public SelfRegisteringEventObserver<DocumentOpenedEventArgs> {
public:
    const char* name() const { return "UniqueElementHelperDocumentOpenedObserver"; }

private:
    void handleEvent(DocumentOpenedEventArgs& event) override
    {
        ADocument* document = event.getDocument();
        // A read-only document is left out, since a repair has to change it in a transaction.
        if (document && !document->isReadOnly() && event.getStatus() == DocumentEventStatus::Succeeded)
            checkUniqueElements(*document, false);
    }
};

namespace {

UniqueElementHelperDocumentCreatedObserver* createdObserver = nullptr;
UniqueElementHelperDocumentOpenedObserver* openedObserver = nullptr;

/// Lives from the library's load to its unload, and leaves the accessors null afterwards.
template <class Observer>
class ObserverAtLoad : NonCopyable {
public:
    // `m_observer` is declared first and so is complete before its address is published. On unload
    // the destructor's body clears the accessor before the member is destroyed, so the accessor
    // never points to a dead observer.
    explicit ObserverAtLoad(Observer*& accessor) : m_accessor(accessor) { m_accessor = &m_observer; }
    ~ObserverAtLoad() { m_accessor = nullptr; }

private:
    Observer m_observer;
    Observer*& m_accessor;
};

// Building these objects creates the observers, so they must stay although no code names them. The
// pointers above are constant-initialized and are therefore null, not indeterminate, before this
// runs.
const ObserverAtLoad<UniqueElementHelperDocumentCreatedObserver> createdAtLoad(createdObserver);
const ObserverAtLoad<UniqueElementHelperDocumentOpenedObserver> openedAtLoad(openedObserver);

} // namespace

UniqueElementHelperDocumentCreatedObserver* getUniqueElementHelperDocumentCreatedObserver()
{
    return createdObserver;
}

UniqueElementHelperDocumentOpenedObserver* getUniqueElementHelperDocumentOpenedObserver()
{
    return openedObserver;
}

} // namespace tlv
