/*
 * Checks a model file from the outside in and reports the first fault as one state. The raw bytes
 * come first (presence, readability, signature, then parts and checksums), next the parsed model
 * and the links between its elements, and last the central model that a local copy names. Each
 * stage relies on the one before it having passed, so the order decides which state a file with
 * several faults gets. The element stage leaves the loader by an exception, which also carries the
 * central's path out of the document.
 */
#include "FCDetectingTask.h"

#include "Bedrock/Files/FileUtil.h"
#include "StoreDB/Central/CentralExceptions.h"
#include "StoreDB/Central/CentralStore.h"
#include "StoreDB/Format/CompoundFile.h"
#include "StoreDB/ModelFile.h"
#include "StoreDB/Worksharing/LocalCopy.h"
#include "StoreDB/Worksharing/WorksharingSession.h"

#include <array>

namespace tlv {
namespace {

// Indexed by the number of the state, so the order must follow the enum: index 6 is "BadChecksum"
// because `BadChecksum` is 6. A state added without its name here would leave a null pointer in
// the array.
constexpr std::array<const char*, fcModelStateCount> stateNames = {
    "Normal",      "Missing",       "Unreadable",     "NotAModel",    "NewerVersion",   "Truncated",
    "BadChecksum", "MissingStream", "BadElementData", "BadReference", "CentralMissing", "CentralCorrupt"};

/// The parts that every model file has, each ending in its checksum.
constexpr const char* checkedStreams[] = {"TalvoHeader", "Model"};

/// Ends the reading of a file once the elements have been looked at, so that no document is left behind.
struct ElementsRead {
    FCModelState state;
    std::string centralPath;
};

// An empty result means that no fault was found. The parts are checked in the order of
// `checkedStreams`, and the first fault ends the check.
std::optional<FCModelState> checkParts(const CompoundFile& compound)
{
    if (!compound.isOpen())
        return FCModelState::Truncated;
    for (const char* name : checkedStreams) {
        const std::optional<std::string> bytes = compound.readStream(name);
        if (!bytes)
            return FCModelState::MissingStream;
        // Keeps the unsigned subtraction below from wrapping round when a stream is shorter than
        // its own checksum.
        if (bytes->size() < checksumSize)
            return FCModelState::Truncated;
        const std::string_view content(bytes->data(), bytes->size() - checksumSize);
        if (bytes->substr(bytes->size() - checksumSize) != checksumOf(content))
            return FCModelState::BadChecksum;
    }
    return std::nullopt;
}

bool namesMissingElements(const ADocument& document)
{
    for (const ElementId id : document.elements().all()) {
        for (const ElementLink& link : document.getElement(id)->links()) {
            // Only a target that `isLinkTo` accepts for its kind can count as missing; other links
            // are passed over.
            if (isLinkTo(link.target, link.kind) && !document.isElementValid(link.target))
                return true;
        }
    }
    return false;
}

FCModelState checkCentral(const std::string& path)
{
    const CentralAddress address{path};
    // A server address is no file on disk, so only the opening below can tell whether its model is
    // there.
    if (path.empty() || (!address.isServer() && !FileUtil::fileExists(path)))
        return FCModelState::CentralMissing;
    try {
        return openCentralStore(address)->isSound() ? FCModelState::Normal : FCModelState::CentralCorrupt;
    } catch (const CentralModelCorruptException&) {
        return FCModelState::CentralCorrupt;
    } catch (const ModelServerException&) {
        // Failures other than corruption, including a server that gives an error of another kind,
        // count as a missing central.
        return FCModelState::CentralMissing;
    }
}

} // namespace

std::optional<const char*> fcModelStateName(int state)
{
    if (state < 0 || state >= fcModelStateCount)
        return std::nullopt;
    return stateNames[static_cast<std::size_t>(state)];
}

FCModelState FCDetectingTask::runAndGetResult(const FilePath& path, bool workshared)
{
    if (!FileUtil::fileExists(path))
        return FCModelState::Missing;
    std::optional<std::string> bytes = FileUtil::readFile(path);
    if (!bytes)
        return FCModelState::Unreadable;
    if (!CompoundFile::hasSignature(*bytes))
        return FCModelState::NotAModel;
    // The bytes are moved away here and must not be used afterwards; `ModelFile::read` takes the
    // path and not these bytes.
    if (const std::optional<FCModelState> damage = checkParts(CompoundFile(std::move(*bytes))))
        return *damage;

    const Stored<ModelFile> file = ModelFile::read(path);
    if (!file)
        return file.error().error == StoreError::NewerVersion ? FCModelState::NewerVersion
                                                              : FCModelState::BadElementData;
    // The callback throws on every path, so the line after the load is reached only when the load
    // failed before calling it, which means that the elements could not be read.
    try {
        const Stored<ADocument*> loaded = file->load([&](ADocument& document) {
            const LocalCopyState* copy = findLocalCopy(document);
            // The path is copied into the exception, so it does not depend on the document once
            // the load unwinds.
            throw ElementsRead{namesMissingElements(document) ? FCModelState::BadReference : FCModelState::Normal,
                               copy ? copy->centralPath.utf8() : std::string()};
        });
        static_cast<void>(loaded);
        return FCModelState::BadElementData;
    } catch (const ElementsRead& read) {
        if (read.state != FCModelState::Normal)
            return read.state;
        // With `workshared` set and no local copy state the path is empty, and `checkCentral`
        // answers `CentralMissing`.
        if (!read.centralPath.empty() || workshared)
            return checkCentral(read.centralPath);
        return FCModelState::Normal;
    }
}

} // namespace tlv
