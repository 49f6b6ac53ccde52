// The server tests of the Debug menu. They check the data channel between a local copy and its server-based central
// model: reading all or part of the data, reading with a version or an episode that the server must refuse, reading
// with no read begun, writing a known payload and reading it back, and writing from a base that the server must
// refuse. A test that passes is silent or leaves a journal comment; one that fails raises debug warnings naming the
// first problem.

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "StoreDB/Central/CentralExceptions.h"
#include "StoreDB/Central/ModelAccessProvider.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Worksharing/CentralModelLocation.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"
#include "TalvoUI/Commands/ACommandContext.h"
#include "TalvoUI/Commands/ACommandHandler.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <typeinfo>

namespace tlv {
namespace {

/// First numbers with all bits set: with a count of 0 they ask for the latest data, with this count for a version
/// that no central model has.
constexpr std::uint32_t allBitsSet = FileVersionNumbers::latestGeneration;
constexpr std::uint32_t wrongVersionCount = 1000;

constexpr std::size_t payloadValues = 256;
// 256 values of 4 bytes make 1024 bytes. Writing and reading back use this same size, and a
// shorter read fails the comparison.
constexpr std::size_t payloadBytes = payloadValues * sizeof(std::uint32_t);
/// Each value of the payload is below this.
constexpr int payloadValueLimit = 32768;
/// What the added element stream says it holds.
constexpr std::uint32_t addedStreamElementCount = 666;
constexpr const char* writeTestComment = "WriteTest";

// The order matters: the partial read asks for the entries at the front and expects nothing for
// the others. The history is absent here and is added for the write tests alone.
constexpr DataKeyType allDataTypes[] = {
    DataKeyType::Header,     DataKeyType::Summary,  DataKeyType::ProjectInformation, DataKeyType::DocumentSettings,
    DataKeyType::ElementIds, DataKeyType::Links,    DataKeyType::Worksets,           DataKeyType::ViewSettings,
    DataKeyType::Schemas,    DataKeyType::Families, DataKeyType::ElementStreams,     DataKeyType::Thumbnail};
// Cuts the list after ElementIds: five types are requested, the other seven must stay unread.
// ElementStreams is among the seven, so a partial read asks for single streams only.
constexpr std::size_t requestedPartialCount = 5;

const AString messageReadAllPrefix = "Exception in regular work flow read all data. Test fails! ";
const AString messageReadPartialPrefix = "Exception in regular work flow read partial data. Test fails! ";
const AString messageWrongVersionPrefix = "Unexpected exception while with wrong VersionNumber. Test fails! ";
const AString messageWrongEpisodePrefix = "Unexpected exception while with wrong EpisodeGUID. Test fails! ";
const AString messageWithoutStartPrefix = "Exception while test functions without BeginReadData. Test fails! ";
const AString messageWritePrefix = "Exception in regular work flow write all data. Test fails! ";

const AString messageSameAsServer =
    "The command should be use while the local file data is different with that stored at server!";
const AString messageWriteSucceeded = "Talvo Server Write Test succeed.";
const AString messageWriteFailed = "Talvo Server Write Test failed.";

// Gives the warnings of these tests one common severity.
void serverTestWarning(const AString& text)
{
    dbgWarn(text, DbgWarnSeverity::Warn);
}

// The document's link to its central model

struct LocalModelState {
    // Version and location are filled in for every document, while the episode may stay null;
    // hasEpisode tests for that before a write test goes on.
    Owner<FileVersionNumbers> version;
    Owner<EpisodeGUID> episodeGuid;
    Owner<ModelResolvableLocation> location;
};

// Fills the three owners with copies, so that their content does not depend on the history staying
// as it is.
void collectLocalModelState(ADocument* document, Owner<FileVersionNumbers>& version, Owner<EpisodeGUID>& episodeGuid,
                            Owner<ModelResolvableLocation>& location)
{
    const DocumentHistory& history = *DocumentHistoryAccess(*document).ptr();
    const DocumentIncrementTable& table = history.getIncrementTable();
    version = std::make_unique<FileVersionNumbers>(table.latestVersion(DocumentIncrementTable::ownTable));
    // An episode that the history cannot find is no error here: the owner is left null and the
    // caller decides whether it needs one.
    if (const Episode* episode = history.getEpisode(table.lastGreatestEpisodeId(DocumentIncrementTable::ownTable)))
        episodeGuid = std::make_unique<EpisodeGUID>(episode->guid);
    location = std::make_unique<ModelResolvableLocation>(document->getWorksharingCentralModelPath());
}

// The state owns its values, and the tests hand raw pointers to them on to the provider. The state
// must therefore outlive the read or write that uses them.
LocalModelState localModelState(ADocument& document)
{
    LocalModelState state;
    collectLocalModelState(&document, state.version, state.episodeGuid, state.location);
    return state;
}

/// What a test needs before it may call on the provider; a debug warning names what is missing.
std::shared_ptr<ModelAccessProvider> providerOf(ADocument& document)
{
    std::shared_ptr<ModelAccessProvider> provider = ObservableWriteAccess(document)->getCentralModelAccessProvider();
    if (!provider)
        serverTestWarning("The local copy is not connected to its central model: there is no model access provider.");
    return provider;
}

bool hasIncrements(const ADocument& document)
{
    // One increment in the document's own table is enough; with none, the warning is raised and
    // the calling test gives up before it reaches the provider.
    if (DocumentHistoryAccess(document).ptr()->getIncrementTable().nIncrements(DocumentIncrementTable::ownTable) > 0)
        return true;
    serverTestWarning("The local history of the document has no increment table.");
    return false;
}

// Needed by the write tests, whose base episode is taken from this pointer. The regular reads do
// not ask for it.
bool hasEpisode(const LocalModelState& state)
{
    if (state.episodeGuid)
        return true;
    serverTestWarning("The local history of the document has no episode for its latest version.");
    return false;
}

// The data keys

void makeAllDataKeys(Arr<DataKey>& keys)
{
    for (const DataKeyType type : allDataTypes)
        keys.emplace_back(type);
}

// Splits the full list into two parts that share no type and together cover it, so that each type
// is checked one way or the other.
void makePartialDataKeys(Arr<DataKey>& requested, Arr<DataKey>& notRequested)
{
    // Index 4, ElementIds, still goes to the requested keys; index 5, Links, is the first that
    // goes to the others.
    for (std::size_t at = 0; at < std::size(allDataTypes); ++at)
        (at < requestedPartialCount ? requested : notRequested).emplace_back(allDataTypes[at]);
}

Arr<DataKey> allDataKeys()
{
    Arr<DataKey> keys;
    makeAllDataKeys(keys);
    return keys;
}

/// The write tests write the history too.
Arr<DataKey> writeTestKeys()
{
    // Built on the full list, so a type added there is written and read back too.
    Arr<DataKey> keys = allDataKeys();
    keys.emplace_back(DataKeyType::History);
    return keys;
}

// Judging a read

bool failKey(const char* format, const DataKey& key)
{
    // Returns false in every case, which lets a check warn and fail in one return statement. The
    // format must hold one %s for the key's name.
    serverTestWarning(AString::format(format, key.getName()));
    return false;
}

// Walks through the whole sequence, since one good stream says nothing about the next. An element
// key may hold many streams but must hold at least one.
bool verifyElementStreams(DataSequence& sequence, const DataKey& key)
{
    // Tested before the loop, because an empty sequence would otherwise run through it without a
    // failure and pass.
    if (!sequence.hasNext()) {
        serverTestWarning("No data is download for element stream. Test fails!");
        return false;
    }
    while (sequence.hasNext()) {
        Owner<DataHandle> handle = sequence.next();
        // The archive is requested for the effect of the call, as its result is dropped. It comes
        // before the size is looked at, and that order should be kept.
        if (handle)
            handle->getArchive();
        // The null test guards the size call: a missing handle and a handle without data fail
        // alike.
        if (!handle || handle->getDataSize() == 0)
            return failKey("One element stream of DataKey %s is not downloaded. Test fails!", key);
    }
    return true;
}

// For keys that hold a single stream. The caller has ruled out a count of 0, so a count that is
// not above 1 means exactly one.
bool verifySingletonStream(DataSequence& sequence, const DataKey& key)
{
    if (sequence.dataCount() > 1)
        return failKey("The number of non-element stream of DataKey %s is more than 1. Test fails!", key);
    // Catches a sequence that counts one item but cannot deliver it; the call to next below relies
    // on this test.
    if (!sequence.hasNext())
        return failKey("The dataCount of DataKey %s is not empty, but cannot get it. Test fails!", key);
    Owner<DataHandle> handle = sequence.next();
    if (handle)
        handle->getArchive();
    if (!handle || handle->getDataSize() == 0)
        return failKey("Non element stream of DataKey %s is not downloaded. Test fails!", key);
    return true;
}

/// Called while a read is open: every key was downloaded. Only the first failing key is reported.
bool verifyDownloadedData(ModelAccessProvider& provider, const Arr<DataKey>& keys)
{
    for (const DataKey& key : keys) {
        const Owner<DataSequence> sequence = provider.getDataSequence(key);
        // Tested from left to right: the sequence must exist before its key and count are asked
        // for. A sequence for another type is as much a failure as an empty one.
        if (!sequence || sequence->getKey().getType() != key.getType() || sequence->dataCount() == 0)
            return failKey("Some problem in reading data for DataKey: %s. Test fails!", key);
        // The kind of key selects the check, as element streams may be many and other data must be
        // single.
        const bool downloaded =
            key.isElementStreams() ? verifyElementStreams(*sequence, key) : verifySingletonStream(*sequence, key);
        if (!downloaded)
            return false;
    }
    return true;
}

/// No key of the list yields a sequence, not even an empty one.
bool verifyDataNotRead(ModelAccessProvider& provider, const Arr<DataKey>& keys)
{
    for (const DataKey& key : keys) {
        // The result is tested as a pointer, so a sequence with a count of 0 is still a failure.
        if (provider.getDataSequence(key))
            return failKey("Some data for DataKey %s is not read from server, but found. Test fails!", key);
    }
    return true;
}

// What the provider, the server or the system threw

enum class Caught {
    // The default kind: it stands for calls that ran to their end, whatever result they left in
    // the caller's variables.
    Nothing,
    CentralModel,
    Application, ///< a server, channel or program failure other than the central model's refusal
    System,
};

struct CaughtFailure {
    Caught kind = Caught::Nothing;
    // Text of the failure, or the decimal error number when the kind is System; empty when nothing
    // was caught.
    AString message;
};

/// Runs a test's calls on the provider and says which of the failures that the tests tell apart ended them; any
/// other exception passes on.
template <class Calls>
CaughtFailure runCatching(Calls calls)
{
    // The specific types come before std::exception, since handlers are tried in order and a
    // general one placed first would take the failures derived from it.
    try {
        calls();
        // The empty braces give the defaults, Nothing and an empty message.
        return {};
    } catch (const CentralModelException& failure) {
        return {Caught::CentralModel, failure.getMessage()};
    } catch (const TalvoServerNativeException& failure) {
        return {Caught::Application, failure.getMessage()};
    } catch (const HttpRequestFailedException& failure) {
        return {Caught::Application, failure.getMessage()};
    } catch (const InvalidOperationException& failure) {
        return {Caught::Application, failure.getMessage()};
    } catch (const InternalException& failure) {
        return {Caught::Application, failure.getMessage()};
    } catch (const std::exception&) {
        // Keeps errno instead of the exception's text: with errno at 2 the message is "2", and the
        // warning ends in "And lastError is 2."
        return {Caught::System, AString::format("%ld", long(errno))};
    }
}

/// Warning A for a failure of the server, the channel or the program, warning B for one of the system.
void warnCaught(const AString& prefix, const CaughtFailure& caught)
{
    // A refusal by the central model takes the second branch too, so the regular tests report it
    // with its own message.
    if (caught.kind == Caught::System)
        serverTestWarning(prefix + AString::format("And lastError is %s.", caught.message));
    else
        serverTestWarning(prefix + AString::format("Exception is %s.", caught.message));
}

// The read tests

enum class ReadTest { All, Partial, WrongVersion, WrongEpisode, WithoutStart };

// For the failures after which a read may still be open: it ends the read, then gives the caller
// its result.
Err closeReadAndFail(ModelAccessProvider& provider)
{
    provider.endReadData(false);
    return Err::Failure;
}

// Runs the full and the partial read along one path. Both ask with the copy's own version and
// episode; the partial one also checks that the types it left out did not arrive.
Err runRegularRead(ModelAccessProvider& provider, const LocalModelState& state, bool partial)
{
    Arr<DataKey> requested, notRequested;
    if (partial)
        makePartialDataKeys(requested, notRequested);
    else
        makeAllDataKeys(requested);
    const AString& prefix = partial ? messageReadPartialPrefix : messageReadAllPrefix;

    // Starts as a failure and changes only at the end of the calls, so that an early return from
    // the lambda or an exception cannot look like a pass.
    Err result = Err::Failure;
    const CaughtFailure caught = runCatching([&] {
        provider.readTestFlag = true;
        bool downloaded = false;
        // False means that no read was begun. The user is told in a dialog, the lambda ends
        // without closing a read, and the result stays a failure.
        if (!provider.beginReadData(state.version.get(), state.episodeGuid.get(), requested, &downloaded, nullptr)) {
            provider.readTestFlag = false;
            stdMessageBoxAsIs(messageSameAsServer, MessageStyle::Ok);
            return;
        }
        // The second check runs only for a partial read whose requested keys were fine. Both need
        // the read open, so they come before it is ended.
        const bool passed =
            verifyDownloadedData(provider, requested) && (!partial || verifyDataNotRead(provider, notRequested));
        provider.endReadData(false);
        result = passed ? Err::Success : Err::Failure;
    });
    // Nothing caught also covers failed checks, which have raised their own warnings and closed
    // the read inside the lambda.
    if (caught.kind == Caught::Nothing)
        return result;
    warnCaught(prefix, caught);
    // The exception may have left the lambda before its own call to end the read, so that is made
    // up for here.
    return closeReadAndFail(provider);
}

/// The server must refuse the read with a `CentralModelException`.
Err runWrongValueRead(ModelAccessProvider& provider, const LocalModelState& state, bool wrongVersion)
{
    // A first number with all bits set and a count of 1000. With a count of 0 the same first
    // number would ask for the latest data and be no wrong version.
    const FileVersionNumbers unknownVersion{allBitsSet, wrongVersionCount};
    const EpisodeGUID emptyEpisode;
    // One value is wrong at a time: the wrong version goes with the copy's real episode, the empty
    // episode with its real version. A refusal can thus be put down to the one that was changed.
    const FileVersionNumbers* version = wrongVersion ? &unknownVersion : state.version.get();
    const EpisodeGUID* episode = wrongVersion ? state.episodeGuid.get() : &emptyEpisode;
    const AString& prefix = wrongVersion ? messageWrongVersionPrefix : messageWrongEpisodePrefix;
    const AString unexpected =
        wrongVersion
            ? "Unexpected result while with wrong VersionNumber. This line should never be reached. Test fails!"
            : "Unexpected result while with wrong EpisodeGUID. This line should never be reached. Test fails!";

    // The return value and the flag are not looked at: coming back without an exception is already
    // the failure, whatever they say.
    const CaughtFailure caught = runCatching([&] {
        bool downloaded = false;
        provider.beginReadData(version, episode, allDataKeys(), &downloaded, nullptr);
    });
    // The expected outcome. The read is ended all the same, and the server's message goes to the
    // journal as the trace of a pass.
    if (caught.kind == Caught::CentralModel) {
        provider.endReadData(false);
        FYI::fyiComment(caught.message);
        return Err::Success;
    }
    // An exception of another kind raises two warnings, this one with its message and the general
    // one below. A read that was accepted raises the general one alone.
    if (caught.kind != Caught::Nothing)
        warnCaught(prefix, caught);
    serverTestWarning(unexpected);
    return closeReadAndFail(provider);
}

/// With no read open, the provider hands out nothing.
Err runReadWithoutStart(ModelAccessProvider& provider)
{
    bool passed = false;
    const CaughtFailure caught = runCatching([&] {
        // Ends a read that may have been left open, so that the check below starts from the state
        // it is meant to test.
        provider.endReadData(false);
        // The whole list is tried, and the first key that yields a sequence ends the test as
        // failed.
        passed = verifyDataNotRead(provider, allDataKeys());
    });
    if (caught.kind == Caught::Nothing)
        return passed ? Err::Success : Err::Failure;
    // Asking without an open read must be answered with nothing, not with an exception, so one
    // that is caught here fails the test.
    warnCaught(messageWithoutStartPrefix, caught);
    return Err::Failure;
}

/// The nine tests are open to a local copy whose central model is on a server.
class ServerTestHandler : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // The null test makes this usable without a document; the execute methods below rely on it
        // and dereference the document directly.
        const ADocument* document = context.getADocument();
        return document && document->hasServerBasedCentral();
    }
};

