// A model file is a compound file with three streams: the header, the model, and a summary for other programs; a
// local copy and a document with a history have a stream for each. All but the summary end with their checksums.

#include "ModelFile.h"

#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Files/FileUtil.h"
#include "DocTemplateSpec.h"
#include "Format/CompoundFile.h"
#include "Format/HistoryStream.h"
#include "Format/ModelStream.h"
#include "Format/Summary.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Document/UpgradeVersions.h"
#include "TalvoDB/Elements/ElementState.h"
#include "TalvoDB/Families/FamilyBase.h"
#include "TalvoDB/Views/DBDrawing.h"
#include "Worksharing/LocalCopy.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tlv {
namespace {

constexpr const char* headerStream = "TalvoHeader";
constexpr const char* modelStream = "Model";

// Ties the error code, on which callers such as `doSaveDocumentFile` decide, to the text for the
// user. `text` names a string resource and the details fill its places in order.
template <class... Details>
Unexpected<StoreFailure> storeFailure(StoreError error, const char* text, const Details&... details)
{
    return Unexpected<StoreFailure>({error, AString::formatRes(ResourceId(text), details...)});
}

// `detail` is the text of a `MalformedData`, so what is thrown while reading ends up in the user's
// message.
Unexpected<StoreFailure> damagedFile(const AString& name, const char* detail)
{
    return storeFailure(StoreError::Corrupt, "Store_Corrupt", name, detail);
}

// Writer and reader share this one list, so they cannot disagree on the fields or their order.
// Files already written depend on it.
void visitHeader(FieldVisitor& visit, ModelFileHeader& header)
{
    visit("version", header.version);
    visit("readableFrom", header.readableFrom);
    visit("producer", header.producer);
    visit("kind", header.kind);
}

// The header is taken by value because `visitHeader` needs one it may change, even for writing.
std::string encodeHeader(ModelFileHeader header)
{
    std::string bytes;
    FieldWriter writer(bytes);
    visitHeader(writer, header);
    return bytes;
}

/// What a later version may add to the header is passed over.
ModelFileHeader decodeHeader(std::string_view bytes)
{
    ModelFileHeader header;
    FieldReader reader(bytes);
    visitHeader(reader, header);
    // With version 3, a `readableFrom` of 1 to 3 is accepted, while 0 or 4 marks the header as
    // damaged.
    if (header.readableFrom < 1 || header.readableFrom > header.version)
        throw MalformedData("the format version is not valid");
    return header;
}

// The checksum goes at the very end, where `readCheckedStream` cuts it off again.
std::string withChecksum(const std::string& bytes)
{
    return bytes + checksumOf(bytes);
}

std::string readCheckedStream(const CompoundFile& file, const char* name)
{
    // A missing stream is read as an empty one, which is shorter than a checksum and so fails the
    // next test. Optional streams must therefore be looked for before this is called.
    std::string bytes = file.readStream(name).value_or("");
    if (bytes.size() < checksumSize)
        throw MalformedData("a part of it is missing");
    // The checksum has to be copied before the contents are cut to their own length, and it covers
    // those contents alone.
    const std::string checksum = bytes.substr(bytes.size() - checksumSize);
    bytes.resize(bytes.size() - checksumSize);
    if (checksum != checksumOf(bytes))
        throw MalformedData("it does not match its checksum");
    return bytes;
}

/// A file of a later version that says this one can read it has the fields that this version knows.
ModelFormat fieldsVersionOf(const ModelFileHeader& header)
{
    // If `modelFormatVersion` is 2, a file of version 3 that is readable from 2 is read with the
    // fields of 2, and a file of version 1 with those of 1.
    return static_cast<ModelFormat>(std::min(header.version, modelFormatVersion));
}

} // namespace

// The tests go from the outside in, so that the message names the outermost reason: no file,
// unreadable, not a compound file, too new, damaged. Elements are not built until `load`.
Stored<ModelFile> ModelFile::read(const FilePath& path)
{
    ModelFile file{.name = path.asAString()};
    if (!FileUtil::fileExists(path))
        return storeFailure(StoreError::NotFound, "Store_NotFound", file.name);
    std::optional<std::string> bytes = FileUtil::readFile(path);
    if (!bytes)
        return storeFailure(StoreError::CannotRead, "Store_CannotRead", file.name, std::strerror(errno));
    if (!CompoundFile::hasSignature(*bytes))
        return storeFailure(StoreError::NotAModel, "Store_NotAModel", file.name);

    const CompoundFile compound(std::move(*bytes));
    try {
        file.header = decodeHeader(readCheckedStream(compound, headerStream));
        // This must be settled before the model stream is touched. Otherwise a file with a later
        // layout could be reported as damaged instead of as too new.
        if (file.header.readableFrom > modelFormatVersion) {
            return storeFailure(StoreError::NewerVersion, "Store_NewerVersion", file.name, file.header.version,
                                modelFormatVersion);
        }
        file.model = readCheckedStream(compound, modelStream);
        // A project that is no local copy lacks this stream, which is no error; one that is there
        // must match its checksum. The record of what was sent lies in a file of its own beside
        // the model, and a missing one counts as empty.
        if (compound.readStream(localCopyStreamName)) {
            file.worksharing = readCheckedStream(compound, localCopyStreamName);
            file.sentRecord = FileUtil::readFile(sentRecordPath(path)).value_or(std::string());
        }
        if (compound.readStream(historyStreamName))
            file.history = readCheckedStream(compound, historyStreamName);
    } catch (const MalformedData& error) {
        return damagedFile(file.name, error.what());
    }
    return file;
}

