/*
 * Answers questions about worksharing and writes the dump file that developers read. Questions
 * about owners, users and requests go to the central store through the document's session, and
 * come back empty or zero when no session is connected; a ModelServerException is swallowed and
 * leaves whatever was known by then. The dump side shares one process-wide state, a file path and
 * a switch. Notifications and the invalid-workset report both append to that path, which is chosen
 * on first need and stays until a new file is started.
 */
#include "WorksharingUtils.h"

#include "Bedrock/Api/StorageExceptions.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/TextFile.h"
#include "Bedrock/Journal/FYI.h"
#include "StoreDB/Central/CentralExceptions.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Naming/NamingHelper.h"
#include "TalvoDB/Worksharing/Worksets.h"

namespace tlv {
namespace {

// An empty `file` means that none is chosen yet, and the next request for its name picks one.
struct WorksharingDumpState {
    FilePath file;
    bool notifications = false;
};

WorksharingDumpState& dumpState()
{
    static WorksharingDumpState state;
    return state;
}

constexpr const char* dumpBaseName = "worksharing";
constexpr const char* dumpExtension = "txt";

/// The central's store while it answers; a central that does not is asked nothing.
CentralStore* storeOf(const ADocument& document)
{
    // The pointer is borrowed from the session, which keeps the store. Callers here use it within
    // one call and do not hold on to it.
    const WorksharingSession* session = WorksharingSession::of(document);
    return session && session->isConnected() ? session->store().get() : nullptr;
}

AString joined(const Arr<AString>& names)
{
    AString text;
    // The separator goes in front of a name once there is text, so "a" and "b" give "a, b" and an
    // empty list gives an empty text.
    for (const AString& name : names)
        text += text.empty() ? name : AString(", ") + name;
    return text;
}

} // namespace

FilePath WorksharingUtils::getWorksharingDumpFileName()
{
    WorksharingDumpState& state = dumpState();
    if (state.file.empty())
        startNewWorksharingDumpFile_(false);
    return state.file;
}

void WorksharingUtils::startNewWorksharingDumpFile_(bool atLoad)
{
    WorksharingDumpState& state = dumpState();
    state.file = FilePath();
    // Returning with the path empty leaves the choice to getWorksharingDumpFileName, so a run that
    // never dumps adds no line about a dump file to the journal.
    if (atLoad)
        return;
    state.file = AutoName::newFile(AutoName::journalDirectory(), dumpBaseName, dumpExtension);
    FYI::fyiComment(AString::format("Worksharing dump file: %s", state.file.asAString()));
}

bool WorksharingUtils::dumpsEditingRequestNotifications()
{
    return dumpState().notifications;
}

void WorksharingUtils::toggleDumpEditingRequestNotifications_()
{
    bool& on = dumpState().notifications;
    on = !on;
    FYI::fyiComment(on ? "Editing request notifications are dumped to the worksharing dump file."
                       : "Editing request notifications are no longer dumped.");
}

AString WorksharingUtils::elementLabel(const ADocument& document, ElementId id)
{
    const Element* element = document.getElement(id);
    // An id that the document does not have still gets a label, the bare number, so callers may
    // pass the id of an element that is gone.
    return element ? AString::format("%s (%I64d)", getStatusPromptName(*element, GTarget::Element), id.value())
                   : AString::format("%I64d", id.value());
}

WorksharingTooltipInfo WorksharingUtils::getWorksharingTooltipInfo(const ADocument& document, ElementId element)
{
    WorksharingTooltipInfo info;
    CentralStore* store = storeOf(document);
    const Element* held = document.getElement(element);
    // The local element is needed as well as the store, because its workset fact is the key to the
    // owner's fallback below.
    if (!store || !held)
        return info;
    try {
        info.owner = store->elementOwner(element);
        // An element without an owner of its own takes the owner of its workset. A workset that is
        // not in the central's map leaves the owner empty.
        if (info.owner.empty()) {
            const Map<PartitionId, AString> worksets = store->worksetOwners();
            if (const AString* owner = findValue(worksets, held->fact(worksetId)))
                info.owner = *owner;
        }
        // Each answer is stored as it arrives, so when the central fails here the owner found
        // above is still returned.
        std::tie(info.creator, info.lastChangedBy) = store->elementHistory(element);
        info.requestedBy = joined(store->editingRequesters(element));
    } catch (const ModelServerException&) {
        // A central that stops answering knows nothing more to tell.
    }
    return info;
}

Arr<AString> WorksharingUtils::getAllUsernames(const ADocument& document)
{
    CentralStore* store = storeOf(document);
    try {
        return store ? store->userNames() : Arr<AString>();
    } catch (const ModelServerException&) {
        return {};
    }
}

int WorksharingUtils::pendingEditingRequestCount(const ADocument& document, const AString& user)
{
    WorksharingSession* session = WorksharingSession::of(document);
    try {
        // The copy knows which worksets its user holds; for anyone else the central counts what they borrowed.
        if (session && session->isConnected() && session->localCopy().user.compareNoCase(user) == 0)
            return static_cast<int>(session->requestsToAnswer().size());
        // A document without a connected session gets 0, and so does a central that fails, so 0
        // does not prove that nothing waits for the user.
        CentralStore* store = storeOf(document);
        return store ? store->pendingEditingRequestCount(user) : 0;
    } catch (const ModelServerException&) {
        return 0;
    }
}

void WorksharingUtils::noteEditingRequestNotification(const AString& text)
{
    FYI::fyiComment(text);
    if (!dumpsEditingRequestNotifications())
        return;
    FileUtil::TextFile file;
    // A file that cannot be opened is passed over, since the text is already in the journal;
    // dumpElementsWithInvalidWorkset throws in the same case.
    if (file.open(getWorksharingDumpFileName(), FileUtil::TextFile::Access::Append)) {
        file.lockAgainstWriters();
        file.write(AString::format("Editing request notification: %s\n", text));
    }
}

Arr<ElementId> WorksharingUtils::elementsWithInvalidWorkset(const ADocument& document)
{
    Arr<ElementId> invalid;
    // Without worksharing there are no worksets to check against, so no element counts as invalid.
    if (!document.isWorksharingEnabled())
        return invalid;
    const Map<PartitionId, AString>& worksets = document.service<Worksets>().names();
    for (const ElementId id : document.elements().all()) {
        const Element& element = *document.getElement(id);
        // Transient elements are left out whatever their workset fact says.
        if (!element.isTransient() && !worksets.contains(element.fact(worksetId)))
            invalid.push_back(id);
    }
    return invalid;
}

int WorksharingUtils::dumpElementsWithInvalidWorkset(const ADocument& document, bool quiet)
{
    const Arr<ElementId> invalid = elementsWithInvalidWorkset(document);
    // The count is complete by now. Returning before the file name is asked for means that a quiet
    // call neither chooses a dump file nor throws for one that cannot be opened.
    if (quiet)
        return static_cast<int>(invalid.size());
    FileUtil::TextFile file;
    if (!file.open(getWorksharingDumpFileName(), FileUtil::TextFile::Access::Append))
        throw FileAccessException(FunctionId(), AString::format("The worksharing dump file %s cannot be written.",
                                                                getWorksharingDumpFileName().asAString()));
    file.lockAgainstWriters();
    // The heading is written for a count of 0 too, so the file shows that the check was run.
    file.write(AString::format("Elements with an invalid workset: %d\n", static_cast<int>(invalid.size())));
    for (const ElementId id : invalid) {
        // The ids were gathered from this document a moment ago and nothing is deleted in between,
        // so the element is there to dereference.
        const Element& element = *document.getElement(id);
        file.write(AString::format("\t%I64d\t%s\tworkset %d\n", id.value(),
                                   getStatusPromptName(element, GTarget::Element), element.fact(worksetId)));
    }
    file.write("\n");
    return static_cast<int>(invalid.size());
}

} // namespace tlv