// One class for the five read tests; the value given at construction picks the test, and the rest
// of the preparation is shared.
class ServerReadTestHandler final : public ServerTestHandler {
public:
    explicit ServerReadTestHandler(ReadTest test) : m_test(test) {}

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        // Handled first because this test needs neither version nor episode, and so no increments
        // in the local history.
        if (m_test == ReadTest::WithoutStart) {
            const std::shared_ptr<ModelAccessProvider> provider = providerOf(document);
            return provider ? runReadWithoutStart(*provider) : Err::Failure;
        }
        // Stays alive until the test returns, as the tests pass pointers into it to the provider.
        const LocalModelState state = localModelState(document);
        if (!hasIncrements(document))
            return Err::Failure;
        const std::shared_ptr<ModelAccessProvider> provider = providerOf(document);
        if (!provider)
            return Err::Failure;
        switch (m_test) {
        case ReadTest::All:
        case ReadTest::Partial:
            // Both regular tests share this call; the comparison yields true for the partial one.
            return runRegularRead(*provider, state, m_test == ReadTest::Partial);
        case ReadTest::WrongVersion:
        case ReadTest::WrongEpisode:
            return runWrongValueRead(*provider, state, m_test == ReadTest::WrongVersion);
        // Answered above already; the case is listed so that the switch names each value of the
        // enumeration.
        case ReadTest::WithoutStart:
            break;
        }
        return Err::Failure;
    }