Stored<void> ModelFile::write(const FilePath& path) const
{
    // Renaming would replace even a file that its owner has write-protected.
    if (FileUtil::fileExists(path) && !FileUtil::fileIsWritable(path))
        return storeFailure(StoreError::CannotWrite, "Store_CannotWrite", path.asAString(), std::strerror(EACCES));

    // A family's summary is stored as it is, a project's is zipped first. When zipping gives
    // nothing, `bytes` stays empty and the write fails without touching the file.
    const bool isFamily = DocTemplateSpec(header.kind).isFamily();
    const std::string headerBytes = withChecksum(encodeHeader(header));
    const std::optional<std::string> summaryBytes = isFamily ? summary : zipOne("ProjectInformation.xml", summary);
    std::optional<std::string> bytes;
    if (summaryBytes) {
        const CompoundFile::Stream summaryStream{isFamily ? partSummaryStream : projectInformationStream,
                                                 *summaryBytes};
        const std::string modelBytes = withChecksum(model);
        const std::string worksharingBytes = withChecksum(worksharing);
        const std::string historyBytes = withChecksum(history);
        Arr<CompoundFile::Stream> streams = {{headerStream, headerBytes}, {modelStream, modelBytes}, summaryStream};
        // Emptiness is asked of the bare contents, because `worksharingBytes` holds a checksum
        // even when there is nothing to store.
        if (!worksharing.empty())
            streams.push_back({localCopyStreamName, worksharingBytes});
        if (!history.empty())
            streams.push_back({historyStreamName, historyBytes});
        bytes = CompoundFile::composeAll(streams);
    }
    if (bytes && FileUtil::memoryToFile(*bytes, path))
        return {};
    // `errno` tells the reason only if `memoryToFile` was tried. Without composed bytes that call
    // was skipped, and the failure is reported as a lack of memory.
    const int reason = bytes ? errno : ENOMEM;
    return storeFailure(StoreError::CannotWrite, "Store_CannotWrite", path.asAString(), std::strerror(reason));
}

Stored<ModelFile> ModelFile::of(const ADocument& document)
{
    const AString title = document.getTitleForDisplay();
    // A new mark is made for each call and goes both into the local copy stream and into
    // `localCopyMark`, from where `saveModel` hands it to the document's state.
    const AString mark = findLocalCopy(document) ? GUIDvalue::generate().asAString() : AString();
    try {
        // The values are given by position and several are strings, so their order must follow the
        // fields of `ModelFile`; a swap could compile unnoticed. The empty one is `sentRecord`,
        // which only `read` fills.
        return ModelFile{title,
                         {.kind = document.getKind()},
                         writeModelStream(document),
                         summaryXml(document),
                         writeLocalCopyStream(document, mark),
                         {},
                         mark,
                         writeHistoryStream(document)};
    } catch (const MalformedData& error) {
        // Nothing has been written at this point, so a model that cannot be stored leaves the file
        // on disk alone.
        return storeFailure(StoreError::Unsavable, "Store_Unsavable", title, error.what());
    }
}

// The contents are read inside the callback of `createDocument`. A `MalformedData` thrown there
// leaves the callback and becomes a `Corrupt` failure here.
Stored<ADocument*> ModelFile::load(const std::function<void(ADocument&)>& prepare) const
{
    try {
        return &TalvoApplication::get().createDocument(header.kind, [&](ADocument& document) {
            // The model comes first, as the other streams are applied to the document it fills.
            // The sent record follows the local copy stream because it carries that state on from
            // the last save.
            readModelStream(model, document, fieldsVersionOf(header));
            recordUpgrade(document, fieldsVersionOf(header));
            if (!worksharing.empty())
                readLocalCopyStream(worksharing, document);
            if (!sentRecord.empty())
                applySentRecord(sentRecord, document);
            if (!history.empty())
                readHistoryStream(history, document);
            // The document was created with the header's kind, so a difference means that the
            // model stream brought another.
            if (document.getKind() != header.kind)
                throw MalformedData("the header and the model disagree");
            // A project of version 1 has only family names on its types, and its families are made
            // from them here. From version 2 on they are in the file.
            if (header.version < firstVersionWithFamilies && !document.isFamilyOwned())
                FamilyBase::adoptSymbols(document);
            FamilyBase::adoptOwnFamily(document);
            DBDrawing::giveEveryViewItsDrawing(document);
            // Runs last, after upgrades and drawings, and still before the document is handed out.
            prepare(document);
        });
    } catch (const MalformedData& error) {
        return damagedFile(name, error.what());
    }
}

// A failure to build the file in memory is passed on by `and_then`, and then neither the disk nor
// the local copy's state is touched.
Stored<void> saveModel(const ADocument& document, const FilePath& path)
{
    return ModelFile::of(document).and_then([&](const ModelFile& file) -> Stored<void> {
        Stored<void> written = file.write(path);
        LocalCopyState* copy = findLocalCopy(document);
        if (written && copy) {
            // The file now holds all that the record said. Were the program to end before the record is gone, the
            // record names the file before, and the new file ignores it.
            const FilePath record = sentRecordPath(path);
            if (FileUtil::fileExists(record))
                FileUtil::remove(record);
            // The state takes the new mark only after a successful write. After a failed one the
            // old mark still matches the old file, and what was sent since then stays noted.
            copy->fileMark = file.localCopyMark;
            copy->sentSinceSave.clear();
            copy->streamsSinceSave.clear();
        }
        return written;
    });
}

Stored<ADocument*> openModel(const FilePath& path)
{
    return ModelFile::read(path).and_then([&](const ModelFile& file) {
        // The path is set in `prepare`, so the document never appears without it. It is made
        // canonical as in `doSaveDocumentFile`, which looks for open documents by such a path.
        return file.load([&](ADocument& document) { document.setSavePath(ModelPath(FileUtil::canonicalPath(path))); });
    });
}

} // namespace tlv