private:
    ReadTest m_test;
};

// The write tests

/// The number of elements in an element stream as the copy's latest version of it holds them; 0, with a warning,
/// for a stream that is not named by a number.
std::uint32_t streamTotalElements(const DocumentIncrementTable* const* incrementTable, const DataIdentifier& identifier)
{
    // Streams are named by their number in text form: "12" gives stream 12, and a name that is no
    // number gives no value.
    const std::optional<std::int64_t> stream = identifier.asString().toInt64();
    if (!stream) {
        serverTestWarning(
            AString::format("Cannot convert data identifier %s to stream identifier", identifier.asString()));
        return 0;
    }
    // Goes through the outer pointer at each call, so it reads the table that the caller's
    // variable points to at that moment.
    return (*incrementTable)->latestUnobsoletedIncrementVersionTotalElements(*stream, DocumentIncrementTable::ownTable);
}

/// Writes a payload into every key as one new version and reads it back.
class ModelDataWriter {
public:
    // The new version keeps the first number of the base and raises the count by one: base {7, 3}
    // gives {7, 4}. The base pointers, like the table pointer, are borrowed and must outlive the
    // writer; the new episode is generated here.
    ModelDataWriter(ADocument* document, std::shared_ptr<ModelAccessProvider> provider,
                    const FileVersionNumbers* baseVersion, const EpisodeGUID* baseEpisodeGuid,
                    const DocumentIncrementTable* const* incrementTable)
        : document(document),
          baseVersion(baseVersion),
          newVersion{baseVersion->first, baseVersion->second + 1},
          baseEpisodeGuid(baseEpisodeGuid),
          newEpisodeGuid(GUIDvalue::generate()),
          incrementTable(incrementTable),
          provider(std::move(provider))
    {
        // Each writer seeds the generator anew, so that two runs a second apart write different bytes.
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        // Filled once per writer. The same bytes go into each stream and are compared after the
        // read, so they must not change between write and verify.
        for (std::uint32_t& value : payload)
            value = static_cast<std::uint32_t>(std::rand() % payloadValueLimit);
    }
    // Virtual, since the class is meant to be derived from and its methods overridden.
    virtual ~ModelDataWriter() = default;

    /// Whether the copy's history has what this writer bases its write on; a warning names what it lacks.
    static bool hasFirstEpisode(const ADocument&) { return true; }

    // Chooses the streams, begins the write, fills every key and commits. The choice comes first
    // because it can fail, and up to that point there is no write to abandon.
    virtual bool write(const Arr<DataKey>& keys)
    {
        if (!selectElementStreams())
            return false;
        provider->beginWriteData(baseVersion, baseEpisodeGuid, &newVersion, keys, nullptr);
        try {
            // A key that could not be written abandons the whole version, so the central model is
            // not left with part of it.
            if (!writeAllData(keys)) {
                provider->abortWriteData();
                return false;
            }
            const FileVersionNumbers committed = newVersion;
            return provider->endWriteData(&committed, &newEpisodeGuid, writeTestComment, false);
        } catch (...) {
            // Abandons the write for any exception, also one from the commit, and passes it on to
            // runCatching, which turns the known kinds into a warning.
            provider->abortWriteData();
            throw;
        }
    }

    // Reads the latest data and compares it with the payload. It is meant to follow a successful
    // write by the same writer, which still holds the bytes and the stream names.
    virtual bool verify(const Arr<DataKey>& keys)
    {
        // A count of 0 with all bits set asks for the latest data, which is the version just
        // written. The base version would bring back the older content.
        const FileVersionNumbers latest{allBitsSet, 0};
        const EpisodeGUID anyEpisode;
        bool downloaded = false;
        if (!provider->beginReadData(&latest, &anyEpisode, keys, &downloaded, nullptr)) {
            serverTestWarning("Cannot read the new written data.");
            return false;
        }
        try {
            const bool same = readAndCompare(keys);
            // Reached with a good and a bad comparison alike, so the read is closed before the
            // result is returned.
            provider->endReadData(false);
            return same;
        } catch (const HttpRequestFailedException&) {
            provider->abortWriteData();
            provider->endReadData(false);
            throw;
        } catch (const InvalidOperationException&) {
            provider->abortWriteData();
            provider->endReadData(false);
            throw;
        } catch (...) {
            provider->endReadData(false);
            throw;
        }
    }

    /// Ends the read that choosing the streams left open, when the test fails.
    void closeRead() { provider->endReadData(false); }

protected:
    // Stops at the first key that fails; the caller then abandons the write, so the keys already
    // filled do not count.
    virtual bool writeAllData(const Arr<DataKey>& keys)
    {
        for (const DataKey& key : keys) {
            const Owner<DataWriteSequence> sequence = provider->getDataWriteSequence(key);
            if (!sequence) {
                serverTestWarning("Cannot get DataWriteSequence for write.");
                return false;
            }
            // Each kind of key has its own writer, and both finish the sequence themselves when
            // they succeed.
            if (!(key.isElementStreams() ? writeElementStreams(*sequence) : writeSingletonData(*sequence)))
                return false;
        }
        return true;
    }

    // Covers the three things that can happen to a stream in one version: one is added, one
    // updated, one deleted. The sequence is finished after the last of them, and not at all when a
    // payload could not be written.
    virtual bool writeElementStreams(DataWriteSequence& sequence)
    {
        if (addStreamId && !writePayload(sequence, *addStreamId, addedStreamElementCount, true,
                                         "Cannot get DataHandle for add element stream.",
                                         "Cannot get archive for add element stream."))
            return false;
        if (updateStreamId) {
            const std::uint32_t total = streamTotalElements(incrementTable, *updateStreamId);
            // The total is lowered by one, so that 40 elements become 39. It does not wrap below
            // zero, because selectElementStreams puts a stream with a total of 0 down for
            // deletion, not for update.
            if (!writePayload(sequence, *updateStreamId, total - 1, false,
                              "Cannot get DataHandle for update element stream.",
                              "Cannot get archive for update element stream."))
                return false;
        }
        // The deleted stream gets no payload; readAndCompare later fails if it meets its name.
        if (deleteStreamId)
            sequence.deleteData(*deleteStreamId);
        sequence.finish();
        return true;
    }

    virtual bool writeSingletonData(DataWriteSequence& sequence)
    {
        // Single data goes under the common singleton identifier with an element count of 1, and
        // not as a new stream.
        if (!writePayload(sequence, DataIdentifier::singleton(), 1, false, "Cannot get DataHandle for write.",
                          "Cannot get archive for write."))
            return false;
        sequence.finish();
        return true;
    }

    // Checks each key for two things: what comes back has the right bytes, and what was written
    // does come back. The flags are declared inside the loop, so one key cannot vouch for another.
    virtual bool readAndCompare(const Arr<DataKey>& keys)
    {
        for (const DataKey& key : keys) {
            const Owner<DataSequence> sequence = provider->getDataSequence(key);
            bool comparedAny = false;
            bool readAdded = false;
            bool readUpdated = false;
            // A null sequence skips the loop and leaves comparedAny false, so it is reported below
            // as data not read back.
            while (sequence && sequence->hasNext()) {
                const Owner<DataHandle> handle = sequence->next();
                if (!handle) {
                    serverTestWarning("Cannot get DataHandle for read.");
                    return false;
                }
                if (key.isElementStreams()) {
                    const AString& name = handle->getIdentifier().asString();
                    // The deleted stream is looked for before the others, as its mere presence is
                    // a failure whatever it holds.
                    if (deleteStreamId && name == deleteStreamId->asString()) {
                        serverTestWarning("Deleted element stream still can be read.");
                        return false;
                    }
                    const bool added = addStreamId && name == addStreamId->asString();
                    const bool updated = updateStreamId && name == updateStreamId->asString();
                    // Streams that this writer did not touch hold other data, so they are passed
                    // over and do not count as compared.
                    if (!added && !updated)
                        continue;
                    // Gathers over all streams: once found, a stream stays found when later ones
                    // have other names.
                    readAdded = readAdded || added;
                    readUpdated = readUpdated || updated;
                }
                if (!comparePayload(*handle, key))
                    return false;
                comparedAny = true;
            }
            // What was written must come back: a key without its streams fails as surely as one with other bytes.
            if (!comparedAny || (key.isElementStreams() && (!readAdded || !readUpdated))) {
                serverTestWarning(
                    AString::format("The written data of data key type (%d) was not read back.", int(key.getType())));
                return false;
            }
        }
        return true;
    }

    // Picks the three streams that the write will use. The name for the new one comes from the
    // increment table; the other two must be found among the streams on the server, one with
    // elements in it and one without.
    virtual bool selectElementStreams()
    {
        // The number of increments serves as the name, so a table with 7 of them gives the stream
        // "7". It has to be a number, because streamTotalElements reads names as numbers.
        addStreamId = std::make_unique<DataIdentifier>(
            AString::format("%d", int((*incrementTable)->nIncrements(DocumentIncrementTable::ownTable))));
        const FileVersionNumbers latest{allBitsSet, 0};
        const EpisodeGUID anyEpisode;
        const Arr<DataKey> elementKeys{DataKey(DataKeyType::ElementStreams)};
        bool downloaded = false;
        if (!provider->beginReadData(&latest, &anyEpisode, elementKeys, &downloaded, nullptr)) {
            serverTestWarning("Cannot get the element stream.");
            return false;
        }
        // The read stays open: the write may begin during it.
        const Owner<DataSequence> sequence = provider->getDataSequence(elementKeys.front());
        // Ends as soon as both streams are found. Until then a later stream replaces an earlier
        // one of its kind: with totals 5, 8 and 0, the second is updated and the third deleted.
        while (sequence && sequence->hasNext() && !(updateStreamId && deleteStreamId)) {
            const Owner<DataHandle> handle = sequence->next();
            if (!handle) {
                serverTestWarning("Cannot get DataHandle for read element stream.");
                return false;
            }
            // Guards the choice below, which needs a stream with a name of its own; single data
            // has none.
            if (!handle->getKey().isElementStreams() || handle->getIdentifier().isSingleton()) {
                serverTestWarning("Do not get expected element stream for read.");
                return false;
            }
            // The total decides the use: a stream with 0 elements may be deleted, any other is
            // updated. The reference lets one assignment serve both.
            Owner<DataIdentifier>& chosen =
                streamTotalElements(incrementTable, handle->getIdentifier()) == 0 ? deleteStreamId : updateStreamId;
            chosen = std::make_unique<DataIdentifier>(handle->getIdentifier());
        }
        // Both kinds are required, so a model whose streams all hold elements, or all hold none,
        // cannot be used for this test.
        if (updateStreamId && deleteStreamId)
            return true;
        serverTestWarning("Not enough element stream for testing.");
        return false;
    }

    // Writes the payload into one stream, new or existing. The caller supplies the two warning
    // texts, so that the report tells which of the streams could not be opened.
    bool writePayload(DataWriteSequence& sequence, const DataIdentifier& identifier, std::uint32_t elementCount,
                      bool newStream, const char* noHandle, const char* noArchive)
    {
        const Owner<DataHandle> handle = sequence.createDataHandle(identifier, elementCount, newStream);
        if (!handle) {
            serverTestWarning(noHandle);
            return false;
        }
        MyArchive* archive = handle->getArchive();
        if (!archive) {
            serverTestWarning(noArchive);
            return false;
        }
        archive->Write(payload, payloadBytes);
        // Closed after the bytes are in and before the caller finishes the sequence.
        handle->close();
        return true;
    }

    // Tests size before content, so that a short stream is reported as such and not as wrong
    // bytes.
    bool comparePayload(DataHandle& handle, const DataKey& key) const
    {
        MyArchive* archive = handle.getArchive();
        if (!archive) {
            serverTestWarning("Cannot get archive for read.");
            return false;
        }
        // Zeroed and exactly as large as the payload; the read below is limited to that size and
        // cannot run past the array. Bytes beyond it in the stream are not looked at.
        std::uint32_t read[payloadValues] = {};
        const std::size_t count = archive->Read(read, payloadBytes);
        if (count != payloadBytes) {
            serverTestWarning(
                AString::format("Wrong data size (%d) for data key type (%d).", int(count), int(key.getType())));
            return false;
        }
        // Compares the raw bytes, so order matters as well as value.
        if (std::memcmp(read, payload, payloadBytes) != 0) {
            serverTestWarning(AString::format("Wrong file contents for data key type (%d).", int(key.getType())));
            return false;
        }
        return true;
    }

    ADocument* document;
    // Borrowed from the LocalModelState of the handler, which outlives the writer.
    const FileVersionNumbers* baseVersion;
    // Passed when the write begins and again when it ends, so both calls name the same version.
    FileVersionNumbers newVersion;
    const EpisodeGUID* baseEpisodeGuid;
    GUIDvalue newEpisodeGuid;
    // A pointer to the caller's pointer; that variable has to live as long as the writer.
    const DocumentIncrementTable* const* incrementTable;
    std::shared_ptr<ModelAccessProvider> provider;
    std::uint32_t payload[payloadValues] = {};
    // Null until selectElementStreams has run. The write and compare methods test each before they
    // use it.
    Owner<DataIdentifier> addStreamId, updateStreamId, deleteStreamId;
};

/// Begins a write on a base that the server must refuse with `Expected`, and abandons it.
template <class Expected>
bool beginRefusedWrite(ModelAccessProvider& provider, const FileVersionNumbers& base, const EpisodeGUID& episode,
                       const Arr<DataKey>& keys)
{
    // The next count after the base, as a regular write would use: {7, 1} is followed by {7, 2}.
    // Only the base is meant to give a reason for the refusal.
    const FileVersionNumbers next{base.first, base.second + 1};
    try {
        provider.beginWriteData(&base, &episode, &next, keys, nullptr);
    } catch (const Expected&) {
        // The refusal that the test wants. The write is abandoned here too, so each way out of
        // this function ends it.
        provider.abortWriteData();
        return true;
    } catch (...) {
        // Another exception is no pass: it goes on to runCatching, whose result makes the test
        // fail with a warning.
        provider.abortWriteData();
        throw;
    }
    // The server took the base, which is the failure this test looks for; nothing has been written
    // into the version yet.
    provider.abortWriteData();
    return false;
}

/// A write based on the first version of the copy's history, which is no longer the latest.
class ModelDataObsoleteVersionWriter : public ModelDataWriter {
public:
    // The base constructor gets the latest version, but the write below uses the obsolete pair
    // that is copied here from the first increment.
    ModelDataObsoleteVersionWriter(ADocument* document, std::shared_ptr<ModelAccessProvider> provider,
                                   const FileVersionNumbers* baseVersion, const EpisodeGUID* baseEpisodeGuid,
                                   const DocumentIncrementTable* const* incrementTable)
        : ModelDataWriter(document, std::move(provider), baseVersion, baseEpisodeGuid, incrementTable)
    {
        // Needs at least one increment and an episode for it, since neither is tested here;
        // hasFirstEpisode must have returned true before.
        const DocumentIncrement& first = (*incrementTable)->increments(DocumentIncrementTable::ownTable).front();
        obsoleteVersion = std::make_unique<FileVersionNumbers>(first.versions);
        obsoleteEpisodeGuid = DocumentHistoryAccess(*document).ptr()->getEpisode(first.greatestEpisodeId())->guid;
    }

    // Replaces the whole sequence of the base class: no streams are chosen and no data is filled
    // in, as the write should already end at its beginning.
    bool write(const Arr<DataKey>& keys) override
    {
        return beginRefusedWrite<CentralModelHasNewVersionException>(*provider, *obsoleteVersion, obsoleteEpisodeGuid,
                                                                     keys);
    }
    // Nothing was written, so there is nothing to read back; the refusal itself is the result.
    bool verify(const Arr<DataKey>&) override { return true; }

    /// The first increment and its episode, without which this test cannot run.
    static bool hasFirstEpisode(const ADocument& document)
    {
        const DocumentHistory& history = *DocumentHistoryAccess(document).ptr();
        const Arr<DocumentIncrement>& increments =
            history.getIncrementTable().increments(DocumentIncrementTable::ownTable);
        // The test for emptiness comes first, because front on an empty array is not allowed.
        if (!increments.empty() && history.getEpisode(increments.front().greatestEpisodeId()))
            return true;
        serverTestWarning("The first increment of the local history has no episode.");
        return false;
    }

private:
    Owner<FileVersionNumbers> obsoleteVersion;
    EpisodeGUID obsoleteEpisodeGuid;
};

/// A write based on the latest version with the empty episode, which the server must refuse with `Refusal`.
template <class Refusal>
class ModelDataIncompatibleVersionWriter : public ModelDataWriter {
public:
    using ModelDataWriter::ModelDataWriter;

    bool write(const Arr<DataKey>& keys) override
    {
        // The version is the right one, so that the empty episode alone is what the server can
        // object to.
        return beginRefusedWrite<Refusal>(*provider, *baseVersion, EpisodeGUID(), keys);
    }
    bool verify(const Arr<DataKey>&) override { return true; }
};

// The writer type is the test. It must offer write, verify and closeRead, the constructor of the
// base class, and a static hasFirstEpisode, which is looked up by type before an object exists.
template <class Writer>
class TalvoServerWriteTestHandler final : public ServerTestHandler {
public:
    Err execute(const ACommandContext& context) const override
    {
        const AString prompt = "Please ensure:\n1. The latest version of the document has been loaded.\n2. The central "
                               "file has at least two versions.\n3. There is only one Talvo instance accessing the "
                               "Talvo Server.";
        // Asked before anything is read or written, so Cancel leaves the central model untouched
        // and shows no result message.
        if (stdMessageBoxAsIs(prompt, MessageStyle::OkCancel) == ButtonId::Cancel)
            return Err::Failure;

        ADocument* document = context.getADocument();
        const LocalModelState state = localModelState(*document);
        // A count of 2 is the lowest that passes. The signed comparison also turns away counts
        // with the top bit set, which become negative.
        if (static_cast<std::int32_t>(state.version->second) < 2) {
            serverTestWarning("The central file must be updated at least once (thus it has two versions at least).");
            return Err::Failure;
        }
        const Arr<DataKey> keys = writeTestKeys();
        const DocumentIncrementTable* incrementTable = &DocumentHistoryAccess(*document).ptr()->getIncrementTable();

        // The order is needed: the checks run from left to right, and the writer is constructed
        // only once increments, the latest episode and what the writer itself requires are known
        // to exist.
        const bool passed = hasIncrements(*document) && hasEpisode(state) && Writer::hasFirstEpisode(*document) &&
                            runWriter(document, state, keys, &incrementTable);
        // The pass or fail message covers the three checks as well, so a test that could not run
        // is shown as failed, with the reason in a warning.
        stdMessageBoxAsIs(passed ? messageWriteSucceeded : messageWriteFailed, MessageStyle::Ok);
        return passed ? Err::Success : Err::Failure;
    }

private:
    static bool runWriter(ADocument* document, const LocalModelState& state, const Arr<DataKey>& keys,
                          const DocumentIncrementTable* const* incrementTable)
    {
        // Held outside the calls below, so that the provider is still there to close the read
        // after the writer has gone.
        const std::shared_ptr<ModelAccessProvider> provider = providerOf(*document);
        if (!provider)
            return false;
        bool passed = false;
        const CaughtFailure caught = runCatching([&] {
            Writer writer(document, provider, state.version.get(), state.episodeGuid.get(), incrementTable);
            // Reading back makes sense only after a write that succeeded, so a failed write skips
            // it.
            passed = writer.write(keys) && writer.verify(keys);
            // The read opened by selectElementStreams may still be open when the write returns
            // false, and the writer is about to be destroyed.
            if (!passed)
                writer.closeRead();
        });
        if (caught.kind == Caught::Nothing)
            return passed;
        if (caught.kind == Caught::System)
            serverTestWarning(messageWritePrefix + AString::format("And lastError is %s", caught.message));
        else
            serverTestWarning(messageWritePrefix + "Exception is " + caught.message);
        // An exception has skipped the writer's own closing and destroyed the writer, so the read
        // is ended through the provider.
        provider->endReadData(false);
        return false;
    }
};

/// Registers the nine tests at load, in the order of their ids, and takes them out at unload.
class ServerWorkflowTestHandlersRegistrar : ACommandRegistrar {
public:
    // Runs while the constant at the end of the namespace is being initialised, which makes the
    // commands known at load.
    ServerWorkflowTestHandlersRegistrar() { registerServerWorkflowTestHandlers(); }

private:
    void registerServerWorkflowTestHandlers()
    {
        // Each id gets a handler object of its own, so the read tests can share a class and still
        // differ in the value they carry.
        add(Cmd::ServerTestReadAllData, std::make_unique<ServerReadTestHandler>(ReadTest::All));
        add(Cmd::ServerTestReadPartialData, std::make_unique<ServerReadTestHandler>(ReadTest::Partial));
        add(Cmd::ServerTestReadWrongVersion, std::make_unique<ServerReadTestHandler>(ReadTest::WrongVersion));
        add(Cmd::ServerTestReadWrongEpisode, std::make_unique<ServerReadTestHandler>(ReadTest::WrongEpisode));
        add(Cmd::ServerTestReadWithoutStart, std::make_unique<ServerReadTestHandler>(ReadTest::WithoutStart));
        add(Cmd::ServerTestWrite, std::make_unique<TalvoServerWriteTestHandler<ModelDataWriter>>());
        add(Cmd::ServerTestWriteObsoleteVersion,
            std::make_unique<TalvoServerWriteTestHandler<ModelDataObsoleteVersionWriter>>());
        add(Cmd::ServerTestWriteIncompatibleVersion,
            std::make_unique<TalvoServerWriteTestHandler<
                ModelDataIncompatibleVersionWriter<CentralModelIncompatibleRollbackException>>>());
        add(Cmd::ServerTestWriteObsoleteVersionAgain,
            std::make_unique<TalvoServerWriteTestHandler<ModelDataObsoleteVersionWriter>>());
    }

    // Registers the handler by its raw pointer and then keeps the owner, so the object lives on
    // after this call.
    void add(CoreId id, Owner<ServerTestHandler> handler)
    {
        registerHandler(nullptr, ACommand::fromResourceId(id), handler.get());
        // Moving the owner into the array does not move the handler, so the registered pointer
        // stays valid, also when the array grows.
        m_handlers.push_back(std::move(handler));
    }

    OwnerArr<ServerTestHandler> m_handlers;
};

// The object exists for its constructor and destructor; no other code here refers to it.
const ServerWorkflowTestHandlersRegistrar serverWorkflowTestHandlers;

} // namespace
} // namespace tlv
